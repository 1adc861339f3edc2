#pragma once

#include <vector>

#include "foundation/saveload/SaveableSceneBehaviour.h"
#include "progression/quests/ActiveQuest.h"

namespace Vornel::SaveLoad {

// The accepted research projects, saved with the game in the current slot. It sits on the quest
// manager's node, which binds the loaded projects to their definitions after this has loaded.
// It also keeps which projects the game unlocked or locked against their authored start, so a
// later run offers the same ones.
class ActiveQuestManager : public Qev::SaveLoad::SaveableSceneBehaviour {
public:
    using ActiveQuest = Quests::ActiveQuest;
    using Callback = ActiveQuest::Callback;

    ActiveQuestManager() = default;
    ~ActiveQuestManager() override = default;

    std::vector<ActiveQuest>& ActiveQuests() { return activeQuests; }
    int ActiveQuestCount() const { return static_cast<int>(activeQuests.size()); }

    // False, adding nothing, for an invalid project or a full store.
    bool AddQuest(ActiveQuest quest);
    bool AddActiveQuest(Quests::BaseQuestData* quest, float startTime, Callback onQuestUpdate);
    bool AddActiveQuest(Quests::RandomQuestData* quest, int title, int description, int requirement, float startTime,
                        Callback onQuestUpdate);
    bool RemoveActiveQuest(const ActiveQuest& activeQuest);
    bool RemoveActiveQuest(const Quests::BaseQuestData* quest);
    bool ContainsQuest(const Quests::BaseQuestData* quest) const;
    ActiveQuest* GetActiveQuest(const Quests::BaseQuestData* quest);
    bool IsQuestCompleted(const Quests::BaseQuestData* quest);
    ActiveQuest* GetFirstCompletedActiveQuest();
    // The project with that serial, or none once it has left.
    ActiveQuest* FindBySerial(std::uint64_t serial);
    void ClearActiveQuests();
    // Binds every loaded project; one that cannot be bound is reported and dropped.
    void InitializeActiveQuests(Callback onUpdateGoal);

    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<ActiveQuest> activeQuests{};
    // IDs moved away from their authored start: normal projects and random templates apart.
    std::vector<int> unlockedQuests{};
    std::vector<int> lockedQuests{};
    std::vector<int> unlockedRandomQuests{};
    std::vector<int> lockedRandomQuests{};

private:
    void Save();
};

}  // namespace Vornel::SaveLoad
