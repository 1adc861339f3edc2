/*
 * Turns the state of the lab into timed hint stories. OnStarted hooks DayUpdate to the day clock,
 * and each tick sends six sets of member pointers through the one Check, which tests the
 * situation, keeps the due time and starts a random story of that kind. The due times are the
 * shared state: Check sets and clears them, and UpdatePromptTimes moves five of them, after a hint
 * or when the story manager asks for it through delayUserPrompts. The stuck kind alone passes an
 * end callback, which gives the player cells.
 */
#include "tutorial/prompts/UserPromptManager.h"

#include "engine/core/Random.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/stations/BaseLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/StemCellStation.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/story/StoryManager.h"
#include "tutorial/TutorialManager.h"

namespace Vornel::Lab {

namespace {

// The stories sit below the prompts and push them back through this.
[[maybe_unused]] const bool storiesLinked = (Story::StoryManager::delayUserPrompts = [] {
    // False because the call comes from the stories' side; true would call back into the story
    // manager to move its own queue.
    if (UserPromptManager::Exist()) UserPromptManager::instance->UpdatePromptTimes(false);
}, true);

// Whether an unlocked dish passes the test. Walks the farm's own list: the checks run every tick.
template <class Test>
bool AnyUnlockedDish(Test test) {
    // Without a farm no dish passes, so the checks built on this answer false.
    if (!Farm::FarmManager::Exist()) return false;
    for (const auto& dish : Farm::FarmManager::instance->CultureDishes())
        if (dish && dish->HasBeenUnlocked() && test(*dish)) return true;
    return false;
}

bool Growing(const Farm::CultureDish& dish) { return !dish.isDishCleaned() && dish.AliveCells() >= 1; }

}  // namespace

// Zero is a valid time here, which is why a due time needs a negative value to mean none pending.
float UserPromptManager::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

void UserPromptManager::OnStarted() {
    // The one place DayUpdate is hooked up: if there is no day clock at this point, no check runs
    // later either.
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { DayUpdate(); }));
}

void UserPromptManager::DayUpdate() {
    if (!Tutorial::TutorialManager::Exist() || !Tutorial::TutorialManager::instance->IsMainTutorialComplete()) return;
    if (!promptsEnabled) return;
    // The order gives priority: a hint played by an earlier check moves the due times of later
    // kinds before they are looked at in the same tick. One due at now - 0.1 moves to now + 0.15.
    CheckResearchProjectPrompts();
    CheckFeedCellsPrompts();
    CheckUnhappyCellsPrompts();
    CheckDeadCellsPrompts();
    CheckCellActionsPrompts();
    CheckUserStuckPrompts();
}

void UserPromptManager::CheckResearchProjectPrompts() {
    // The values follow the field order of Kind. The due time and the repeat gap have the same
    // pointer type, so swapping them would still compile.
    Check({&UserPromptManager::researchProjectPromptsEnabled, &UserPromptManager::IsNoProjectRunning,
           &UserPromptManager::timeToPlayResearchProjectPromptAt, &UserPromptManager::timeToWaitBeforePromptingResearchProjects,
           nullptr, &UserPromptManager::researchProjectPrompts, false});
}

void UserPromptManager::CheckFeedCellsPrompts() {
    Check({&UserPromptManager::feedCellsPromptsEnabled, &UserPromptManager::DoCellsNeedFed,
           &UserPromptManager::timeToPlayFeedPromptAt, &UserPromptManager::timeToWaitBeforePromptingFeed,
           &UserPromptManager::timeBeforePromptingAgain, &UserPromptManager::feedPrompts, false});
}

void UserPromptManager::CheckUnhappyCellsPrompts() {
    Check({&UserPromptManager::unhappyCellsPromptsEnabled, &UserPromptManager::AreCellsUnhappy,
           &UserPromptManager::timeToPlayHappinessPromptAt, &UserPromptManager::timeToWaitBeforePromptingHappiness,
           &UserPromptManager::timeBeforePromptingAgain, &UserPromptManager::happinessPrompts, false});
}

