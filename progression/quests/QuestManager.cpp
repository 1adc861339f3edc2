#include "progression/quests/QuestManager.h"

namespace Vornel::Quests {

bool QuestManager::IsQuestActive() const { return false; }

std::vector<ActiveQuest>* QuestManager::ActiveResearchQuests() { return nullptr; }

void QuestManager::Init(bool force) {
    (void)force;
    hasBeenInitialized = true;
}

void QuestManager::ForceIntoAvailableQuestList(BaseQuestData* quest) { (void)quest; }

void QuestManager::LockAllQuests() {}

void QuestManager::UnlockAllQuests() {}

void QuestManager::ClearActiveQuests() {}

}  // namespace Vornel::Quests
