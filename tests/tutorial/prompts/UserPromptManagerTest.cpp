// The hint prompts after the tutorial: when each kind of situation raises its hint, the waits and
// the spacing between hints, and the stem cells given to a player who is stuck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "foundation/variables/BoolVariable.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "progression/story/StoryManager.h"
#include "support/MiniLab.h"
#include "support/TestWorld.h"
#include "tutorial/SavedTutorialManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/prompts/UserPromptManager.h"

namespace {

using Vornel::Lab::UserPromptManager;
using Vornel::Story::StoryDataDataAsset;
using Vornel::Story::StoryManager;
using Range = Qev::Variables::RangedFloat;

// Moves a small lab's clock by hand and checks when the prompt manager schedules, delays and plays
// its hints. Each kind of hint has a flag that enables it and a due time in days, where -1 means
// none is pending. A tick that finds the situation sets the due time to now plus the wait, a tick
// that finds it gone clears it, and a tick at or past the due time plays the hint as a story. The
// tests arrange the dish with Fill, pick the kinds with Only, tick with At, then read the due
// times and the count in hints.
class UserPrompts : public ::testing::Test {
protected:
    void SetUp() override {
        dish = lab.MakeFarm(30);
        lab.cellHappiness->ForceSetValue(0.5f);
        Engine::World& world = tw.World();
        Engine::Node* node = world.CreateNode("TutorialManager");
        // The hints hold back until the main tutorial is over, so the record says it is complete;
        // one test turns that off again.
        record = node->AddComponentWith<Vornel::SaveLoad::SavedTutorialManager>([](auto& r) {
            r.isMainTutorialComplete = true;
            r.currentTutorialState = -1;
        });
        tutorial = node->AddComponentWith<Vornel::Tutorial::TutorialManager>([](auto& t) {
            t.doNotDestoryOnLoad = false;
            t.DEBUG_SkipMainTutorial = false;
        });
        stories = world.CreateNode("StoryManager")->AddComponentWith<StoryManager>([](auto& s) { s.doNotDestoryOnLoad = false; });
        // A hint is played as a story and nothing else here starts one, so counting story starts
        // counts hints.
        stories->Keep(stories->OnStoryStart.Add([this] { ++hints; }));
        splitting = Engine::Assets::Create<Qev::Variables::BoolVariable>("Splitting");
        differentiation = Engine::Assets::Create<Qev::Variables::BoolVariable>("Differentiation");
        prompts = world.CreateNode("UserPromptManager")->AddComponentWith<UserPromptManager>([&](UserPromptManager& p) {
            p.doNotDestoryOnLoad = false;
            p.promptsEnabled = true;
            p.cellHappiness = lab.cellHappiness;
            p.hasUnlockedSplitting = splitting;
            p.hasUnlockedDifferentiation = differentiation;
            p.stemCellType = Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem);
            // The rescue test expects exactly this many live cells in the dish.
            p.numberOfCellsToAdd = 20;
            // Both ends of each range are the same, so a wait is exactly 0.2 day and due times can
            // be foretold: a situation seen at 1.0 is due at 1.2.
            for (Range* wait : {&p.timeToWaitBeforePromptingResearchProjects, &p.timeToWaitBeforePromptingFeed,
                                &p.timeToWaitBeforePromptingHappiness, &p.timeToWaitBeforePromptingDeadCells,
                                &p.timeToWaitBeforePromptingDishAction, &p.timeToWaitBeforePromptingUserStuck})
                *wait = Range(0.2f, 0.2f);
            // One story in each list is enough for a hint to have something to play, and leaves no
            // choice between stories.
            for (auto* list : {&p.researchProjectPrompts, &p.feedPrompts, &p.happinessPrompts, &p.deadCellPrompts,
                               &p.dishActionPrompts, &p.userStuckPrompts})
                list->emplace_back(Engine::Assets::Create<StoryDataDataAsset>("Hint"));
        });
        // No research project is ever running here: that kind is on only where a case asks.
        prompts->userStuckPromptsEnabled = false;
        // Comes last, once the dish, the managers and the prompt settings are all in place.
        lab.Start();
    }
    void At(float now) {
        // Splits the time into whole days and the rest: 2.35 becomes day 2 and 0.35. The cast cuts
        // toward zero, so now must not be negative.
        lab.clock->daysPassed = static_cast<int>(now);
        lab.clock->currentTime = now - static_cast<float>(lab.clock->daysPassed);
        // No day passes in a tick here: the dish keeps the cells each case gave it.
        lab.Tick(0.0f);
    }
    // The dish emptied, then given these cells of a type and this share of feed.
    void Fill(int alive, int dead, float feed, Vornel::Farm::BaseCellDataEnum type = Vornel::Farm::BaseCellDataEnum::CELL_Stem) {
        // Starts from an empty dish, so the counts are totals and not additions. Feed is set last,
        // so the share asked for is what the next tick sees, whatever clearing and adding did to
        // it.
        dish->ClearDish();
        if (alive + dead > 0) dish->AddCells(alive, dead, Vornel::Farm::BaseCellData::GetByEnum(type));
        dish->SetFeedLevel_Percentage(feed, true);
    }
    // Only this kind switched on.
    void Only(bool UserPromptManager::*kind) {
        // Walks all the flags and writes each one, so kinds left on by an earlier case go off. A
        // test that needs a second kind switches it on after this call.
        for (bool UserPromptManager::*k :
             {&UserPromptManager::researchProjectPromptsEnabled, &UserPromptManager::feedCellsPromptsEnabled,
              &UserPromptManager::unhappyCellsPromptsEnabled, &UserPromptManager::deadCellPromptsEnabled,
              &UserPromptManager::cellActionsPromptsEnabled, &UserPromptManager::userStuckPromptsEnabled})
            prompts->*k = k == kind;
    }

