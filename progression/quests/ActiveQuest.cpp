/*
 * Tracks one running quest: it points to shared quest data, keeps progress records for the goals,
 * and can be saved and restored. A new quest takes its data, start time and, if random, three
 * chosen indices, and then builds its records. A restored one holds just the saved fields, so
 * Initialize has to look up the data by id and bind the saved records to the goals. Texts,
 * requirements and rewards are read from the data through the chosen indices, while
 * CheckIsCompleted reads the records and latches its result.
 */
#include "progression/quests/ActiveQuest.h"

#include <utility>

#include "foundation/log/ConsoleLog.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestText.h"
#include "progression/quests/RandomQuestData.h"

namespace Vornel::Quests {

namespace {
// Counts from 1, which leaves 0 for a quest that has been moved from. The number is not among the
// visited fields, so it holds for this run of the program and not across saves.
std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

void ActiveQuest::ActiveRandomQuestData::VisitFields(Engine::FieldVisitor& v) {
    v("requirement", requirement);
    v("title", title);
    v("description", description);
}

ActiveQuest::RequirementProgression::RequirementProgression(const BaseQuestRequirements& baseRequirement,
                                                            Callback onUpdateGoal)
    : requirement(baseRequirement, std::move(onUpdateGoal)),
      isInitialized(true),
      requirementType(baseRequirement.goalType),
      requirementName(baseRequirement.RequirementName()) {}

// Binds a restored record to its goal. The name is left alone, because ValidateQuestRequirements
// picked the record by that name.
void ActiveQuest::RequirementProgression::InitializeRequirement(const BaseQuestRequirements& req, Callback onUpdateGoal) {
    requirement.Initialize(req, std::move(onUpdateGoal));
    requirementType = req.goalType;
    isInitialized = true;
}

// The type and the initialized flag are not visited; InitializeRequirement sets both again from
// the quest data.
void ActiveQuest::RequirementProgression::VisitFields(Engine::FieldVisitor& v) {
    v("requirement", requirement);
    v("requirementName", requirementName);
}

ActiveQuest::ActiveQuest() : serial_(NextSerial()) {}

ActiveQuest::ActiveQuest(BaseQuestData* quest, float startTime, Callback onQuestUpdate) : ActiveQuest() {
    SetQuestData(quest);
    this->startTime = startTime;
    InitializeQuestRequirements(std::move(onQuestUpdate));
}

ActiveQuest::ActiveQuest(RandomQuestData* quest, float startTime, int title, int description, int requirement,
                         Callback onQuestUpdate)
    : ActiveQuest() {
    SetQuestData(quest);
    this->startTime = startTime;
    // Has to come before the records are built, since it sets isRandomQuest, which decides whether
    // one chosen goal or the full list is used.
    SetRandomQuestData(quest, title, description, requirement);
    InitializeQuestRequirements(std::move(onQuestUpdate));
}

// The source loses its data pointer, its records and its serial, so a serial stays with one quest.
// The plain values, id included, are copied and remain in the source.
ActiveQuest::ActiveQuest(ActiveQuest&& other) noexcept
    : questData(std::exchange(other.questData, nullptr)),
      id(other.id),
      startTime(other.startTime),
      isCompleted(other.isCompleted),
      isRandomQuest(other.isRandomQuest),
      randomQuestData(other.randomQuestData),
      requirementProgressions(std::move(other.requirementProgressions)),
      serial_(std::exchange(other.serial_, 0)) {}

ActiveQuest& ActiveQuest::operator=(ActiveQuest&& other) noexcept {
    // Without this test a self-move would null the quest's own data pointer and serial.
    if (this != &other) {
        questData = std::exchange(other.questData, nullptr);
        id = other.id;
        startTime = other.startTime;
        isCompleted = other.isCompleted;
        isRandomQuest = other.isRandomQuest;
        randomQuestData = other.randomQuestData;
        requirementProgressions = std::move(other.requirementProgressions);
        serial_ = std::exchange(other.serial_, 0);
    }
    return *this;
}

void ActiveQuest::SetQuestData(BaseQuestData* quest) {
    questData = quest;
    // An id of -1 stands for no quest, and IsQuestValid rejects it.
    id = quest != nullptr ? quest->ID : -1;
}

void ActiveQuest::SetRandomQuestData(RandomQuestData* quest, int title, int description, int requirement) {
    if (quest == nullptr) return;
    isRandomQuest = true;
    randomQuestData = ActiveRandomQuestData(title, description, requirement);
}

// Null when there is no data or when the data is not a random quest, so callers test the result or
// rely on HasRandomChoices.
RandomQuestData* ActiveQuest::Template() const { return dynamic_cast<RandomQuestData*>(questData.Get()); }

// Builds fresh records and drops existing progress, so it serves new quests; restored ones go
// through ValidateQuestRequirements. A random quest gets one record at most, and none when its
// template or chosen requirement is not found.
void ActiveQuest::InitializeQuestRequirements(Callback onQuestUpdate) {
    requirementProgressions.clear();
    if (isRandomQuest) {
        RandomQuestData* source = Template();
        if (source == nullptr) return;
        if (const BaseQuestRequirements* chosen = source->RequirementFor(randomQuestData.requirement))
            requirementProgressions.emplace_back(*chosen, std::move(onQuestUpdate));
        return;
    }
    if (!questData) return;
    requirementProgressions.reserve(questData->requirements.size());
    // The callback is copied here and not moved, because the following records need it too.
    for (const BaseQuestRequirements& requirement : questData->requirements)
        requirementProgressions.emplace_back(requirement, onQuestUpdate);
}

// Works on its own copy of the text, so the shared template keeps its placeholders for other
// quests. The goal amount comes from the first requirement, which for a random quest is the chosen
// one.
std::string ActiveQuest::FillPlaceholders(std::string text) const {
    const std::span<const BaseQuestRequirements> chosen = Requirements();
    if (!chosen.empty()) QuestText::FillGoal(text, chosen.front().goalAmount);
    if (questData) QuestText::FillTimeLimit(text, questData->timeLimitToCompleteQuest);
    return text;
}

std::string ActiveQuest::Title() const {
    // Neither the template pointer nor the index is checked below, so HasRandomChoices has to be
    // true before they are used.
    if (HasRandomChoices())
        return FillPlaceholders(Template()->titleChoices[static_cast<std::size_t>(randomQuestData.title)]);
    return questData ? questData->title : std::string();
}

std::string ActiveQuest::Description() const {
    if (HasRandomChoices())
        return FillPlaceholders(Template()->descriptionChoices[static_cast<std::size_t>(randomQuestData.description)]);
    return questData ? questData->description : std::string();
}

// The span points into the quest data and owns nothing, so it must not be kept beyond that data or
// across a change to its requirement list.
std::span<const BaseQuestRequirements> ActiveQuest::Requirements() const {
    if (HasRandomChoices()) {
        const BaseQuestRequirements* chosen = Template()->RequirementFor(randomQuestData.requirement);
        return chosen != nullptr ? std::span<const BaseQuestRequirements>(chosen, 1) : std::span<const BaseQuestRequirements>();
    }
    if (!questData) return {};
    return questData->requirements;
}

// Falls back to the base data's rewards when HasRandomChoices is false, where GetRewardData goes
// by isRandomQuest and returns null if there is no template. Both hand out a pointer into the
// shared data, not a copy.
QuestRewardData* ActiveQuest::Rewards() const {
    if (HasRandomChoices()) return Template()->CompleteRewardsFor(randomQuestData.requirement);
    return questData ? &questData->completeRewards : nullptr;
}

QuestRewardData* ActiveQuest::GetRewardData() const {
    if (isRandomQuest) {
        RandomQuestData* source = Template();
        return source != nullptr ? source->CompleteRewardsFor(randomQuestData.requirement) : nullptr;
    }
    return questData ? &questData->completeRewards : nullptr;
}

bool ActiveQuest::CheckIsCompleted() {
    // Completion is latched and saved: once reached it holds, even if a goal's condition later
    // stops being met.
    if (isCompleted) return true;
    // One unmet goal is enough to stop here; with no records the loop finds none and the quest
    // counts as completed.
    for (const RequirementProgression& record : requirementProgressions)
        if (!record.Requirement().IsRequirementMet()) return false;
    isCompleted = true;
    return true;
}

bool ActiveQuest::IsQuestValid() const {
    if (id < 0) return false;
    if (!isRandomQuest) return true;
    // Tests just the lower bounds, as the list sizes are unknown until Initialize has found the
    // template; IsRandomDataValid then tests the upper ones.
    return randomQuestData.title >= 0 && randomQuestData.description >= 0 && randomQuestData.requirement >= 0;
}

bool ActiveQuest::IsRandomDataValid() const {
    const RandomQuestData* source = Template();
    if (source == nullptr) return false;
    // With four titles the indices 0 to 3 pass, while 4 and -1 fail. This catches a saved index
    // that no longer fits a shortened list.
    const auto below = [](int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; };
    return below(randomQuestData.title, source->titleChoices.size()) &&
           below(randomQuestData.description, source->descriptionChoices.size()) &&
           below(randomQuestData.requirement, source->randomRequirement.size());
}

// Call this after the saved fields are loaded. On false the saved records have not been bound to
// goals, so the quest is not ready for use.
bool ActiveQuest::Initialize(Callback onUpdateGoal) {
    if (!IsQuestValid()) {
        Qev::ConsoleLog::PrintError("Invalid Quest");
        return false;
    }
    if (!QuestManager::Exist()) {
        Qev::ConsoleLog::Print("Attempting to initialize saved quest without Quest Manager");
        return false;
    }
    if (!isRandomQuest) {
        questData = QuestManager::instance->GetQuest(id);
        if (!questData) return false;
        ValidateQuestRequirements(std::move(onUpdateGoal));
        return true;
    }
    // Looked up before the check below, which reads the list sizes from this data.
    questData = QuestManager::instance->GetRandomQuest(id);
    if (IsRandomDataValid()) {
        ValidateQuestRequirements(std::move(onUpdateGoal));
        return true;
    }
    Qev::ConsoleLog::PrintError("Failed to load random quest data (index " + std::to_string(id) + ")");
    return false;
}

void ActiveQuest::ValidateQuestRequirements(Callback onUpdateGoal) {
    // Each requirement takes the first saved record of its name not yet taken, so two goals of one
    // name keep a counter each; a requirement without a record starts a fresh one. Records no
    // requirement takes are dropped. The list ends in the requirements' order.
    std::vector<RequirementProgression> saved = std::move(requirementProgressions);
    // A moved-from vector has unspecified contents, so it is emptied before records are added.
    requirementProgressions.clear();
    // Example: saved records A, B, A and requirements A, A, C give the first A, the second A and a
    // fresh C, while B is dropped.
    std::vector<bool> taken(saved.size(), false);
    for (const BaseQuestRequirements& requirement : Requirements()) {
        const std::string name = requirement.RequirementName();
        bool bound = false;
        for (std::size_t i = 0; i < saved.size() && !bound; ++i) {
            // The taken test comes first, so the name of a record already moved out is not read.
            if (taken[i] || saved[i].requirementName != name) continue;
            taken[i] = true;
            saved[i].InitializeRequirement(requirement, onUpdateGoal);
            requirementProgressions.push_back(std::move(saved[i]));
            bound = true;
        }
        if (!bound) requirementProgressions.emplace_back(requirement, onUpdateGoal);
    }
}

void ActiveQuest::Detach() {
    for (RequirementProgression& record : requirementProgressions) record.Requirement().Detach();
}

// The data pointer is not visited; the id stands in for it, and Initialize turns that back into a
// pointer.
void ActiveQuest::VisitFields(Engine::FieldVisitor& v) {
    v("id", id);
    v("startTime", startTime);
    v("isCompleted", isCompleted);
    v("isRandomQuest", isRandomQuest);
    v("randomQuestData", randomQuestData);
    v("requirementProgressions", requirementProgressions);
}

}  // namespace Vornel::Quests
