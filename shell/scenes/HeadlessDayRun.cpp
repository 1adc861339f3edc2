#include "shell/scenes/HeadlessDayRun.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/FarmManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"

namespace Vornel {

namespace {

std::string ValueOf(const std::string& key) {
    if (!SharedVariablesManager::Exist()) return "none";
    const Qev::Variables::FloatVariable* variable = SharedVariablesManager::instance->Get(key);
    return variable != nullptr ? fmt::format("{}", variable->Value()) : "none";
}

}  // namespace

bool HeadlessDayRun::Begin(Engine::World& world) {
    if (!world.LoadScene(SceneNames::kLab) || !DaySimulator::Exist()) {
        Qev::ConsoleLog::PrintError("HeadlessDayRun] The lab scene has no day clock; no day can be played");
        return false;
    }
    endOfDay_ = DaySimulator::instance->onEndOfDay.Add([this] {
        ++daysEnded;
        if (!out_) return;
        out_(DayEndLine());
        for (const std::string& line : DishLines()) out_(line);
    });
    return true;
}

std::string HeadlessDayRun::DayEndLine() {
    const int day = DaySimulator::Exist() ? DaySimulator::instance->DaysPassed() + 1 : 0;
    return fmt::format("day {} ended: grant {}, reputation {}, feed {}", day, ValueOf("GRANT"),
                       ValueOf("LAB_REPUTATION"), ValueOf("FEED_COUNT"));
}

std::vector<std::string> HeadlessDayRun::DishLines() {
    std::vector<std::string> lines;
    if (!Farm::FarmManager::Exist()) return lines;
    for (const Farm::CultureDish* dish : Farm::FarmManager::instance->UnlockedDishes()) {
        const Farm::BaseCellData* type = dish->CurrentCellType();
        lines.push_back(fmt::format("dish {}: {}, live {}, dead {}, feed {}", dish->GetName(),
                                    type != nullptr ? type->DisplayName() : "Empty", dish->AliveCells(),
                                    dish->DeadCells(), dish->dishFeedQuantity));
    }
    return lines;
}

}  // namespace Vornel
