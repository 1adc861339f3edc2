/*
 * Matches whole variable names exactly, case included, so a variable that needs its own verb needs
 * its own line here.
 */
#include "progression/quests/RequirementNameToGoalText.h"

#include "foundation/log/ConsoleLog.h"

namespace Vornel::Quests {

std::string RequirementNameToGoalText::GetGoalTextFromName(const std::string& name) {
    if (name == "VAR_GRANT") return "Generate XP";
    if (name == "VAR_FEED_COUNT") return "Create medium";
    Qev::ConsoleLog::PrintError(name + " is a non implemented name");
    return "Develop";
}

}  // namespace Vornel::Quests
