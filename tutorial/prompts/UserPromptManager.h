#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/RangedFloat.h"
#include "lab/farm/BaseCellData.h"
#include "progression/story/StoryDataDataAsset.h"

namespace Vornel::Lab {

// Once the main tutorial is over, plays a short hint story when the lab has been stuck in one
// situation for a while: no research project running, starving, unhappy or dead cells, a full
// dish, or no money and no cells at all (after that hint the player is given stem cells).
//
// Each kind has a due time in game days (-1: none pending). On every tick of the day clock the six
// kinds are checked in a fixed order: a situation first seen sets its due time a random wait
// ahead; one gone sets it back to -1; one still there at its due time plays a hint when a story may
// start (none playing, the dish screen shut), and waits a repeat gap and a new random wait before
// the next. A hint that starts pushes the other pending hints at least minTimeBetweenPrompts away,
// and the story manager keeps the main story and the dilemmas clear of it. Nothing is saved.
class UserPromptManager : public Qev::Singleton<UserPromptManager> {
public:
    using Stories = std::vector<Engine::Ref<Story::StoryDataDataAsset>>;
    // The research-project and user-stuck kinds repeat after this, in days.
    static constexpr float FIXED_REPEAT_GAP = 1.0f;
    static constexpr float STUCK_GRANT = 150.0f;

    UserPromptManager() = default;
    ~UserPromptManager() override = default;

    // Keeps the pending hints at least minTimeBetweenPrompts from now; with updateOtherQueuedEvents
    // the story manager first spaces the main story and the dilemmas too. The user-stuck hint is
    // never moved.
    void UpdatePromptTimes(bool updateOtherQueuedEvents);

    bool promptsEnabled = false;
    float minTimeBetweenPrompts = 0.25f;
    float timeBeforePromptingAgain = 1.0f;

    bool researchProjectPromptsEnabled = false;
    Qev::Variables::RangedFloat timeToWaitBeforePromptingResearchProjects{};
    float timeToPlayResearchProjectPromptAt = -1.0f;
    Stories researchProjectPrompts{};

    bool feedCellsPromptsEnabled = false;
    float feedLevelBeforePrompting = 0.1f;
    Qev::Variables::RangedFloat timeToWaitBeforePromptingFeed{};
    float timeToPlayFeedPromptAt = -1.0f;
    Stories feedPrompts{};

    bool unhappyCellsPromptsEnabled = false;
    float happinessBeforePrompting = 0.1f;
    Qev::Variables::RangedFloat timeToWaitBeforePromptingHappiness{};
    float timeToPlayHappinessPromptAt = -1.0f;
    Engine::Ref<Qev::Variables::FloatVariable> cellHappiness{};
    Stories happinessPrompts{};

    bool deadCellPromptsEnabled = false;
    int numDeadCellsBeforePrompting = 5;
    Qev::Variables::RangedFloat timeToWaitBeforePromptingDeadCells{};
    float timeToPlayDeadCellsPromptAt = -1.0f;
    Stories deadCellPrompts{};

    bool cellActionsPromptsEnabled = false;
    int dishCapacityBeforePrompting = 90;
    Engine::Ref<Qev::Variables::BoolVariable> hasUnlockedSplitting{};
    Engine::Ref<Qev::Variables::BoolVariable> hasUnlockedDifferentiation{};
    Qev::Variables::RangedFloat timeToWaitBeforePromptingDishAction{};
    float timeToPlayDishActionPromptAt = -1.0f;
    Stories dishActionPrompts{};

    bool userStuckPromptsEnabled = true;
    float timeToPlayUserStuckPromptAt = -1.0f;
    Qev::Variables::RangedFloat timeToWaitBeforePromptingUserStuck{};
    Stories userStuckPrompts{};
    Engine::Ref<Farm::BaseCellData> stemCellType{};
    int numberOfCellsToAdd = 0;
    float happinessOfCells = 0.5f;

protected:
    void OnStarted() override;

private:
    struct Kind {
        bool UserPromptManager::*enabled;
        bool (UserPromptManager::*situation)() const;
        float UserPromptManager::*due;
        Qev::Variables::RangedFloat UserPromptManager::*wait;
        // Null: the fixed gap.
        float UserPromptManager::*repeatGap;
        Stories UserPromptManager::*stories;
        bool rescues;
    };

    void DayUpdate();
    void Check(const Kind& kind);
    void CheckResearchProjectPrompts();
    void CheckFeedCellsPrompts();
    void CheckUnhappyCellsPrompts();
    void CheckDeadCellsPrompts();
    void CheckCellActionsPrompts();
    void CheckUserStuckPrompts();
    bool CanPrompt() const;
    bool IsNoProjectRunning() const;
    bool DoCellsNeedFed() const;
    bool AreCellsUnhappy() const;
    bool DoDishesHaveAliveCells() const;
    bool DoDishesHaveDeadCells() const;
    bool DoCellsNeedAction() const;
    bool IsUserStuck() const;
    void UserStuckPromptComplete();
    static float Now();
};

// Nothing reads it; a save of an older lab may hold it.
class SavedPromptManager : public Engine::Component {
public:
    float timeToPlayResearchProjectPromptAt = -1.0f;
};

}  // namespace Vornel::Lab
