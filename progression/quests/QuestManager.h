#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Quests {

class ActiveQuest;
class BaseQuestData;

// Runs the lab's research projects: offers three at a time and a fresh offer at every day's end,
// accepts one, checks the running ones on every tick and on every change of progress, fails those
// out of time, pays out collected ones through the reward popup and aborts with a penalty. The
// screens, the HUD, the prompts and the tutorial read its lists and listen to its events.
//
// Nothing is offered or running yet: the events are in place and never raised, and every query
// answers as for a lab without projects.
class QuestManager : public Qev::Singleton<QuestManager> {
public:
    static inline const std::string QuestLocation = "Data/Quests/QuestList/";
    static inline const std::string RandomQuestLocation = "Data/Quests/RandomQuests/";
    static constexpr int Max_AvailableQuest = 3;

    QuestManager() = default;
    ~QuestManager() override = default;

    int MaxActiveQuests() const { return maxActiveQuests; }
    // At least one project is running.
    bool IsQuestActive() const;
    // The running projects; none without the store of accepted projects.
    std::vector<ActiveQuest>* ActiveResearchQuests();

    // Starts checking on the day clock; run before the first frame and again when the tutorial ends.
    void Init(bool force);
    // The tutorial's hold on what is offered.
    void ForceIntoAvailableQuestList(BaseQuestData* quest);
    void LockAllQuests();
    void UnlockAllQuests();
    void ClearActiveQuests();

    int maxActiveQuests = 3;
    bool hasBeenInitialized = false;
    bool canClaimReward = true;

    // After every new offer.
    Engine::Event<> onQuestListUpdate{};
    // After every change of progress and of the running projects.
    Engine::Event<> onQuestUpdate{};
    Engine::Event<> onQuestComplete{};
    // After a project is accepted.
    Engine::Event<> onQuestSelection{};
    // When the reward popup of a collected project has closed.
    Engine::Event<> onQuestRewardCollection{};
};

}  // namespace Vornel::Quests
