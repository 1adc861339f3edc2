/*
 * Turns a template's alternatives into one concrete project, written into the template's own
 * fields, and answers lookups by ID and by requirement index. The drawn requirement index links
 * the steps: it selects the reward entries, and the requirement it produces supplies the goal
 * number for title and description. Requirements therefore have to be generated before rewards and
 * texts. The lookups return pointers into the template's own lists, so a caller that writes
 * through them changes the template.
 */
#include "progression/quests/RandomQuestData.h"

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "progression/quests/QuestExcellImport.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestText.h"

namespace Vornel::Quests {

ENGINE_REGISTER_ASSET(RandomQuestData);

namespace {

// The generated changes of one entry go on the entry's own bundle, which the template then takes.
void Generate(RandomRewardQuestReward& entry, QuestRewardData& into) {
    QuestRewardData& bundle = entry.standardRewards;
    for (const auto& [variable, range] : entry.randomRewardVar)
        bundle.varChanges.emplace_back(variable.Get(), range.RandomPointBetween());
    for (const auto& total : entry.rewardBasedOnTotal) bundle.varChanges.emplace_back(total.baseVar.Get(), total.GetReward());
    // Each chance is drawn on its own: with a chance of 0.25, a draw of 0.1 adds 1 to the variable
    // and a draw of 0.6 adds nothing.
    for (const auto& chance : entry.chanceBasedReward)
        if (chance.chance > Engine::Random::Value()) bundle.varChanges.emplace_back(chance.baseVar.Get(), 1.0f);
    // The assignment replaces the whole target bundle, so nothing it held before this entry was
    // chosen remains.
    into = bundle;
}

// Falls back to the first entry for an index outside the list: with two entries, index 2 gives
// entry 0. Null comes back only for an empty list. The pointer leads into the vector and is valid
// only until the vector changes size.
RandomRewardQuestReward* EntryFor(std::vector<RandomRewardQuestReward>& entries, int index) {
    if (entries.empty()) return nullptr;
    if (index >= 0 && index < static_cast<int>(entries.size())) return &entries[static_cast<std::size_t>(index)];
    return &entries.front();
}

}  // namespace

// Goes through the loaded templates in order, so the first one wins if two share an ID. Null means
// that no template has it.
RandomQuestData* RandomQuestData::FindRandomQuestID(int ID) {
    for (RandomQuestData* quest : Engine::Assets::LoadAll<RandomQuestData>(QuestManager::RandomQuestLocation))
        if (quest->ID == ID) return quest;
    return nullptr;
}

QuestRewardData* RandomQuestData::CompleteRewardsFor(int requirement) {
    RandomRewardQuestReward* entry = EntryFor(randomRewardComplete, requirement);
    return entry != nullptr ? &entry->standardRewards : nullptr;
}

// Unlike the rewards there is no fallback to the first entry: a bad index must not quietly turn
// into another goal.
BaseQuestRequirements* RandomQuestData::RequirementFor(int requirement) {
    if (requirement < 0 || requirement >= static_cast<int>(randomRequirement.size())) return nullptr;
    return &randomRequirement[static_cast<std::size_t>(requirement)].standardRequirement;
}

void RandomQuestData::GeneratedQuest() {
    // Stays 0 when the template has no alternatives, and the rewards then come from the first
    // entry.
    int requirement = 0;
    GenereateRequirements(requirement);
    GenereateQuestRewards(requirement);
    GenerateQuestTitle();
    GenerateQuestDescription(false);
}

void RandomQuestData::GenereateRequirements(int& requirement) {
    // Cleared before the early return, so a template without alternatives ends up with no
    // requirement instead of keeping an old one.
    requirements.clear();
    if (randomRequirement.empty()) return;
    // The result is used as an index without a check, which relies on the range leaving out its
    // upper end.
    requirement = Engine::Random::Range(0, static_cast<int>(randomRequirement.size()));
    const RandomQuestRequirment& alternative = randomRequirement[static_cast<std::size_t>(requirement)];
    if (!alternative.randomEventGoal.hasEvent) {
        requirements.push_back(alternative.standardRequirement);
        return;
    }
    // An event goal is built from scratch: only the requirement type is taken from the standard
    // requirement, and its other settings are not carried over.
    BaseQuestRequirements goal;
    goal.goalType = BaseQuestRequirements::RequirementGoalType::Event;
    goal.goalAmount = alternative.randomEventGoal.CaculateGoal();
    goal.questAction = alternative.randomEventGoal.totalAction;
    goal.requirementType = alternative.standardRequirement.requirementType;
    requirements.push_back(std::move(goal));
}

void RandomQuestData::GenereateQuestRewards(int requirementNumber) {
    // The two lists are looked up separately, so either may fall back to its first entry alone. An
    // empty list leaves its bundle as it was.
    if (RandomRewardQuestReward* entry = EntryFor(randomRewardComplete, requirementNumber))
        Generate(*entry, completeRewards);
    if (RandomRewardQuestReward* entry = EntryFor(randomRewardFail, requirementNumber)) Generate(*entry, failRewards);
    // Comes last because both bundles have just been replaced.
    BaseQuestData::ValidateReward();
}

// Without a requirement the text stays untouched, time limit included. Only the first requirement
// supplies the goal.
bool RandomQuestData::FillPlaceholders(std::string& text) const {
    if (requirements.empty()) return false;
    QuestText::FillGoal(text, requirements.front().goalAmount);
    QuestText::FillTimeLimit(text, timeLimitToCompleteQuest);
    return true;
}

void RandomQuestData::GenerateQuestTitle() {
    if (titleChoices.empty()) return;
    title = titleChoices[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(titleChoices.size())))];
    // The title is a copy of the choice, so the choice keeps its placeholders for the next draw.
    // Here the time limit is filled in even when there is no requirement to give a goal.
    if (!requirements.empty()) QuestText::FillGoal(title, requirements.front().goalAmount);
    QuestText::FillTimeLimit(title, timeLimitToCompleteQuest);
}