void UserPromptManager::CheckDeadCellsPrompts() {
    Check({&UserPromptManager::deadCellPromptsEnabled, &UserPromptManager::DoDishesHaveDeadCells,
           &UserPromptManager::timeToPlayDeadCellsPromptAt, &UserPromptManager::timeToWaitBeforePromptingDeadCells,
           &UserPromptManager::timeBeforePromptingAgain, &UserPromptManager::deadCellPrompts, false});
}

void UserPromptManager::CheckCellActionsPrompts() {
    Check({&UserPromptManager::cellActionsPromptsEnabled, &UserPromptManager::DoCellsNeedAction,
           &UserPromptManager::timeToPlayDishActionPromptAt, &UserPromptManager::timeToWaitBeforePromptingDishAction,
           &UserPromptManager::timeBeforePromptingAgain, &UserPromptManager::dishActionPrompts, false});
}

void UserPromptManager::CheckUserStuckPrompts() {
    // The closing true marks the kind that rescues: Check then hands the story
    // UserStuckPromptComplete as its end callback.
    Check({&UserPromptManager::userStuckPromptsEnabled, &UserPromptManager::IsUserStuck,
           &UserPromptManager::timeToPlayUserStuckPromptAt, &UserPromptManager::timeToWaitBeforePromptingUserStuck, nullptr,
           &UserPromptManager::userStuckPrompts, true});
}

// With a wait of 0.2, a situation first seen at day 3.0 comes due at 3.2. If the hint plays then,
// with a gap of 1.0 and a new wait of 0.25, the next is due at 4.45. A kind that is switched off
// keeps its due time untouched.
void UserPromptManager::Check(const Kind& kind) {
    if (!(this->*kind.enabled)) return;
    const bool holds = (this->*kind.situation)();
    float& due = this->*kind.due;
    const float now = Now();
    // The return means a hint never plays on the tick that first sees its situation, even with a
    // wait of zero.
    if (due < 0.0f) {
        if (holds) due = now + (this->*kind.wait).RandomPointBetween();
        return;
    }
    if (!holds) {
        // This drops a running repeat gap too: a situation that goes away and comes back waits
        // just a new random wait.
        due = -1.0f;
        return;
    }
    // When a story may not start, the due time stays as it is, so the hint is tried again on every
    // tick while the situation holds.
    if (now < due || !CanPrompt()) return;
    const Stories& stories = this->*kind.stories;
    const float gap = kind.repeatGap != nullptr ? this->*kind.repeatGap : FIXED_REPEAT_GAP;
    // A kind switched on without stories has nothing to say: it only waits its gap again.
    if (!stories.empty()) {
        const Story::StoryDataDataAsset* story =
            stories[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(stories.size())))].Get();
        if (story != nullptr && Story::StoryManager::Exist()) {
            Story::StoryManager::Callback end;
            if (kind.rescues) end = [this] { UserStuckPromptComplete(); };
            Story::StoryManager::instance->InitStory(*story, false, std::move(end), 0.0f);
        }
    }
    // At the default gap of 1.0 the new time lies beyond minTimeBetweenPrompts, so the call below
    // leaves this kind's own time alone.
    due = now + gap + (this->*kind.wait).RandomPointBetween();
    UpdatePromptTimes(true);
}

bool UserPromptManager::CanPrompt() const {
    if (Farm::CultureDishSwapManager::Exist() && Farm::CultureDishSwapManager::instance->isOpen()) return false;
    return Story::StoryManager::Exist() && Story::StoryManager::instance->CanStartDialogue();
}

// A missing quest manager counts as no project running.
bool UserPromptManager::IsNoProjectRunning() const {
    return !(Quests::QuestManager::Exist() && Quests::QuestManager::instance->IsQuestActive());
}

