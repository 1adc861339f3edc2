// One whole in-game day of the lab scene, headless, in fixed 60 fps frames: 300 s of play, 18,000
// frames, from the day's first step through its end, the night's start and the save. Every room and
// item is bought and at its highest level, every culture dish is unlocked and holds fed, growing stem
// cells, and five staff work: two at the medium
// station, two at the stem-cell station, one resting in the staff room. The scene is built outside
// the timing; a fresh data folder each time, so every run plays the same first day.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "lab/clock/DaySimulator.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/LabCrew.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DaySimulator;

constexpr int kDayFrames = 18000;

// Every room and item bought (as the tutorial gives them, free and whatever they wait on), then each
// raised to its highest level.
bool BuyEverything() {
    using Vornel::Lab::Equipment::EquipmentManager;
    if (!EquipmentManager::Exist() || !Vornel::SharedVariablesManager::Exist()) return false;
    EquipmentManager& shop = *EquipmentManager::instance;
    Vornel::SharedVariablesManager::instance->CurrentGrant()->ForceSetValue(1.0e7f);
    const std::vector<Vornel::Lab::Equipment::EquipmentBase*> items = EquipmentManager::LoadAllEquipmentItems();
    for (auto* item : items)
        if (!shop.HasPurchasedEquipment(item) && !shop.EquipmentPurchase(item, true)) return false;
    for (auto* item : items) {
        bool upgraded = true;
        while (upgraded && shop.GetUpgradeLevel(item) < shop.MaxLevelOf(item)) shop.UpgradeEquipment(item, upgraded);
        if (shop.GetUpgradeLevel(item) != shop.MaxLevelOf(item)) return false;
    }
    return true;
}

void BM_LabDay(benchmark::State& state) {
    Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tw = std::make_unique<Testing::TestWorld>();
        // Nobody taps through a story that shows mid-day (a tired member's): they go on by themselves.
        Engine::UnattendedRun::Mark(tw->World());
        tw->World().LoadScene(Vornel::SceneNames::kLab);
        if (!DaySimulator::Exist()) {
            state.SkipWithError("the lab scene has no day clock");
            break;
        }
        bool ended = false;
        Engine::Subscription endOfDay = DaySimulator::instance->onEndOfDay.Add([&] { ended = true; });
        tw->Step();  // the clock's start; its day begins on the next frame
        Testing::PassTheOpening();
        tw->StepSeconds(1.5);  // the welcome's end opens the stations
        if (!BuyEverything()) {
            state.SkipWithError("the lab could not buy every room and item");
            break;
        }
        tw->Step(2);  // the rooms bought stand up
        if (!Testing::FillEveryDish()) {
            state.SkipWithError("the lab's dishes could not all be filled");
            break;
        }
        if (!Testing::PutFiveStaffToWork(*tw)) {
            state.SkipWithError("five staff could not be put to work");
            break;
        }
        state.ResumeTiming();

        frames = 0;
        while (!ended && frames < kDayFrames + 10) {
            tw->Step();
            ++frames;
        }

        state.PauseTiming();
        endOfDay.Reset();
        tw.reset();
        if (!ended) {
            state.SkipWithError("the day did not end");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    Engine::Console::SetSink({});
}
BENCHMARK(BM_LabDay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