void RandomQuestData::GenerateQuestDescription(bool force) {
    if (descriptionChoices.empty()) return;
    std::string text =
        descriptionChoices[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(descriptionChoices.size())))];
    // The placeholders are filled whatever force says; it only silences the warning. The
    // description is set in either case, with its placeholders still in it if there was no
    // requirement.
    if (!FillPlaceholders(text) && !force)
        Qev::ConsoleLog::PrintWarning("requirements have not be created before description was created");
    description = std::move(text);
}

void RandomQuestData::VisitFields(Engine::FieldVisitor& v) {
    BaseQuestData::VisitFields(v);
    v("titleChoices", titleChoices);
    v("descriptionChoices", descriptionChoices);
    v("randomRewardComplete", randomRewardComplete);
    v("randomRewardFail", randomRewardFail);
    v("randomRequirement", randomRequirement);
    v("randomExcellRow", randomExcellRow);
}

void RandomQuestData::OnAfterRead() {
    BaseQuestData::OnAfterRead();
    // The spreadsheet row is applied only if one was read, and before the check below, so that the
    // check counts the lists as the row leaves them.
    if (randomExcellRow.WasRead()) QuestExcellImport::Apply(randomExcellRow, *this);
    // Three alternatives with two reward entries give this warning, and the third alternative is
    // paid by entry 0 through EntryFor. The template stays usable.
    if (randomRewardComplete.size() < randomRequirement.size())
        Qev::ConsoleLog::PrintWarning("Random quest " + GetName() + " has " + std::to_string(randomRewardComplete.size()) +
                                      " reward entries for " + std::to_string(randomRequirement.size()) +
                                      " requirement alternatives: the others pay " +
                                      (randomRewardComplete.empty() ? "nothing" : "the first entry"));
}

}  // namespace Vornel::Quests