    Testing::TestWorld tw{};
    // Built from tw, so it has to be declared after it; members are destroyed in reverse order,
    // the lab before its world.
    Testing::MiniLab lab{tw};
    Vornel::Farm::CultureDish* dish = nullptr;
    Vornel::SaveLoad::SavedTutorialManager* record = nullptr;
    Vornel::Tutorial::TutorialManager* tutorial = nullptr;
    StoryManager* stories = nullptr;
    Qev::Variables::BoolVariable* splitting = nullptr;
    Qev::Variables::BoolVariable* differentiation = nullptr;
    UserPromptManager* prompts = nullptr;
    int hints = 0;
};

TEST_F(UserPrompts, EachSituationRaisesItsKindOnlyPastItsThreshold) {
    // kind is the flag to switch on, due the time field that should react, and arrange changes
    // only what differs from the common start set in the loop.
    struct Case {
        const char* name;
        bool UserPromptManager::*kind;
        float UserPromptManager::*due;
        std::function<void()> arrange;
        bool raises;
    };
    const Case cases[] = {
        {"feed at 0.1 is starving", &UserPromptManager::feedCellsPromptsEnabled, &UserPromptManager::timeToPlayFeedPromptAt,
         [&] { Fill(30, 0, 0.1f); }, true},
        {"feed above 0.1 is not", &UserPromptManager::feedCellsPromptsEnabled, &UserPromptManager::timeToPlayFeedPromptAt,
         [&] { Fill(30, 0, 0.11f); }, false},
        {"cells under differentiation never starve", &UserPromptManager::feedCellsPromptsEnabled,
         &UserPromptManager::timeToPlayFeedPromptAt,
         [&] { Fill(30, 0, 0.0f, Vornel::Farm::BaseCellDataEnum::CELL_Unknown); },
         false},
        {"a clean dish raises nothing", &UserPromptManager::feedCellsPromptsEnabled, &UserPromptManager::timeToPlayFeedPromptAt,
         [&] { Fill(0, 0, 0.0f); },
         false},
        {"happiness at 0.1 is not unhappy", &UserPromptManager::unhappyCellsPromptsEnabled,
         &UserPromptManager::timeToPlayHappinessPromptAt, [&] { lab.cellHappiness->ForceSetValue(0.1f); }, false},
        {"happiness under 0.1 is", &UserPromptManager::unhappyCellsPromptsEnabled, &UserPromptManager::timeToPlayHappinessPromptAt,
         [&] { lab.cellHappiness->ForceSetValue(0.09f); }, true},
        {"5 dead cells raise nothing", &UserPromptManager::deadCellPromptsEnabled, &UserPromptManager::timeToPlayDeadCellsPromptAt,
         [&] { Fill(30, 5, 0.5f); }, false},
        {"6 do", &UserPromptManager::deadCellPromptsEnabled, &UserPromptManager::timeToPlayDeadCellsPromptAt,
         [&] { Fill(30, 6, 0.5f); }, true},
        {"89 cells need no action", &UserPromptManager::cellActionsPromptsEnabled, &UserPromptManager::timeToPlayDishActionPromptAt,
         [&] {
             // Both actions are unlocked here, so the count alone, one short of 90, keeps the hint
             // away.
             Fill(89, 0, 0.5f);
             splitting->ForceSetValue(true);
             differentiation->ForceSetValue(true);
         },
         false},
        {"90 do", &UserPromptManager::cellActionsPromptsEnabled, &UserPromptManager::timeToPlayDishActionPromptAt,
         [&] {
             // Dead cells count toward the 90 too: 60 alive and 30 dead are enough.
             Fill(60, 30, 0.5f);
             splitting->ForceSetValue(true);
             differentiation->ForceSetValue(true);
         },
         true},
        {"but not before both actions are unlocked", &UserPromptManager::cellActionsPromptsEnabled,
         &UserPromptManager::timeToPlayDishActionPromptAt,
         [&] {
             // Well over 90 cells, so the one action still locked is all that holds the hint back.
             Fill(95, 0, 0.5f);
             splitting->ForceSetValue(true);
             differentiation->ForceSetValue(false);
         },
         false},
        {"no project running", &UserPromptManager::researchProjectPromptsEnabled,
         &UserPromptManager::timeToPlayResearchProjectPromptAt, [] {}, true},
        {"a grant of 150 and no live cells is stuck", &UserPromptManager::userStuckPromptsEnabled,
         &UserPromptManager::timeToPlayUserStuckPromptAt,
         [&] {
             // The grant sits exactly on the limit, which still counts as stuck, and the 4 dead
             // cells show that only live ones matter.
             lab.grant->ForceSetValue(150.0f);
             Fill(0, 4, 0.0f);
         },
         true},
        {"150.01 is not", &UserPromptManager::userStuckPromptsEnabled, &UserPromptManager::timeToPlayUserStuckPromptAt,
         [&] {
             // The dish is empty as well, so the grant, just over the limit, is the only thing
             // that decides.
             lab.grant->ForceSetValue(150.01f);
             Fill(0, 0, 0.0f);
         },
         false},
        {"live cells are not stuck", &UserPromptManager::userStuckPromptsEnabled, &UserPromptManager::timeToPlayUserStuckPromptAt,
         [&] { lab.grant->ForceSetValue(0.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The common start: 30 live cells, half the feed, middling happiness, a grant of 500 and
        // both actions locked. It is set again for each case because arrange leaves its changes
        // behind.
        Fill(30, 0, 0.5f);
        lab.cellHappiness->ForceSetValue(0.5f);
        lab.grant->ForceSetValue(500.0f);
        splitting->ForceSetValue(false);
        differentiation->ForceSetValue(false);
        // Cases of the same kind share this field: the first feed case leaves 1.2 in it, which the
        // next would otherwise read as its own.
        prompts->*c.due = -1.0f;
        Only(c.kind);
        c.arrange();
        // A single tick at 1.0 can only schedule. The due time of 1.2 isn't reached, so no hint
        // plays and nothing pushes the times about.
        At(1.0f);
        EXPECT_FLOAT_EQ(prompts->*c.due, c.raises ? 1.2f : -1.0f);
    }
}

TEST_F(UserPrompts, NothingBeforeTheMainTutorialIsOver) {
    record->isMainTutorialComplete = false;
    // No feed and 10 dead cells are past both thresholds, so only the unfinished tutorial is left
    // to keep the times at -1.
    Fill(30, 10, 0.0f);
    prompts->researchProjectPromptsEnabled = true;
    // The ticks are a day apart, far longer than the 0.2 wait, so a hint scheduled on the first
    // would have played by the second.
    for (float now : {1.0f, 2.0f, 3.0f}) At(now);
    for (float due : {prompts->timeToPlayFeedPromptAt, prompts->timeToPlayDeadCellsPromptAt,
                      prompts->timeToPlayResearchProjectPromptAt})
        EXPECT_EQ(due, -1.0f);
    EXPECT_EQ(hints, 0);
}

TEST_F(UserPrompts, AHintComesAfterItsWaitAndASituationGoneStartsOver) {
    Only(&UserPromptManager::feedCellsPromptsEnabled);
    Fill(30, 0, 0.05f);
    At(1.0f);
    EXPECT_FLOAT_EQ(prompts->timeToPlayFeedPromptAt, 1.2f);
    // A tick in the middle of the wait, with the dish still starving, before the feed comes back
    // ahead of 1.2.
    At(1.1f);
    dish->SetFeedLevel_Percentage(0.6f, true);
    At(1.15f);
    EXPECT_EQ(prompts->timeToPlayFeedPromptAt, -1.0f) << "fed before the hint";
    dish->SetFeedLevel_Percentage(0.05f, true);
    // The old due time of 1.2 has passed by now, but it was cleared at 1.15, so the wait is
    // counted afresh from 1.3.
    At(1.3f);
    EXPECT_FLOAT_EQ(prompts->timeToPlayFeedPromptAt, 1.5f) << "a new wait";
    At(1.45f);
    EXPECT_EQ(hints, 0);
    // Reaching the due time is enough; it doesn't have to be passed.
    At(1.5f);
    EXPECT_EQ(hints, 1);
    EXPECT_FLOAT_EQ(prompts->timeToPlayFeedPromptAt, 1.5f + 1.0f + 0.2f) << "the repeat gap and a new wait";
}

TEST_F(UserPrompts, AFiringHintPushesThePendingOnesButNeverTheStuckOne) {
    // The other kinds are off, so the tick doesn't judge their situations and the times set by
    // hand below stay as they are, except for the push a playing hint gives them.
    Only(&UserPromptManager::researchProjectPromptsEnabled);
    prompts->timeToPlayFeedPromptAt = 2.1f;
    prompts->timeToPlayDeadCellsPromptAt = 2.5f;
    prompts->timeToPlayUserStuckPromptAt = 2.05f;
    // Already past at 2.0, so this is the hint that plays on the next tick and sets off the
    // spacing.
    prompts->timeToPlayResearchProjectPromptAt = 1.9f;
    At(2.0f);
    EXPECT_EQ(hints, 1);
    EXPECT_FLOAT_EQ(prompts->timeToPlayFeedPromptAt, 2.35f) << "0.1 day ahead moves to 0.35";
    EXPECT_FLOAT_EQ(prompts->timeToPlayDeadCellsPromptAt, 2.5f) << "far enough already";
    EXPECT_EQ(prompts->timeToPlayHappinessPromptAt, -1.0f) << "none pending stays none";
    // Only 0.05 day ahead, nearer than the feed hint that was moved, and still left alone.
    EXPECT_FLOAT_EQ(prompts->timeToPlayUserStuckPromptAt, 2.05f);
    EXPECT_FLOAT_EQ(prompts->timeToPlayResearchProjectPromptAt, 2.0f + 1.0f + 0.2f) << "its own gap is a fixed day";

    // The spacing adds to the old time: one long overdue stays overdue after a pass.
    prompts->timeToPlayFeedPromptAt = 1.0f;
    prompts->UpdatePromptTimes(false);
    // The clock stands at 2.0, so counting from now would have given 2.25; the quarter day goes
    // onto the old 1.0 instead.
    EXPECT_FLOAT_EQ(prompts->timeToPlayFeedPromptAt, 1.25f);
}

TEST_F(UserPrompts, TheFirstKindDueWinsAndTheOthersWaitWhileAStoryPlaysOrTheDishIsOpen) {
    Only(&UserPromptManager::feedCellsPromptsEnabled);
    prompts->deadCellPromptsEnabled = true;
    // Starving and with more than 5 dead cells, so both situations hold on every tick and neither
    // due time is cleared.
    Fill(30, 8, 0.05f);
    prompts->timeToPlayFeedPromptAt = 1.0f;
    prompts->timeToPlayDeadCellsPromptAt = 1.0f;
    // A story on screen holds both.
    stories->isStoryBeingPlayed = true;
    At(1.0f);
    EXPECT_EQ(hints, 0);
    EXPECT_FLOAT_EQ(prompts->timeToPlayFeedPromptAt, 1.0f) << "kept while its situation lasts";
    stories->isStoryBeingPlayed = false;
    // The story manager here has no views: a hint plays and is over at once, so the second would
    // follow in the same tick; the one on screen is what holds it back.
    stories->Keep(stories->OnStoryStart.Add([this] { stories->isStoryBeingPlayed = true; }));
    // Both are overdue, but only one can play. Feed goes first and moves to 1.01 + 1 + 0.2 = 2.21.
    At(1.01f);
    ASSERT_EQ(hints, 1);
    EXPECT_GT(prompts->timeToPlayFeedPromptAt, 2.0f) << "feed, earlier in the order, played";
    // Pushed twice: once through the story manager's spacing of every queued event, once here.
    EXPECT_FLOAT_EQ(prompts->timeToPlayDeadCellsPromptAt, 1.5f) << "dead cells waited and were pushed";

    // The dish screen open holds every hint; the first tick after it shuts plays the one due.
    stories->isStoryBeingPlayed = false;
    // Made only at this point, so the ticks above ran with no dish screen at all.
    auto* screen = tw.World().CreateNode("DishScreen")->AddComponentWith<Vornel::Farm::CultureDishSwapManager>(
        [](auto& s) { s.doNotDestoryOnLoad = false; });
    tw.Step();
    screen->animatedIn = true;
    // Past the 1.5 at which dead cells are due, yet the open screen neither plays the hint nor
    // moves its time, so it is ready once the screen shuts.
    At(1.6f);
    EXPECT_EQ(hints, 1);
    EXPECT_FLOAT_EQ(prompts->timeToPlayDeadCellsPromptAt, 1.5f);
    screen->animatedIn = false;
    At(1.61f);
    EXPECT_EQ(hints, 2);
}

TEST_F(UserPrompts, TheRescueFillsTheFirstCleanDishWhateverItAnswers) {
    Only(&UserPromptManager::userStuckPromptsEnabled);
    lab.grant->ForceSetValue(20.0f);
    // No live cells, so the player counts as stuck, but the 3 dead ones mean the dish isn't clean.
    Fill(0, 3, 0.0f);
    lab.cellHappiness->ForceSetValue(0.05f);
    At(1.0f);
    // The tick at 1.0 only scheduled the hint; this one plays it. The hint comes even though there
    // is no dish to fill.
    At(1.2f);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(dish->AliveCells(), 0) << "no clean dish: no cells";
    EXPECT_FLOAT_EQ(lab.cellHappiness->Value(), 0.05f) << "and no change of happiness";

    dish->ClearDish();
    // Having just played, the hint would next be due at 1.2 + 1 + 0.2 = 2.4, so it is brought
    // forward by hand.
    prompts->timeToPlayUserStuckPromptAt = 1.3f;
    At(1.3f);
    EXPECT_EQ(hints, 2);
    // The numberOfCellsToAdd from SetUp, all of them alive.
    EXPECT_EQ(dish->AliveCells(), 20);
    EXPECT_FLOAT_EQ(lab.cellHappiness->Value(), 0.5f);

    // A refused AddCells (no cell type to give) still sets the happiness.
    dish->ClearDish();
    prompts->stemCellType = nullptr;
    // The rescue before this left happiness at 0.5, so it is lowered again; otherwise the last
    // check would hold without anything being set.
    lab.cellHappiness->ForceSetValue(0.05f);
    prompts->timeToPlayUserStuckPromptAt = 1.4f;
    At(1.4f);
    EXPECT_EQ(dish->AliveCells(), 0);
    EXPECT_FLOAT_EQ(lab.cellHappiness->Value(), 0.5f);
}

}  // namespace