bool UserPromptManager::DoCellsNeedFed() const {
    return AnyUnlockedDish([&](const Farm::CultureDish& dish) {
        if (!Growing(dish)) return false;
        const Farm::BaseCellData* type = dish.CurrentCellType();
        // Cells of no known type are passed over, however low their feed is.
        if (type == nullptr || type->attachedEnum == Farm::BaseCellDataEnum::CELL_Unknown) return false;
        return dish.FeedPercent() <= feedLevelBeforePrompting;
    });
}

bool UserPromptManager::DoDishesHaveAliveCells() const {
    return AnyUnlockedDish([](const Farm::CultureDish& dish) { return Growing(dish); });
}

bool UserPromptManager::AreCellsUnhappy() const {
    // Happiness is one value for the whole lab, so it is not judged while no unlocked dish has
    // living cells.
    if (!DoDishesHaveAliveCells()) return false;
    if (Station::LabStationManager::Exist()) {
        const Station::BaseLabStation* station = Station::LabStationManager::instance->StemCellStation();
        // Anyone at the stem cell station holds the hint back; with no station the happiness alone
        // decides.
        if (station != nullptr && station->NumberOfCurrentLabMembers() != 0) return false;
    }
    return cellHappiness && cellHappiness->Value() < happinessBeforePrompting;
}

bool UserPromptManager::DoDishesHaveDeadCells() const {
    // Strictly more than the limit: at the default of 5, a dish with 5 dead cells does not count
    // and one with 6 does.
    return AnyUnlockedDish(
        [&](const Farm::CultureDish& dish) { return !dish.isDishCleaned() && dish.DeadCells() > numDeadCellsBeforePrompting; });
}

bool UserPromptManager::DoCellsNeedAction() const {
    // Both actions have to be unlocked, not just one of them. After that a dish with 90 cells in
    // all, at least one alive, is enough at the default limit.
    if (!hasUnlockedDifferentiation || !hasUnlockedSplitting) return false;
    if (!hasUnlockedDifferentiation->Value() || !hasUnlockedSplitting->Value()) return false;
    return AnyUnlockedDish(
        [&](const Farm::CultureDish& dish) { return Growing(dish) && dish.TotalNumberOfCells() >= dishCapacityBeforePrompting; });
}

bool UserPromptManager::IsUserStuck() const {
    if (SharedVariablesManager::Exist()) {
        const Qev::Variables::FloatVariable* grant = SharedVariablesManager::instance->CurrentGrant();
        // A grant of exactly 150 still counts as stuck. Without the variable the money test is
        // skipped and the cells alone decide.
        if (grant != nullptr && grant->Value() > STUCK_GRANT) return false;
    }
    if (!Farm::FarmManager::Exist()) return true;
    return !DoDishesHaveAliveCells();
}

void UserPromptManager::UserStuckPromptComplete() {
    if (!Farm::FarmManager::Exist()) return;
    const std::vector<Farm::CultureDish*> clean = Farm::FarmManager::instance->CleanedCultureDishes();
    // With no cleaned dish to fill, the happiness is left alone too.
    if (clean.empty()) return;
    clean.front()->AddCells(numberOfCellsToAdd, 0, stemCellType.Get());
    if (SharedVariablesManager::Exist())
        if (Qev::Variables::FloatVariable* happiness = SharedVariablesManager::instance->CellHappiness())
            happiness->SetValue(happinessOfCells);
}

void UserPromptManager::UpdatePromptTimes(bool updateOtherQueuedEvents) {
    if (updateOtherQueuedEvents && Story::StoryManager::Exist()) Story::StoryManager::instance->AddTimeToQueuedEvents();
    const float now = Now();
    for (float* due : {&timeToPlayDeadCellsPromptAt, &timeToPlayDishActionPromptAt, &timeToPlayFeedPromptAt,
                       &timeToPlayHappinessPromptAt, &timeToPlayResearchProjectPromptAt})
        if (*due >= 0.0f && *due - now < minTimeBetweenPrompts) *due += minTimeBetweenPrompts;
}

}  // namespace Vornel::Lab
