/*
 * Turns requirements back into the keyword lines of the spreadsheet form. Each line is a keyword
 * constant followed by a value, with asset names stripped of their prefixes. The list version
 * reuses the single-requirement one for plain alternatives and writes its own lines for those
 * driven by an event total.
 */
#include "progression/quests/BaseRequirementExtension.h"

#include "lab/variables/SharedVariablesManager.h"
#include "progression/quests/QuestExcellData.h"
#include "progression/quests/QuestText.h"
#include "progression/quests/RandomQuestExcellData.h"

namespace Vornel::Quests {

namespace {
// Works on its own copy, so the asset keeps its full name.
std::string Without(std::string name, const std::string& part) {
    QuestText::ReplaceAll(name, part, "");
    return name;
}
}  // namespace

std::vector<std::string> BaseRequirementExtension::ToStringList(const BaseQuestRequirements& requirement) {
    using Goal = BaseQuestRequirements::RequirementGoalType;
    std::vector<std::string> lines;
    const std::string type = requirement.requirementType ? requirement.requirementType->GetName() : std::string();
    // A requirement without a type still yields this line, with nothing after the keyword.
    lines.push_back(QuestExcellData::TYPE + Without(type, QuestRequirementType::PREFIX));
    lines.push_back(QuestExcellData::GOAL + QuestText::Shortest(requirement.goalAmount));
    // The goal type picks the source and at most one source line is written. A Cell goal of 50
    // with no cell set gives just its TYPE and GOAL lines, even if an action is also set.
    if (requirement.goalType == Goal::Cell && requirement.cellGoal)
        lines.push_back(QuestExcellData::CELL + Without(requirement.cellGoal->GetName(), Farm::BaseCellData::PREFIX));
    else if (requirement.goalType == Goal::Varrible && requirement.sharedVar)
        lines.push_back(QuestExcellData::VARIABLE + Without(requirement.sharedVar->GetName(), SharedVariablesManager::PREFIX));
    else if (requirement.goalType == Goal::Event && requirement.questAction)
        lines.push_back(QuestExcellData::EVENT + Without(requirement.questAction->GetName(), GeneratedAction::PREFIX));
    if (requirement.hideGoalRequirements) lines.push_back(QuestExcellData::HIDE_REQUIREMNET);
    return lines;
}

std::vector<std::string> RandomQuestRequirmentExtension::ToStringList(const std::vector<RandomQuestRequirment>& requirements) {
    std::vector<std::string> lines;
    for (const RandomQuestRequirment& alternative : requirements) {
        const RandomQuestRequirment::RandomEventGoal& event = alternative.randomEventGoal;
        if (event.hasEvent) {
            const auto& type = alternative.standardRequirement.requirementType;
            lines.push_back(QuestExcellData::TYPE + Without(type ? type->GetName() : std::string(), QuestRequirementType::PREFIX));
            const std::string action = event.totalAction ? event.totalAction->GetName() : std::string();
            // The general action prefix comes off first, then the total prefix, leaving the bare
            // event name.
            lines.push_back(QuestExcellData::EVENT +
                            Without(Without(action, GeneratedAction::PREFIX), GeneratedAction::TOTAL_PREFIX));
            // The goal is written as a formula rather than a fixed amount: a multiplier of 2 gives
            // the GOAL keyword, the total-count keyword, then "* 2".
            lines.push_back(QuestExcellData::GOAL + RandomQuestExcellData::TOTAL_EVENT_COUNT + "* " +
                            QuestText::Shortest(event.multiplier));
        } else {
            for (std::string& line : BaseRequirementExtension::ToStringList(alternative.standardRequirement))
                lines.push_back(std::move(line));
        }
        // Closes every alternative including the last, so two alternatives give two splitters and
        // an empty list gives no lines.
        lines.push_back(RandomQuestExcellData::REQUIREMENT_SPLITTER);
    }
    return lines;
}

}  // namespace Vornel::Quests
