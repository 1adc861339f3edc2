// One whole in-game day of the lab scene, headless, in fixed 60 fps frames: 300 s of play, 18,000
// frames, from the day's first step through its end, the night's start and the save. Every culture
// dish is unlocked and holds fed, growing stem cells, and five staff work: two at the medium
// station, two at the stem-cell station, one resting in the staff room. The scene is built outside
// the timing; a fresh data folder each time, so every run plays the same first day.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Console.h"
#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "lab/clock/DaySimulator.h"
#include "shell/scenes/SceneNames.h"
#include "support/LabCrew.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DaySimulator;

constexpr int kDayFrames = 18000;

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
