/*
 * Keeps the accepted projects in one vector and guards what enters it. Both ways of accepting a
 * project build an ActiveQuest and pass through AddQuest, which applies the validity and capacity
 * checks. Lookups scan the vector in order of acceptance and hand out pointers into it, which an
 * add or a removal can invalidate. After a load, InitializeActiveQuests has to run before the
 * entries are used, since it binds them to their definitions.
 */
#include "progression/quests/ActiveQuestManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "progression/quests/QuestManager.h"

namespace Vornel::SaveLoad {

namespace {
// Read anew on each add, so a raised limit applies at once, while a lowered one blocks new
// projects without removing held ones. Without a quest manager the limit is 3.
int MaxActive() { return Quests::QuestManager::Exist() ? Quests::QuestManager::instance->MaxActiveQuests() : 3; }
}  // namespace

bool ActiveQuestManager::AddQuest(ActiveQuest quest) {
    if (!quest.IsQuestValid() || ActiveQuestCount() >= MaxActive()) return false;
    activeQuests.push_back(std::move(quest));
    return true;
}

bool ActiveQuestManager::AddActiveQuest(Quests::BaseQuestData* quest, float startTime, Callback onQuestUpdate) {
    // Tested before the project is built, so a full store constructs nothing: with a limit of 3
    // and three held, this returns here. AddQuest repeats the test for callers that bring a
    // finished project.
    if (ActiveQuestCount() >= MaxActive()) return false;
    return AddQuest(ActiveQuest(quest, startTime, std::move(onQuestUpdate)));
}

bool ActiveQuestManager::AddActiveQuest(Quests::RandomQuestData* quest, int title, int description, int requirement,
                                        float startTime, Callback onQuestUpdate) {
    if (ActiveQuestCount() >= MaxActive()) return false;
    return AddQuest(ActiveQuest(quest, startTime, title, description, requirement, std::move(onQuestUpdate)));
}

bool ActiveQuestManager::RemoveActiveQuest(const ActiveQuest& activeQuest) {
    // Matches by address, so the argument must be a reference to an element of this vector.
    // Erasing shifts later projects down and ends the life of the one passed in; the caller's
    // reference must not be used as that project afterwards.
    auto it = std::find_if(activeQuests.begin(), activeQuests.end(),
                           [&](const ActiveQuest& each) { return &each == &activeQuest; });
    if (it == activeQuests.end()) return false;
    activeQuests.erase(it);
    return true;
}

bool ActiveQuestManager::RemoveActiveQuest(const Quests::BaseQuestData* quest) {
    auto it = std::find_if(activeQuests.begin(), activeQuests.end(),
                           [&](const ActiveQuest& each) { return each.QuestData() == quest; });
    if (it == activeQuests.end()) return false;
    activeQuests.erase(it);
    return true;
}

bool ActiveQuestManager::ContainsQuest(const Quests::BaseQuestData* quest) const {
    return std::any_of(activeQuests.begin(), activeQuests.end(),
                       [&](const ActiveQuest& each) { return each.QuestData() == quest; });
}

ActiveQuestManager::ActiveQuest* ActiveQuestManager::GetActiveQuest(const Quests::BaseQuestData* quest) {
    for (ActiveQuest& each : activeQuests)
        if (each.QuestData() == quest) return &each;
    return nullptr;
}

bool ActiveQuestManager::IsQuestCompleted(const Quests::BaseQuestData* quest) {
    const ActiveQuest* found = GetActiveQuest(quest);
    return found != nullptr && found->IsCompleted();
}

ActiveQuestManager::ActiveQuest* ActiveQuestManager::GetFirstCompletedActiveQuest() {
    for (ActiveQuest& each : activeQuests)
        if (each.IsCompleted()) return &each;
    return nullptr;
}

ActiveQuestManager::ActiveQuest* ActiveQuestManager::FindBySerial(std::uint64_t serial) {
    for (ActiveQuest& each : activeQuests)
        if (each.Serial() == serial) return &each;
    return nullptr;
}

void ActiveQuestManager::ClearActiveQuests() { activeQuests.clear(); }

void ActiveQuestManager::InitializeActiveQuests(Callback onUpdateGoal) {
    for (std::size_t i = 0; i < activeQuests.size();) {
        // The callback is copied for each project because every one needs its own.
        if (activeQuests[i].Initialize(onUpdateGoal)) {
            ++i;
            continue;
        }
        Qev::ConsoleLog::PrintError("Failed to load active quest (index " + std::to_string(i) + ")");
        // The index stays put after an erase because the next project slides into the gap. If
        // index 1 of three fails, the old index 2 is tried next as index 1, and a logged index
        // counts positions after earlier drops.
        activeQuests.erase(activeQuests.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ActiveQuestManager::Save() {
    if (SaveManager() != nullptr) SaveManager()->SaveGame();
}

void ActiveQuestManager::OnAppPause(bool paused) {
    // Saves on entering the pause only; resuming changes nothing that needs writing.
    if (paused) Save();
}

void ActiveQuestManager::OnAppQuit() { Save(); }

void ActiveQuestManager::VisitFields(Engine::FieldVisitor& v) {
    Qev::SaveLoad::SaveableSceneBehaviour::VisitFields(v);
    v("activeQuests", activeQuests);
    v("unlockedQuests", unlockedQuests);
    v("lockedQuests", lockedQuests);
    v("unlockedRandomQuests", unlockedRandomQuests);
    v("lockedRandomQuests", lockedRandomQuests);
}

}  // namespace Vornel::SaveLoad
