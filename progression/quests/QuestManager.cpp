/*
 * Decides which projects are offered, accepts them, watches them while they run and settles them
 * at the end. Loading sorts definitions into potential and locked lists, RefreshQuestsList draws
 * availableQuests from the potential ones, and SelectQuest hands a project to activeQuestManager.
 * Clock ticks and onQuestUpdate lead to CheckQuests, which fails late projects and announces
 * finished ones; CollectReward or CancelCurrentResearchProject removes them. Payments can lead
 * back into CheckQuests, so projects being settled are kept in leaving_ and found again by serial.
 * OnCreated has to load before Init subscribes.
 */
#include "progression/quests/QuestManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/VornelPopupManager.h"
#include "progression/achievements/AchivementManager.h"
#include "progression/projects_ui/ResearchRewardPopUpUI.h"
#include "progression/quests/ActiveQuestManager.h"
#include "progression/quests/QuestText.h"
#include "progression/quests/RandomQuestData.h"
#include "progression/story/StoryDataDataAsset.h"
#include "base/ads/VornelAdsHelper.h"
#include "gameui/RateTheGamePopup.h"
#include "base/audio/LabMusic.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Quests {

namespace {

using Progression = Qev::Analytics::AnalyticsWrapper::ProgressionType;
using QuestList = std::vector<Engine::Ref<BaseQuestData>>;

// Compares the definition objects themselves, not their IDs.
bool Contains(const QuestList& list, const BaseQuestData* quest) {
    return std::any_of(list.begin(), list.end(), [&](const Engine::Ref<BaseQuestData>& each) { return each.Get() == quest; });
}

// Takes the first entry of that definition out of the list; false when it is not there.
bool Take(QuestList& list, const BaseQuestData* quest) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Engine::Ref<BaseQuestData>& each) { return each.Get() == quest; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Removes every copy of the id and does nothing when there is none, so it can run before each new
// entry.
void Forget(std::vector<int>& ids, int id) { std::erase(ids, id); }

// The list must not be empty; both callers test that first. The size is passed as the upper bound,
// so the index is valid only because Range leaves that bound out. The result is a copy of the
// entry.
template <class T>
T Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

// ---------------------------------------------------------------- offers

QuestManager::AvailableQuest::AvailableQuest(BaseQuestData* quest) : questData(quest) {
    // The choices are drawn once, when the offer is made, and kept as indexes. Title, Description,
    // Requirements and Rewards therefore describe the same variant however often they are asked,
    // and SelectQuest can hand exactly that variant to the store.
    if (auto* source = dynamic_cast<RandomQuestData*>(quest)) {
        isRandom = true;
        title = Engine::Random::Range(0, static_cast<int>(source->titleChoices.size()));
        description = Engine::Random::Range(0, static_cast<int>(source->descriptionChoices.size()));
        requirement = Engine::Random::Range(0, static_cast<int>(source->randomRequirement.size()));
    }
}

// Null for a normal project, which is how the methods below tell the two kinds apart.
RandomQuestData* QuestManager::AvailableQuest::Template() const {
    return isRandom ? dynamic_cast<RandomQuestData*>(questData.Get()) : nullptr;
}

// Works on its own copy of the text, so the definition keeps its placeholders. The goal comes from
// the first requirement of this offer, which for a random project is the drawn alternative.
std::string QuestManager::AvailableQuest::FillPlaceholders(std::string text) const {
    const std::span<const BaseQuestRequirements> chosen = Requirements();
    if (!chosen.empty()) QuestText::FillGoal(text, chosen.front().goalAmount);
    if (questData) QuestText::FillTimeLimit(text, questData->timeLimitToCompleteQuest);
    return text;
}

// An index outside the list, for example when there are no title choices, falls back to the
// definition's own title. That title is returned as written, without filling placeholders.
std::string QuestManager::AvailableQuest::Title() const {
    const RandomQuestData* source = Template();
    if (source != nullptr && title >= 0 && title < static_cast<int>(source->titleChoices.size()))
        return FillPlaceholders(source->titleChoices[static_cast<std::size_t>(title)]);
    return questData ? questData->title : std::string();
}

std::string QuestManager::AvailableQuest::Description() const {
    const RandomQuestData* source = Template();
    if (source != nullptr && description >= 0 && description < static_cast<int>(source->descriptionChoices.size()))
        return FillPlaceholders(source->descriptionChoices[static_cast<std::size_t>(description)]);
    return questData ? questData->description : std::string();
}

// The span points into the definition and owns nothing, so it must not be kept once the
// definition's requirements change. A random offer gives one requirement, or none when the index
// has no alternative.
std::span<const BaseQuestRequirements> QuestManager::AvailableQuest::Requirements() const {
    if (RandomQuestData* source = Template()) {
        const BaseQuestRequirements* chosen = source->RequirementFor(requirement);
        return chosen != nullptr ? std::span<const BaseQuestRequirements>(chosen, 1) : std::span<const BaseQuestRequirements>();
    }
    if (!questData) return {};
    return questData->requirements;
}

// Uses the requirement index for the reward as well, so a drawn goal is paid with the bundle that
// belongs to it.
QuestRewardData* QuestManager::AvailableQuest::Rewards() const {
    if (RandomQuestData* source = Template()) return source->CompleteRewardsFor(requirement);
    return questData ? &questData->completeRewards : nullptr;
}

// ---------------------------------------------------------------- lifecycle

void QuestManager::OnCreated() {
    Qev::Singleton<QuestManager>::OnCreated();
    // Fetched before LoadAllQuest, because ApplySavedUnlocks returns at once without the store and
    // the saved locks would not be applied.
    activeQuestManager = GetComponent<SaveLoad::ActiveQuestManager>();
    quests.clear();
    randomQuests.clear();
    LoadAllQuest();
    if (activeQuestManager) activeQuestManager->InitializeActiveQuests(UpdateCallback());
    // LoadAllQuest has already drawn once, but before InitializeActiveQuests ran. Drawing again
    // lets ContainsQuest judge by the store as it is now.
    RefreshQuestsList();
    // Each accepted project leads to a new draw, so entries and iterators of availableQuests do
    // not outlive this event.
    selectionSubscription_ = onQuestSelection.Add([this] { RefreshQuestsList(); });
    onQuestUpdate.Raise();
    rewardPopUp = GetWorld().FindObjectOfType<ResearchRewardPopUpUI>(true);
    if (!rewardPopUp) Qev::ConsoleLog::PrintError("Unable to find Reward Popup UI");
}

void QuestManager::OnStarted() { Init(false); }

void QuestManager::Init(bool force) {
    (void)force;
    // The subscriptions below start the checks: the clock for deadlines, and onQuestUpdate for
    // changes in progress. Without a day simulator no project runs out of time, since CheckQuests
    // asks for one before it compares times.
    hasBeenInitialized = true;
    if (DaySimulator::Exist()) {
        tickSubscription_ = DaySimulator::instance->onUpdateTime.Add([this] { CheckQuests(); });
        endOfDaySubscription_ = DaySimulator::instance->onEndOfDay.Add([this] { RefreshQuestsList(); });
    } else {
        Qev::ConsoleLog::Print("No Day simulator within scene ");
    }
    checkSubscription_ = onQuestUpdate.Add([this] { CheckQuests(); });
    // Raised after subscribing, so that this manager's first check runs right away and projects
    // that are already finished or late are dealt with.
    onQuestUpdate.Raise();
}

QuestManager::Callback QuestManager::UpdateCallback() {
    // Holds a Ref instead of this, so a callback that outlives the manager does nothing. Raising
    // onQuestUpdate can start CheckQuests inside another check, which is why that method keeps a
    // list for each depth.
    return [self = Engine::Ref<QuestManager>(this)] {
        if (self) self->onQuestUpdate.Raise();
    };
}

// ---------------------------------------------------------------- loading

std::vector<BaseQuestData*> QuestManager::LoadAllQuests() {
    std::vector<BaseQuestData*> all = Engine::Assets::LoadAll<BaseQuestData>(QuestLocation);
    // The stable sort keeps projects with the same ID in the order they were loaded. LoadAllQuest
    // below does not use this list and fills its own in load order.
    std::stable_sort(all.begin(), all.end(), [](const BaseQuestData* a, const BaseQuestData* b) { return a->ID < b->ID; });
    return all;
}

std::vector<RandomQuestData*> QuestManager::LoadAllRandomQuests() {
    std::vector<RandomQuestData*> all = Engine::Assets::LoadAll<RandomQuestData>(RandomQuestLocation);
    std::stable_sort(all.begin(), all.end(), [](const RandomQuestData* a, const RandomQuestData* b) { return a->ID < b->ID; });
    return all;
}

// Refills the offer lists from the assets. The ID maps are not cleared here but in OnCreated, so
// they have to be emptied before a repeated call, or the loaded projects are reported as
// duplicates.
void QuestManager::LoadAllQuest() {
    potentialQuests.clear();
    lockedQuests.clear();
    potentialRandomQuests.clear();
    lockedRandomQuestsTypes.clear();

    for (BaseQuestData* quest : Engine::Assets::LoadAll<BaseQuestData>(QuestLocation)) {
        // A negative difficulty would index no list: such a project cannot be offered at all.
        if (quest->difficulty < 0) {
            Qev::ConsoleLog::PrintError("Quest " + quest->GetName() + " has the negative difficulty " +
                                        std::to_string(quest->difficulty) + " and is left out");
            continue;
        }
        // With a repeated ID the later project takes over the map entry, so GetQuest returns that
        // one, while both stay in the potential list.
        if (quests.count(quest->ID) > 0)
            Qev::ConsoleLog::PrintWarning("Quests loaded duplicate of id " + std::to_string(quest->ID));
        quests[quest->ID] = quest;
        // The difficulty is used as an index, so difficulty 3 needs four lists. Both vectors grow
        // together and keep the same size; ApplySavedUnlocks, UnlockQuest and LockAllQuests rely
        // on this when they use the matching list in the other vector without a test.
        const auto lists = static_cast<std::size_t>(quest->difficulty) + 1;
        if (potentialQuests.size() < lists) potentialQuests.resize(lists);
        if (lockedQuests.size() < lists) lockedQuests.resize(lists);
        // Normal projects start here whatever lockedByDefault says; that flag sorts only the
        // random projects below.
        potentialQuests[static_cast<std::size_t>(quest->difficulty)].list.emplace_back(quest);
    }
    for (RandomQuestData* quest : Engine::Assets::LoadAll<RandomQuestData>(RandomQuestLocation)) {
        if (randomQuests.count(quest->ID) > 0)
            Qev::ConsoleLog::PrintWarning("Random Quests loaded duplicate of id " + std::to_string(quest->ID));
        randomQuests[quest->ID] = quest;
        (quest->lockedByDefault ? lockedRandomQuestsTypes : potentialRandomQuests).emplace_back(quest);
    }
    for (auto& wrapper : potentialQuests) std::erase(wrapper.list, nullptr);
    for (auto& wrapper : lockedQuests) std::erase(wrapper.list, nullptr);
    std::erase(potentialRandomQuests, nullptr);
    std::erase(lockedRandomQuestsTypes, nullptr);
    // Needs the full lists to move projects between, and has to come before the draw so that
    // locked projects are not offered.
    ApplySavedUnlocks();
    RefreshQuestsList();
}

// What an earlier run unlocked and locked comes back over the authored start.
void QuestManager::ApplySavedUnlocks() {
    if (!activeQuestManager) return;
    // Moves projects straight between the lists and does not call RememberLock, which would change
    // the saved vectors while they are being walked. An ID without a definition is passed over,
    // and a repeated one does nothing because Take no longer finds it.
    for (int id : activeQuestManager->lockedQuests) {
        BaseQuestData* quest = GetQuest(id);
        if (quest == nullptr) continue;
        if (BaseQuestListWrapper* potential = ListOf(quest->difficulty, potentialQuests))
            if (Take(potential->list, quest)) ListOf(quest->difficulty, lockedQuests)->list.emplace_back(quest);
    }
    for (int id : activeQuestManager->unlockedRandomQuests)
        if (BaseQuestData* quest = GetRandomQuest(id); quest != nullptr && Take(lockedRandomQuestsTypes, quest))
            potentialRandomQuests.emplace_back(quest);
    // Runs after the unlocks, so an ID present in both saved lists would end up locked.
    // RememberLock keeps it in one of them at most.
    for (int id : activeQuestManager->lockedRandomQuests)
        if (BaseQuestData* quest = GetRandomQuest(id); quest != nullptr && Take(potentialRandomQuests, quest))
            lockedRandomQuestsTypes.emplace_back(quest);
}

void QuestManager::RememberLock(const BaseQuestData* quest, bool locked) {
    if (!activeQuestManager || quest == nullptr) return;
    SaveLoad::ActiveQuestManager& store = *activeQuestManager;
    if (!quest->isRandomlyGenerated) {
        // Every normal project starts offerable: only its locks are worth keeping.
        Forget(store.lockedQuests, quest->ID);
        if (locked) store.lockedQuests.push_back(quest->ID);
        return;
    }
    // Only a difference from the authored state is stored. For a project with lockedByDefault
    // true, unlocking adds its ID to unlockedRandomQuests; locking it again removes the ID and
    // stores nothing. Forgetting first also prevents double entries.
    Forget(store.lockedRandomQuests, quest->ID);
    Forget(store.unlockedRandomQuests, quest->ID);
    if (locked != quest->lockedByDefault) (locked ? store.lockedRandomQuests : store.unlockedRandomQuests).push_back(quest->ID);
}

// Null means that no project of this difficulty was loaded or that the value is negative. The
// pointer refers into the vector and is lost when LoadAllQuest resizes it.
QuestManager::BaseQuestListWrapper* QuestManager::ListOf(int difficulty, std::vector<BaseQuestListWrapper>& lists) {
    if (difficulty < 0 || difficulty >= static_cast<int>(lists.size())) return nullptr;
    return &lists[static_cast<std::size_t>(difficulty)];
}

// ---------------------------------------------------------------- queries

bool QuestManager::IsQuestActive() const { return activeQuestManager && activeQuestManager->ActiveQuestCount() > 0; }

// Without a store there is nothing to count and the answer is true, but SelectQuest still refuses
// the project in that case.
bool QuestManager::CanAcceptAnotherQuest() const {
    return !activeQuestManager || activeQuestManager->ActiveQuestCount() < maxActiveQuests;
}

std::vector<ActiveQuest>* QuestManager::ActiveResearchQuests() {
    return activeQuestManager ? &activeQuestManager->ActiveQuests() : nullptr;
}

// Null for an unknown ID, which happens when a saved ID no longer has a definition.
BaseQuestData* QuestManager::GetQuest(int id) const {
    auto it = quests.find(id);
    return it != quests.end() ? it->second.Get() : nullptr;
}

BaseQuestData* QuestManager::GetRandomQuest(int id) const {
    auto it = randomQuests.find(id);
    return it != randomQuests.end() ? it->second.Get() : nullptr;
}

ActiveQuest* QuestManager::GetActiveQuest(const BaseQuestData* quest) {
    return activeQuestManager ? activeQuestManager->GetActiveQuest(quest) : nullptr;
}

bool QuestManager::IsQuestCompleted(const BaseQuestData* quest) {
    return activeQuestManager && activeQuestManager->IsQuestCompleted(quest);
}

ActiveQuest* QuestManager::GetFirstCompletedActiveQuest() {
    return activeQuestManager ? activeQuestManager->GetFirstCompletedActiveQuest() : nullptr;
}

// Without a staff manager or player the level is 0, so normal projects are drawn from difficulty 0
// alone.
int QuestManager::CareerLevelForOffers() {
    if (!Staff::StaffManager::Exist()) return 0;
    const Staff::StaffMemberDataAsset* player = Staff::StaffManager::instance->userStaffCharacter.Get();
    return player != nullptr ? static_cast<int>(player->careerLevel) : 0;
}

// Start times and deadlines both come from this clock, so they can be compared directly.
float QuestManager::Now() const { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// ---------------------------------------------------------------- the offer

void QuestManager::RefreshQuestsList() {
    availableQuests.clear();
    // The number of leading slots that try a normal project first. With 1, slot 0 asks for a
    // normal project and later slots for a random one.
    const int preferNormal = Engine::Random::Range(0, 3);
    const int career = CareerLevelForOffers();
    // Prerequisites are read again at each draw, so a project shows up at the first draw after its
    // flags change. A project the store contains is not offered.
    const auto offerable = [&](const BaseQuestData* quest) {
        return quest != nullptr && quest->MetPrerequisites() && !(activeQuestManager && activeQuestManager->ContainsQuest(quest));
    };

    std::vector<BaseQuestData*> normal;
    // Projects up to and including the player's level are candidates. ListOf returns null for
    // levels above the highest loaded difficulty, so a high career level does no harm.
    for (int level = 0; level <= career; ++level)
        if (BaseQuestListWrapper* list = ListOf(level, potentialQuests))
            for (const auto& quest : list->list)
                if (offerable(quest.Get())) normal.push_back(quest.Get());
    Qev::ListExtension::Shuffle(normal);

    std::vector<BaseQuestData*> random;
    for (int level = 0; level <= career; ++level)
        for (const auto& quest : potentialRandomQuests)
            if (offerable(quest.Get())) random.push_back(quest.Get());
    Qev::ListExtension::Shuffle(random);

    // Takes from the front of a shuffled pool, which makes the pick random. The title, text and
    // goal of a random project are drawn here too, by the AvailableQuest constructor.
    const auto take = [&](std::vector<BaseQuestData*>& from) {
        availableQuests.emplace_back(from.front());
        from.erase(from.begin());
    };
    for (int slot = 0; slot < Max_AvailableQuest; ++slot) {
        if (slot < preferNormal && !normal.empty())
            take(normal);
        else if (!random.empty())
            take(random);
    }
    // The loop leaves a slot free only once random is empty, so it is normal projects that fill
    // the gaps. With three slots, preferNormal 1, normal projects A and B and no random ones, slot
    // 0 takes A and this step adds B, giving two offers.
    std::vector<BaseQuestData*>& rest = !normal.empty() ? normal : random;
    while (static_cast<int>(availableQuests.size()) < Max_AvailableQuest && !rest.empty()) take(rest);
    onQuestListUpdate.Raise();
}

// Fills free slots with random projects that are not offered yet. Each round adds a new one or
// returns, so the loop ends even when there are fewer candidates than slots. It raises no
// onQuestListUpdate itself.
void QuestManager::AddRandomQuests() {
    if (potentialRandomQuests.empty()) return;
    while (static_cast<int>(availableQuests.size()) < Max_AvailableQuest) {
        // A copy is shuffled, so the order of the pool stays as it is. The loop below has no
        // break: the last project that fits wins, which is still a random pick.
        QuestList shuffled = potentialRandomQuests;
        Qev::ListExtension::Shuffle(shuffled);
        BaseQuestData* chosen = nullptr;
        for (const auto& quest : shuffled) {
            const bool offered = std::any_of(availableQuests.begin(), availableQuests.end(),
                                             [&](const AvailableQuest& offer) { return offer.questData.Get() == quest.Get(); });
            if (dynamic_cast<RandomQuestData*>(quest.Get()) != nullptr && quest->MetPrerequisites() &&
                !(activeQuestManager && activeQuestManager->ContainsQuest(quest.Get())) && !offered)
                chosen = quest.Get();
        }
        if (chosen == nullptr) return;
        availableQuests.emplace_back(chosen);
    }
}

// ---------------------------------------------------------------- acceptance

bool QuestManager::SelectQuest(BaseQuestData* quest, bool force) {
    if (quest == nullptr) return false;
    const auto offer = std::find_if(availableQuests.begin(), availableQuests.end(),
                                    [&](const AvailableQuest& each) { return each.questData.Get() == quest; });
    if (!CanAcceptAnotherQuest() && !force) {
        if (UI::VornelPopupManager::Exist())
            UI::VornelPopupManager::instance->ShowOkPopup(
                {}, "YOU CAN ONLY HAVE " + std::to_string(maxActiveQuests) + " QUESTS ACTIVE AT A TIME.");
        return false;
    }
    if (!quest->isRandomlyGenerated && quest->difficulty >= static_cast<int>(potentialQuests.size())) return false;
    if (!activeQuestManager) return false;

    const float startTime = Now();
    bool added = false;
    if (offer != availableQuests.end() && offer->isRandom) {
        auto* source = dynamic_cast<RandomQuestData*>(quest);
        // Passes on the drawn indexes, so the running project has the title, text and goal that
        // the offer showed.
        added = activeQuestManager->AddActiveQuest(source, offer->title, offer->description, offer->requirement, startTime,
                                                   UpdateCallback());
    } else {
        added = activeQuestManager->AddActiveQuest(quest, startTime, UpdateCallback());
    }
    // A store that refused the project accepted nothing: no events, nothing paid.
    if (!added) return false;

    // offer must not be used from here on: onQuestSelection runs RefreshQuestsList, which clears
    // availableQuests. This first event also runs a check, so a project whose goal is already met
    // can be announced as complete before its accept reward is paid.
    onQuestUpdate.Raise();
    onQuestSelection.Raise();
    quest->onAcceptRewards.CollectReward();
    SendProgression(static_cast<int>(Progression::Start), *quest);
    return true;
}

// type is a ProgressionType passed as an int. Without a day simulator the day is sent as 0.
void QuestManager::SendProgression(int type, const BaseQuestData& quest) const {
    const int day = DaySimulator::Exist() ? DaySimulator::instance->DaysPassed() : 0;
    Qev::Analytics::AnalyticsWrapper::SendProgressionUpdate(static_cast<Progression>(type), "ResearchProject",
                                                            "Difficulty" + std::to_string(quest.difficulty),
                                                            quest.GetName(), day);
}

// ---------------------------------------------------------------- checks

void QuestManager::CheckQuests() {
    if (!activeQuestManager || activeQuestManager->ActiveQuests().empty()) return;
    // A check can start another one, since failing or completing a project raises onQuestUpdate.
    // Each depth therefore has its own list, which is reused later. pass is held by reference
    // while a nested call may append to passes_, so that container has to keep references to its
    // elements valid.
    if (passDepth_ >= passes_.size()) passes_.emplace_back();
    std::vector<std::uint64_t>& pass = passes_[passDepth_];
    pass.clear();
    // Serials are collected instead of pointers because settling a project removes it from the
    // list being read. A project that has gone by its turn is simply not found.
    for (const ActiveQuest& quest : activeQuestManager->ActiveQuests()) pass.push_back(quest.Serial());
    ++passDepth_;
    const float now = Now();
    for (std::uint64_t serial : pass) {
        ActiveQuest* quest = activeQuestManager->FindBySerial(serial);
        // Skips projects being settled further up the call stack, and finished ones that wait for
        // collection, whose deadline no longer counts. HasLoadedQuest guards the use of QuestData
        // below.
        if (quest == nullptr || IsLeaving(serial) || quest->IsCompleted() || !quest->HasLoadedQuest()) continue;
        const float limit = quest->QuestData()->timeLimitToCompleteQuest;
        // The limit itself is still in time: started at 10 with a limit of 5, a project passes at
        // 15 and fails just after. This test comes before the goal test, so a goal first found to
        // be met after the deadline does not count.
        if (limit != static_cast<float>(QuestExcellData::UNLIMITED_TIME) && DaySimulator::Exist() &&
            quest->StartTime() + limit < now) {
            Qev::ConsoleLog::Print("Run out of time on: " + quest->QuestData()->GetName());
            // quest may be gone after this call, so the loop goes straight on to the next serial.
            QuestRunoutOfTime(*quest);
            continue;
        }
        if (quest->CheckIsCompleted()) QuestCompleted(quest);
    }
    --passDepth_;
}

bool QuestManager::IsLeaving(std::uint64_t serial) const {
    return std::find(leaving_.begin(), leaving_.end(), serial) != leaving_.end();
}

void QuestManager::Leave(ActiveQuest& activeQuest) {
    // Read first, because activeQuest may no longer be valid after RemoveActiveQuest. For the same
    // reason callers do not use their reference after Leave.
    const std::uint64_t serial = activeQuest.Serial();
    activeQuest.Detach();
    if (activeQuestManager) activeQuestManager->RemoveActiveQuest(activeQuest);
    std::erase(leaving_, serial);
}

// Settles a project whose time is up: pays the penalty, shows it, makes a normal project available
// again and removes the running one. The definition pointer and the serial are read at the start,
// as they are needed after the project has left.
void QuestManager::QuestRunoutOfTime(ActiveQuest& activeQuest) {
    BaseQuestData* quest = activeQuest.QuestData();
    if (quest == nullptr) return;
    const std::uint64_t serial = activeQuest.Serial();
    // Paying the penalty moves counters, whose checks must not fail this project a second time.
    leaving_.push_back(serial);
    quest->failRewards.CollectReward();
    if (rewardPopUp) rewardPopUp->AnimateResearchReward(&quest->failRewards, true, {});
    if (!quest->isRandomlyGenerated) ReAddActiveProjectToPotentialProjects(activeQuest);
    // Looked up again because listeners to the payment may already have removed the project. The
    // erase below covers that case, in which Leave does not run.
    if (ActiveQuest* still = activeQuestManager ? activeQuestManager->FindBySerial(serial) : nullptr) Leave(*still);
    std::erase(leaving_, serial);
    onQuestUpdate.Raise();
    Qev::ConsoleLog::PrintWarning("QUEST RUN OUT OF TIME IS NOT IMPLEMENTED");
}

// Only announces the result. The project stays in the store, unpaid, until CollectReward is
// called. After the first event only the definition is used, since a listener may already have
// collected and removed activeQuest.
void QuestManager::QuestCompleted(ActiveQuest* activeQuest) {
    if (activeQuest == nullptr || activeQuest->QuestData() == nullptr) return;
    BaseQuestData* quest = activeQuest->QuestData();
    Qev::ConsoleLog::Print("Completed: " + quest->GetName());
    onQuestComplete.Raise();
    SendProgression(static_cast<int>(Progression::Complete), *quest);
    ChangeStaffHappiness(&Staff::StaffHappinessSettings::completeReserachProject);
    onQuestUpdate.Raise();
}

// amount selects which setting to apply, so completion and abort share this code. Without a staff
// manager or settings nothing changes.
void QuestManager::ChangeStaffHappiness(float Staff::StaffHappinessSettings::*amount) const {
    if (!Staff::StaffManager::Exist()) return;
    if (const Staff::StaffHappinessSettings* settings = Staff::StaffHappinessSettings::Load())
        Staff::StaffManager::instance->UpdateAllStaffHappiness(settings->*amount);
}

// ---------------------------------------------------------------- collection and abort

bool QuestManager::CollectReward(BaseQuestData* quest) {
    // False while an earlier reward is still being shown, which keeps one popup from being opened
    // over another.
    if (!canClaimReward) return false;
    ActiveQuest* project = GetActiveQuest(quest);
    if (project == nullptr || !project->IsCompleted()) return false;
    return CollectReward(*project);
}

bool QuestManager::CollectReward(ActiveQuest& activeQuest) {
    // Comparing the address with the stored project rejects a copy or a project that has left the
    // store. The goal is also checked again at this moment.
    if (!canClaimReward || !activeQuestManager || activeQuestManager->FindBySerial(activeQuest.Serial()) != &activeQuest ||
        !activeQuest.CheckIsCompleted())
        return false;
    // Only the closed callback below sets this back to true, so the popup has to call it before
    // another reward can be collected.
    canClaimReward = false;
    BaseQuestData* quest = activeQuest.QuestData();
    const std::uint64_t serial = activeQuest.Serial();
    // Read before the popup opens: what it pays may move counters of this very project.
    std::vector<std::pair<Qev::Variables::FloatVariable*, float>> removals;
    for (const BaseQuestRequirements& requirement : activeQuest.Requirements())
        if (requirement.removeRequirementOnSuccess && requirement.SharedVar() != nullptr)
            removals.emplace_back(requirement.SharedVar(), requirement.goalAmount);
    // The payment and the removals below change counters and can start checks; those must not fail
    // or announce this project again.
    leaving_.push_back(serial);

    Engine::Ref<QuestManager> self(this);
    // With the popup this runs later, when the project has usually left the store, so it holds a
    // Ref to the manager and uses nothing of the project. Without the popup it runs at once, while
    // the project is still stored.
    Callback closed = [self] {
        if (!self) return;
        self->onQuestRewardCollection.Raise();
        self->TryToPlayAd();
        if (Achivements::AchivementManager::Exist())
            Achivements::AchivementManager::instance->IncrementAchivement(
                Achivements::AchivementLinkedTypeEnum::COMPLETE_RESARCH, 1.0f);
        self->canClaimReward = true;
    };
    // The last read from activeQuest. The steps after the payment use quest, removals and serial,
    // because the project may be gone by then.
    QuestRewardData* reward = activeQuest.GetRewardData();
    if (rewardPopUp) {
        rewardPopUp->AnimateResearchReward(reward, false, closed);
    } else {
        // Without the popup nobody would pay the bundle: it is paid whole here.
        if (reward != nullptr) reward->CollectReward();
        closed();
    }
    if (LabMusic* music = LabMusic::Live()) music->FadeToLayeredTrack(60.0f);
    // Takes the goal amount, not the whole counter: a goal of 20 with the counter at 26 leaves 6,
    // apart from what the reward adds.
    for (const auto& [variable, amount] : removals) variable->ApplyChange(-amount);
    // Random projects are not recorded as completed.
    if (quest != nullptr && !quest->isRandomlyGenerated) completedQuests.emplace_back(quest);
    if (ActiveQuest* still = activeQuestManager->FindBySerial(serial)) Leave(*still);
    std::erase(leaving_, serial);
    onQuestUpdate.Raise();
    Util::RateTheGamePopup::RequestToRate();
    Qev::ConsoleLog::PrintWarning("COMPLETE QUEST function not complete implement");
    return true;
}

void QuestManager::CancelCurrentResearchProject(ActiveQuest& activeQuest) {
    BaseQuestData* quest = activeQuest.QuestData();
    // Accepts only the object that is in the store now, so a second abort of the same project does
    // nothing.
    if (quest == nullptr || !activeQuestManager || activeQuestManager->FindBySerial(activeQuest.Serial()) != &activeQuest)
        return;
    const std::uint64_t serial = activeQuest.Serial();
    leaving_.push_back(serial);
    ReAddActiveProjectToPotentialProjects(activeQuest);
    quest->failRewards.CollectReward();
    if (rewardPopUp) rewardPopUp->AnimateResearchReward(&quest->failRewards, true, {});
    if (SharedVariablesManager::Exist())
        if (Qev::Variables::FloatVariable* reputation = SharedVariablesManager::instance->LabReputation())
            reputation->Value(std::clamp(reputation->Value() - reputationLostFromAbort, 0.0f, 1.0f));
    SendProgression(static_cast<int>(Progression::Fail), *quest);
    if (ActiveQuest* still = activeQuestManager->FindBySerial(serial)) Leave(*still);
    std::erase(leaving_, serial);
    ShowReserachProjectAbortDilemma();
    // Drawn after the project has left, since ContainsQuest would otherwise keep it out. An
    // aborted project can therefore be offered again at once.
    RefreshQuestsList();
    onQuestUpdate.Raise();
    ChangeStaffHappiness(&Staff::StaffHappinessSettings::abortReserachProject);
}

void QuestManager::ReAddActiveProjectToPotentialProjects(const ActiveQuest& activeQuest) {
    BaseQuestData* quest = activeQuest.QuestData();
    if (quest == nullptr || quest->isRandomlyGenerated) return;
    // Accepting a project does not take it out of potentialQuests; the draw just passes it over
    // while the store contains it. The Contains test keeps this from adding a second entry.
    if (BaseQuestListWrapper* list = ListOf(quest->difficulty, potentialQuests))
        if (!Contains(list->list, quest)) list->list.emplace_back(quest);
}

void QuestManager::ShowReserachProjectAbortDilemma() {
    if (abortStoryOptions.empty()) return;
    // Chosen now and played after the delay. The callback holds its own Ref and tests it again
    // when it runs.
    Engine::Ref<Story::StoryDataDataAsset> story = Pick(abortStoryOptions);
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [story] {
            if (story) story->PlayStory();
        },
        delayBeforeAbortStoryIsPlayed);
}

// ---------------------------------------------------------------- unlocks and locks

void QuestManager::UnlockQuest(BaseQuestData* toUnlock) {
    if (toUnlock == nullptr) return;
    if (toUnlock->isRandomlyGenerated) {
        // A random project joins the pool for the next draw; the current offers stay as they are.
        // A normal project below causes a new draw at once.
        if (Take(lockedRandomQuestsTypes, toUnlock)) {
            potentialRandomQuests.emplace_back(toUnlock);
            RememberLock(toUnlock, false);
        } else {
            Qev::ConsoleLog::PrintWarning("random quest not found ");
        }
        return;
    }
    BaseQuestListWrapper* locked = ListOf(toUnlock->difficulty, lockedQuests);
    if (locked == nullptr) return;
    if (!Take(locked->list, toUnlock)) {
        Qev::ConsoleLog::PrintWarning("Trying to set quest has already been unlocked or not");
        return;
    }
    // Used without a null test because both vectors have the same number of lists and the locked
    // one was found.
    ListOf(toUnlock->difficulty, potentialQuests)->list.emplace_back(toUnlock);
    RememberLock(toUnlock, false);
    RefreshQuestsList();
}

void QuestManager::ForceIntoAvailableQuestList(BaseQuestData* quest) {
    if (quest == nullptr) return;
    if (quest->isRandomlyGenerated) {
        Qev::ConsoleLog::PrintWarning("Force Unlock Random quest have not been implemented");
        return;
    }
    BaseQuestListWrapper* potential = ListOf(quest->difficulty, potentialQuests);
    if (potential == nullptr) return;
    // The result does not matter: the project is made available whether or not it was locked.
    Take(ListOf(quest->difficulty, lockedQuests)->list, quest);
    potential->list.emplace_back(quest);
    RememberLock(quest, false);
    RefreshQuestsList();
    // The redraw is random: the forced project takes the last offer's place when it was not drawn,
    // so it can always be chosen.
    const bool offered = std::any_of(availableQuests.begin(), availableQuests.end(),
                                     [quest](const AvailableQuest& offer) { return offer.questData.Get() == quest; });
    // Unlocking does not override the other rules: with unmet prerequisites, or while it is
    // already active, the project is not put on offer.
    if (offered || !quest->MetPrerequisites() || (activeQuestManager && activeQuestManager->ContainsQuest(quest))) return;
    if (static_cast<int>(availableQuests.size()) >= Max_AvailableQuest && !availableQuests.empty()) availableQuests.pop_back();
    availableQuests.emplace_back(quest);
    // Raised a second time, because RefreshQuestsList raised it before the forced project was put
    // in.
    onQuestListUpdate.Raise();
}

void QuestManager::LockAllQuests() {
    for (std::size_t level = 0; level < potentialQuests.size(); ++level) {
        for (const auto& quest : potentialQuests[level].list) {
            // Both vectors have the same number of lists, so level is valid in each. Entries are
            // copied and remembered first, and the source is cleared after the loop, so the list
            // does not change while it is walked.
            lockedQuests[level].list.push_back(quest);
            RememberLock(quest.Get(), true);
        }
        potentialQuests[level].list.clear();
    }
    for (const auto& quest : potentialRandomQuests) {
        lockedRandomQuestsTypes.push_back(quest);
        RememberLock(quest.Get(), true);
    }
    potentialRandomQuests.clear();
    // Both pools are empty now, so this clears the offers. Projects that are already running are
    // not touched.
    RefreshQuestsList();
}

// The reverse of LockAllQuests. Normal projects leave the saved locks, and a random project is
// saved as unlocked only if it is locked by default.
void QuestManager::UnlockAllQuests() {
    for (std::size_t level = 0; level < lockedQuests.size(); ++level) {
        for (const auto& quest : lockedQuests[level].list) {
            potentialQuests[level].list.push_back(quest);
            RememberLock(quest.Get(), false);
        }
        lockedQuests[level].list.clear();
    }
    for (const auto& quest : lockedRandomQuestsTypes) {
        potentialRandomQuests.push_back(quest);
        RememberLock(quest.Get(), false);
    }
    lockedRandomQuestsTypes.clear();
    RefreshQuestsList();
}

// Pays no reward or penalty and does not redraw the offers here.
void QuestManager::ClearActiveQuests() {
    if (activeQuestManager) activeQuestManager->ClearActiveQuests();
}

void QuestManager::ApplyRewards(QuestRewardData* reward) {
    if (reward != nullptr) reward->CollectReward();
}

void QuestManager::TryToPlayAd() { Util::VornelAdsHelper::TryToPlayAd("QUEST"); }

void QuestManager::EDITOR_FORCE_SelectRandomUnlockQuest() {
    if (potentialQuests.empty()) return;
    // Pick returns a copy, which this reference keeps alive to the end of the method. A difficulty
    // is picked first and a project second, so an empty difficulty ends the call without a
    // selection.
    const BaseQuestListWrapper& list = Pick(potentialQuests);
    if (list.list.empty()) return;
    // force is set, so the limit on active projects is ignored. Prerequisites are not looked at
    // here either.
    SelectQuest(Pick(list.list).Get(), true);
}

}  // namespace Vornel::Quests
