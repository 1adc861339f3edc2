#include "shell/scenes/HeadlessDayRun.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/NumberText.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "base/scenes/LabSceneParts.h"
#include "shell/scenes/SceneNames.h"

namespace Vornel {

namespace {

std::string ValueOf(const std::string& key) {
    if (!SharedVariablesManager::Exist()) return "none";
    const Qev::Variables::FloatVariable* variable = SharedVariablesManager::instance->Get(key);
    // Written as the HUD writes it, not with every digit of the float.
    return variable != nullptr ? Qev::Extensions::NumberText::Rounded(variable->Value()) : "none";
}

}  // namespace

bool HeadlessDayRun::Begin(Engine::World& world) {
    // Nobody taps in a days run: stories and tutorial steps that wait for a tap go on by themselves.
    Engine::UnattendedRun::Mark(world);
    if (!world.LoadScene(SceneNames::kLab) || !DaySimulator::Exist()) {
        Qev::ConsoleLog::PrintError("HeadlessDayRun] The lab scene has no day clock; no day can be played");
        return false;
    }
    endOfDay_ = DaySimulator::instance->onEndOfDay.Add([this] {
        ++daysEnded;
        if (!out_) return;
        out_(DayEndLine());
        std::vector<std::string> lines;
        LabSceneParts::ReportDayEnd(lines);
        for (const std::string& line : lines) out_("  " + line);
    });
    return true;
}

std::string HeadlessDayRun::DayEndLine() {
    const int day = DaySimulator::Exist() ? DaySimulator::instance->DaysPassed() + 1 : 0;
    return fmt::format("day {} ended: grant {}, reputation {}, feed {}", day, ValueOf("GRANT"),
                       ValueOf("LAB_REPUTATION"), ValueOf("FEED_COUNT"));
}

}  // namespace Vornel
