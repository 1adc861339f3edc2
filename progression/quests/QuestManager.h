#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/SerlizedListWrapper.h"
#include "progression/quests/ActiveQuest.h"
#include "progression/quests/BaseQuestData.h"
#include "staff/roster/CareerLevel.h"
#include "staff/roster/StaffHappinessSettings.h"

namespace Vornel::SaveLoad {
class ActiveQuestManager;
}
namespace Vornel::Story {
class StoryDataDataAsset;
}

namespace Vornel::Quests {

class RandomQuestData;
class ResearchRewardPopUpUI;

// Runs the lab's research projects. Definitions sit in offerable and locked lists by difficulty,
// random templates in two lists of their own. Three offers are drawn when the lab starts, at every
// day's end and after each acceptance, from the definitions of the player's career level and below
// and the templates. Accepted projects live in the store beside this manager (saved with the
// game); each is checked on every tick and whenever a counter moves: past its time limit it fails
// with its fail bundle, with every counter met it is complete and waits to be claimed. Claiming
// pays the bundle through the reward popup; aborting pays the fail bundle, costs reputation and
// plays a story. Unlocks and locks of projects are kept in the store, so later runs keep them.
class QuestManager : public Qev::Singleton<QuestManager> {
public:
    using Callback = std::function<void()>;
    class BaseQuestListWrapper : public Qev::Variables::Serialized::SerlizedListWrapper<Engine::Ref<BaseQuestData>> {};

    // One offer: a definition, and for a template the title, description and requirement drawn.
    struct AvailableQuest {
        AvailableQuest() = default;
        explicit AvailableQuest(BaseQuestData* quest);

        std::string Title() const;
        std::string Description() const;
        std::span<const BaseQuestRequirements> Requirements() const;
        QuestRewardData* Rewards() const;

        Engine::Ref<BaseQuestData> questData{};
        bool isRandom = false;
        int title = -1;
        int description = -1;
        int requirement = -1;

    private:
        RandomQuestData* Template() const;
        std::string FillPlaceholders(std::string text) const;
    };

    static inline const std::string QuestLocation = "Data/Quests/QuestList/";
    static inline const std::string RandomQuestLocation = "Data/Quests/RandomQuests/";
    static constexpr int Max_AvailableQuest = 3;

    QuestManager() = default;
    ~QuestManager() override = default;

    int MaxActiveQuests() const { return maxActiveQuests; }
    // At least one project is running.
    bool IsQuestActive() const;
    bool CanAcceptAnotherQuest() const;
    // The running projects; none without the store of accepted projects.
    std::vector<ActiveQuest>* ActiveResearchQuests();
    BaseQuestData* GetQuest(int id) const;
    BaseQuestData* GetRandomQuest(int id) const;
    ActiveQuest* GetActiveQuest(const BaseQuestData* quest);
    bool IsQuestCompleted(const BaseQuestData* quest);
    ActiveQuest* GetFirstCompletedActiveQuest();
    // Every definition (template) of the folder by ID.
    static std::vector<BaseQuestData*> LoadAllQuests();
    static std::vector<RandomQuestData*> LoadAllRandomQuests();

    // Starts checking on the day clock; run before the first frame and again when the tutorial
    // ends (which attaches nothing twice).
    void Init(bool force);
    void RefreshQuestsList();
    // False, with nothing accepted or paid, when the store cannot take the project.
    bool SelectQuest(BaseQuestData* quest, bool force);
    void CheckQuests();
    void QuestRunoutOfTime(ActiveQuest& activeQuest);
    void QuestCompleted(ActiveQuest* activeQuest);
    // False while an earlier claim's popup is open or when no complete project of it runs.
    bool CollectReward(BaseQuestData* quest);
    bool CollectReward(ActiveQuest& activeQuest);
    void CancelCurrentResearchProject(ActiveQuest& activeQuest);
    // A normal project goes back to the offerable list of its difficulty, once.
    void ReAddActiveProjectToPotentialProjects(const ActiveQuest& activeQuest);
    void ShowReserachProjectAbortDilemma();
    void UnlockQuest(BaseQuestData* toUnlock);
    // The tutorial's hold on what is offered.
    void ForceIntoAvailableQuestList(BaseQuestData* quest);
    void LockAllQuests();
    void UnlockAllQuests();
    void AddRandomQuests();
    void ClearActiveQuests();
    void ApplyRewards(QuestRewardData* reward);
    void TryToPlayAd();
    void EDITOR_FORCE_SelectRandomUnlockQuest();

    // The player character's career level, Undergraduate without a staff manager.
    static int CareerLevelForOffers();

    Engine::Ref<SaveLoad::ActiveQuestManager> activeQuestManager{};
    int maxActiveQuests = 3;
    Engine::Ref<ResearchRewardPopUpUI> rewardPopUp{};
    std::map<int, Engine::Ref<BaseQuestData>> quests{};
    std::vector<BaseQuestListWrapper> potentialQuests{};
    std::vector<BaseQuestListWrapper> lockedQuests{};
    std::vector<AvailableQuest> availableQuests{};
    // Editor-set; not read.
    int numberOfRandomAvailableQuestInList = 1;
    std::vector<Engine::Ref<BaseQuestData>> potentialRandomQuests{};
    std::vector<Engine::Ref<BaseQuestData>> lockedRandomQuestsTypes{};
    std::map<int, Engine::Ref<BaseQuestData>> randomQuests{};
    // Collected since the scene started; not read.
    std::vector<Engine::Ref<BaseQuestData>> completedQuests{};
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> abortStoryOptions{};
    float delayBeforeAbortStoryIsPlayed = 2.0f;
    bool hasQuestBeenLoaded = false;
    bool onFirstLoad = false;
    bool hasBeenInitialized = false;
    // False while the reward popup of a collected project is open.
    bool canClaimReward = true;
    float reputationLostFromAbort = 0.05f;

    // After every new offer.
    Engine::Event<> onQuestListUpdate{};
    // After every change of progress and of the running projects.
    Engine::Event<> onQuestUpdate{};
    Engine::Event<> onQuestComplete{};
    // After a project is accepted.
    Engine::Event<> onQuestSelection{};
    // When the reward popup of a collected project has closed.
    Engine::Event<> onQuestRewardCollection{};

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void LoadAllQuest();
    void ApplySavedUnlocks();
    void RememberLock(const BaseQuestData* quest, bool locked);
    // Takes the project out of the store, its listeners with it; the reference dies here.
    void Leave(ActiveQuest& activeQuest);
    bool IsLeaving(std::uint64_t serial) const;
    float Now() const;
    void SendProgression(int type, const BaseQuestData& quest) const;
    void ChangeStaffHappiness(float Staff::StaffHappinessSettings::*amount) const;
    Callback UpdateCallback();
    BaseQuestListWrapper* ListOf(int difficulty, std::vector<BaseQuestListWrapper>& lists);

    Engine::Subscription tickSubscription_{};
    Engine::Subscription endOfDaySubscription_{};
    Engine::Subscription checkSubscription_{};
    Engine::Subscription selectionSubscription_{};
    // One list of project serials per nested check, kept so a tick allocates nothing.
    std::deque<std::vector<std::uint64_t>> passes_{};
    std::size_t passDepth_ = 0;
    std::vector<std::uint64_t> leaving_{};
};

}  // namespace Vornel::Quests
