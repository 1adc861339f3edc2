/*
 * Turns reward bundles and the reward choices of a template into text lines. The three converters
 * nest: the one for a list of choices calls the one for a single choice, which writes its random
 * pieces and then appends the lines of its fixed bundle. They keep no state, and the order of the
 * lines is the order of the blocks below.
 */
#include "progression/rewards/QuestRewardDataExtension.h"

#include "lab/variables/SharedVariablesManager.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestExcellData.h"
#include "progression/quests/QuestText.h"
#include "progression/quests/RandomQuestExcellData.h"

namespace Vornel::Quests {

namespace {

// Takes the name by value, so the replacement works on a copy and the asset keeps its own name.
std::string Without(std::string name, const std::string& part) {
    QuestText::ReplaceAll(name, part, "");
    return name;
}

// An unset variable gives an empty name, so its line is still written and ends after the keyword.
std::string VariableName(const Engine::Ref<Qev::Variables::FloatVariable>& variable) {
    return variable ? Without(variable->GetName(), SharedVariablesManager::PREFIX) : std::string();
}

// Exactly zero counts as no change; a negative amount is written. No space is added before the
// number, so the keyword has to end in one.
void AddIfSet(std::vector<std::string>& lines, float amount, const std::string& keyword) {
    if (amount != 0.0f) lines.push_back(QuestExcellData::ADD_VAR + keyword + QuestText::Shortest(amount));
}

}  // namespace

std::vector<std::string> QuestRewardDataExtension::ToStringList(const QuestRewardData* reward) {
    std::vector<std::string> lines;
    if (reward == nullptr) return lines;
    if (reward->advanceCareer) lines.push_back(QuestExcellData::CAREER_UPGRADE);
    if (reward->grant != 0) lines.push_back(QuestExcellData::ADD_VAR + QuestExcellData::GRANT + std::to_string(reward->grant));
    AddIfSet(lines, reward->reputationChange, QuestExcellData::REPUTATION);
    AddIfSet(lines, reward->staffHappinessChange, QuestExcellData::STAFF_HAPPINESS);
    AddIfSet(lines, reward->labProducitivityChange, QuestExcellData::LAB_PRODUCTIVTY);
    AddIfSet(lines, reward->cellHappinessChange, QuestExcellData::CELL_HAPPINESS);
    for (const auto& change : reward->varChanges)
        lines.push_back(QuestExcellData::ADD_VAR + QuestExcellData::VARIABLE + VariableName(change.var));
    // Unset entries are skipped here and in the next two loops, whereas variable changes and cells
    // keep a line without a name.
    for (const auto& quest : reward->questToUnlock)
        if (quest) lines.push_back(QuestExcellData::UNLOCK_PARAM + BaseQuestData::PREFIX + " " + std::to_string(quest->ID));
    for (const auto& action : reward->actionToTrigger)
        if (action) lines.push_back("TRIGGER " + GeneratedAction::PREFIX + " " + Without(action->GetName(), GeneratedAction::PREFIX));
    for (const auto& equipment : reward->equipmentoUnlock)
        if (equipment) lines.push_back(QuestExcellData::UNLOCK_PARAM + "EQ_" + Without(equipment->GetName(), "EQ_"));
    // With no cell set the name is empty, but the spaces around it and the amount stay.
    for (const auto& cells : reward->rewardCells)
        lines.push_back(QuestExcellData::ADD_VAR + QuestExcellData::CELL + " " +
                        (cells.cell ? Without(cells.cell->GetName(), Farm::BaseCellData::PREFIX) : std::string()) + " " +
                        std::to_string(cells.ammount));
    return lines;
}

std::vector<std::string> RandomRewardQuestRewardExtension::ToStringList(const RandomRewardQuestReward& reward) {
    std::vector<std::string> lines;
    // The three random kinds share this start and differ in what follows the variable: one number
    // for a chance, two for a range, the total marker and a multiplier for a share.
    const std::string add = QuestExcellData::ADD_VAR + QuestExcellData::VARIABLE;
    for (const auto& chance : reward.chanceBasedReward)
        lines.push_back(add + VariableName(chance.baseVar) + " " + QuestText::Shortest(chance.chance));
    for (const auto& [variable, range] : reward.randomRewardVar)
        lines.push_back(add + VariableName(variable) + " " + QuestText::Shortest(range.minValue) + " " +
                        QuestText::Shortest(range.maxValue));
    for (const auto& total : reward.rewardBasedOnTotal)
        lines.push_back(add + VariableName(total.baseVar) + " " + RandomQuestExcellData::VAR_TOTAL + "* " +
                        QuestText::Shortest(total.multiplier));
    // The returned vector lives until the loop ends, so its strings can be moved out.
    for (std::string& line : QuestRewardDataExtension::ToStringList(&reward.standardRewards)) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> RandomQuestRewardExtension::ToStringList(const std::vector<RandomRewardQuestReward>& rewards) {
    std::vector<std::string> lines;
    for (const RandomRewardQuestReward& reward : rewards) {
        for (std::string& line : RandomRewardQuestRewardExtension::ToStringList(reward)) lines.push_back(std::move(line));
        // Also follows a choice that produced no lines, so the number of splitters equals the
        // number of choices.
        lines.push_back(RandomQuestExcellData::REQUIREMENT_SPLITTER);
    }
    return lines;
}

}  // namespace Vornel::Quests
