/*
 * Checks how a farm of one main dish and two side dishes unlocks, locks, displays and reports on
 * its dishes, and how two tutorial callbacks wait for cell counts and game time. Tests build the
 * farm through MakeLab, whose single step runs the farm's start, and then call the manager
 * directly. A display change is accepted only once the block after the previous one has passed, so
 * tests that swap dishes call AfterSwap first. Cell counts are moved with GrowTo, which also wakes
 * whatever follows that dish, such as the stats panel or an armed wait.
 */
#include "lab/farm/FarmManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FarmFixture.h"
#include "engine/core/World.h"
#include "lab/actions/GeneratedAction.h"

namespace FarmTests {
namespace {

class FarmManagerTest : public FarmFixture {
protected:
    // [main, A, B], the main dish unlocked with cells, the side dishes as given.
    void MakeLab(bool sideUnlocked) {
        // The numbers after the name are live cells, dead cells and feed. Later counts build on
        // them: the 5 dead cells of A, for example, count towards the split wait.
        main = MakeFilledDish("Main", 20, 0, 40);
        a = MakeFilledDish("A", 5, 5, 10);
        b = MakeFilledDish("B", 8, 0, 10);
        a->hasBeenUnlocked = sideUnlocked;
        b->hasBeenUnlocked = sideUnlocked;
        MakeFarm({main, a, b});
        world.Step();  // the farm's start: every dish initialised, the main one displayed
    }
    // Past the block that follows each display change.
    void AfterSwap() { world.StepSeconds(FarmManager::SWAP_BLOCK_SECONDS + 0.05); }
    // The whole counts after the float record moved to these live cells.
    static void GrowTo(CultureDish* dish, float alive) {
        // Only the live figure is written, so the dead cells of the dish stay as they were.
        // UpdateDishValues must follow, because it carries the figure into the whole counts and
        // lets the panel and the waits see it.
        dish->dishSimulationValues.numberOfAliveCells = alive;
        dish->UpdateDishValues();
    }

    CultureDish* main = nullptr;
    CultureDish* a = nullptr;
    CultureDish* b = nullptr;
};

TEST_F(FarmManagerTest, StartShowsTheMainDishAndUnlockingOpensOneSideDishAtATime) {
    MakeLab(false);
    EXPECT_EQ(farm->displayCultureDish.Get(), main);
    EXPECT_EQ(farm->NumberOfUnlockedDishes(), 1);

    farm->UnlockNewDish();
    EXPECT_TRUE(a->HasBeenUnlocked());
    EXPECT_TRUE(a->isDishCleaned()) << "a newly unlocked dish starts clean";
    EXPECT_FALSE(b->HasBeenUnlocked());
    // B still holds its 8 cells: cleaning touches only the dish being unlocked, not the ones still
    // waiting.
    EXPECT_EQ(b->AliveCells(), 8);

    farm->UnlockNewDish();
    EXPECT_TRUE(b->HasBeenUnlocked());
    EXPECT_TRUE(b->isDishCleaned());
    // A gets cells again so that a third unlock would be noticed if it wiped a dish that is
    // already open.
    ASSERT_TRUE(a->AddCells(12, 0, stem));
    farm->UnlockNewDish();
    EXPECT_EQ(a->AliveCells(), 12) << "with every dish unlocked only the refresh happens";
    EXPECT_EQ(farm->UnlockedDishes(), (std::vector<CultureDish*>{main, a, b}));
    EXPECT_EQ(farm->displayCultureDish.Get(), main);
}

TEST_F(FarmManagerTest, LockingWhileASideDishIsShownKeepsThatOneAndTheMainDishUnlocked) {
    MakeLab(true);
    AfterSwap();
    // An accepted change returns the dish that was on display before, here main.
    EXPECT_EQ(farm->DisplayCultureDish(a), main);
    // No AfterSwap stands between the swap and this call, yet main ends up on display, so the
    // refresh inside LockDishes is not held back by the swap block. Main loses its 20 cells
    // because A, not main, was the displayed dish when locking began.
    farm->LockDishes();
    EXPECT_TRUE(main->HasBeenUnlocked()) << "the refresh shows the main dish again: it stays usable";
    EXPECT_TRUE(main->isDishCleaned());
    EXPECT_TRUE(a->HasBeenUnlocked());
    EXPECT_EQ(a->AliveCells(), 5);
    EXPECT_FALSE(b->HasBeenUnlocked());
    EXPECT_TRUE(b->isDishCleaned());
    EXPECT_EQ(farm->displayCultureDish.Get(), main);
}

TEST_F(FarmManagerTest, QuestionsAboutTheDishes) {
    MakeLab(true);
    a->ClearDish();
    b->ClearDish();
    // Both side dishes are empty, and the first in farm order is returned.
    EXPECT_EQ(farm->GetEmptySideDish(), a);
    EXPECT_EQ(farm->CleanedCultureDishes(), (std::vector<CultureDish*>{a, b}));

    main->ClearDish();
    EXPECT_EQ(farm->GetEmptySideDish(), a) << "never the displayed dish, even an empty one";
    EXPECT_EQ(farm->CleanedCultureDishes(), (std::vector<CultureDish*>{main, a, b}));
    b->hasBeenUnlocked = false;
    a->AddCells(3, 0, stem);
    // No candidate is left: main is empty but displayed, B is empty but locked, and A holds 3
    // cells.
    EXPECT_EQ(farm->GetEmptySideDish(), nullptr);

    EXPECT_TRUE(farm->ContainsCells());
    EXPECT_TRUE(farm->ContainsValidCells());
    a->dishCellType = BaseCellDataEnum::CELL_Unknown;
    EXPECT_TRUE(farm->ContainsCells());
    EXPECT_FALSE(farm->ContainsValidCells()) << "cells under differentiation don't count";
    a->hasBeenUnlocked = false;
    // A still holds its 3 cells, but a locked dish is not counted, and the other two dishes are
    // empty.
    EXPECT_FALSE(farm->ContainsCells());

    EXPECT_EQ(farm->GetCultureDishByName("B"), b);
    EXPECT_EQ(farm->GetCultureDishByName("C"), nullptr);
}

TEST_F(FarmManagerTest, AChangeOfDisplayedDishBlocksTheNextForHalfASecond) {
    MakeLab(true);
    AfterSwap();
    int changes = 0;
    Engine::Subscription watch = farm->OnDisplayDishChanged().Add([&] { ++changes; });
    EXPECT_EQ(farm->DisplayCultureDish(a), main);
    EXPECT_EQ(farm->DisplayCultureDish(b), b) << "refused during the change: the argument comes back";
    EXPECT_EQ(farm->displayCultureDish.Get(), a);
    AfterSwap();
    // The block is over by now, so it is the null itself that is turned down. The displayed dish
    // stays.
    EXPECT_EQ(farm->DisplayCultureDish(nullptr), nullptr);
    EXPECT_EQ(farm->displayCultureDish.Get(), a);
    EXPECT_EQ(farm->DisplayCultureDish(b), a);
    // Only the accepted swaps to A and then B are announced. The refused request and the null one
    // raise no event.
    EXPECT_EQ(changes, 2);
}

TEST_F(FarmManagerTest, ThePanelFollowsTheDisplayedDishAndNamesItsType) {
    MakeLab(true);
    AfterSwap();
    farm->DisplayCultureDish(a);
    GrowTo(a, 15.0f);
    EXPECT_EQ(farm->mainDishStats.aliveCells, 15);
    // The live share is taken over live and dead together: 15 / (15 + 5) = 0.75.
    EXPECT_FLOAT_EQ(farm->mainDishStats.aliveShare, 0.75f);
    EXPECT_FLOAT_EQ(farm->mainDishStats.capacityFill, 0.2f);
    EXPECT_EQ(farm->mainDishStats.maxCapacityFill, 0.0f);
    GrowTo(main, 30.0f);
    EXPECT_EQ(farm->mainDishStats.aliveCells, 15) << "the old dish is no longer followed";

    struct Row {
        BaseCellDataEnum type;
        int cells;
        const char* label;
    };
    for (const Row r : {Row{BaseCellDataEnum::CELL_NULL, 0, "Empty"}, Row{BaseCellDataEnum::CELL_Unknown, 10, "???"},
                        Row{BaseCellDataEnum::CELL_Liver, 10, "Liver"}, Row{BaseCellDataEnum::CELL_Stem, 10, "Stem"}}) {
        SCOPED_TRACE(r.label);
        const CultureDish* dish = MakeFilledDish(std::string("Label") + r.label, r.cells, 0, 0, r.type);
        EXPECT_EQ(FarmManager::CellTypeLabel(*dish), r.label);
    }
}

TEST_F(FarmManagerTest, ACapacityOfNoneLeavesTheCapacityBarAlone) {
    MakeLab(true);
    const FarmManager::MainDishStats before = farm->mainDishStats;
    upgrade->maxNumberOfCells = 0;
    // Drops what the setup logged, so that the single warning counted below belongs to this call.
    console.clear();
    farm->UpdateMainDishStatsUI(main);
    EXPECT_EQ(farm->mainDishStats.capacityFill, before.capacityFill);
    EXPECT_EQ(farm->mainDishStats.maxCapacityFill, before.maxCapacityFill);
    EXPECT_EQ(Warned("the capacity bar is left as it is"), 1u);
}

TEST_F(FarmManagerTest, RemovingDeadCellsFromTheDisplayedDishSendsTheAction) {
    MakeLab(true);
    auto* action = Engine::Assets::Create<Vornel::GeneratedAction>("GA_TEST_REMOVE_DEAD");
    int sent = 0;
    action->Add(Vornel::GeneratedAction::PlainListener("Count", [&] { ++sent; }));
    // The action must be assigned before RemoveDeadCells runs, since the listener on it is what
    // counts the sending.
    farm->REMOVE_DEAD_CELLS_ACTION = action;
    AfterSwap();
    farm->DisplayCultureDish(a);
    farm->RemoveDeadCells(0.0f, 1.0f);
    EXPECT_EQ(a->DeadCells(), 0);
    EXPECT_EQ(a->AliveCells(), 5);
    EXPECT_EQ(sent, 1);
}

// ---------------------------------------------------------------- tutorial waits

TEST_F(FarmManagerTest, TheSplitWaitFiresOnceAboveItsCountAndFollowsTheDisplayedDish) {
    MakeLab(true);
    AfterSwap();
    int fired = 0;
    // The count is already above the limit before the wait is armed. This shows that arming alone
    // does not fire it; an update of the dish has to come afterwards.
    GrowTo(main, 80.0f);
    farm->WaitForSplitTutorial([&] { ++fired; });
    EXPECT_EQ(fired, 0) << "no test at arming";
    GrowTo(main, 75.0f);
    EXPECT_EQ(fired, 0) << "75 is not more than 75";

    farm->DisplayCultureDish(a);
    // 76 would be enough if main were still watched, so silence here proves that the swap moved
    // the wait to A.
    GrowTo(main, 76.0f);
    EXPECT_EQ(fired, 0) << "the wait moved to the displayed dish";
    GrowTo(a, 70.0f);
    EXPECT_EQ(fired, 0);
    // Dead cells count as well: 70 + 5 = 75 is not above the limit, 71 + 5 = 76 is.
    GrowTo(a, 71.0f);
    EXPECT_EQ(fired, 1) << "70 live and 5 dead, then 71 and 5";
    GrowTo(a, 90.0f);
    EXPECT_EQ(fired, 1) << "once";
}

TEST_F(FarmManagerTest, TheDifferentiateWaitNeedsItsTimeAndItsCells) {
    MakeClock();
    MakeLab(true);
    AfterSwap();
    clock->daysPassed = 2;
    clock->currentTime = 0.25f;
    int fired = 0;
    GrowTo(main, 60.0f);
    // The wait is relative to the present: day 2 plus 0.25 plus 0.5 makes it due at 2.75. Main's
    // 60 cells already satisfy the cell condition, so only the time holds it back.
    farm->WaitForDifferentiateTutorial([&] { ++fired; }, 0.5f);
    EXPECT_EQ(fired, 0);
    clock->currentTime = 0.74f;
    Tick(0.01f);
    EXPECT_EQ(fired, 0) << "not before day 2.75";

    farm->DisplayCultureDish(a);
    clock->currentTime = 0.75f;
    Tick(0.0f);
    EXPECT_EQ(fired, 0) << "the displayed dish now has 5 live cells";
    // Only live cells count here, unlike in the split wait: A also has 5 dead ones, and 49 + 5
    // would otherwise pass. The limit itself is enough, so 50 fires.
    GrowTo(a, 49.0f);
    EXPECT_EQ(fired, 0);
    GrowTo(a, 50.0f);
    EXPECT_EQ(fired, 1);
    Tick(0.0f);
    GrowTo(a, 55.0f);
    EXPECT_EQ(fired, 1) << "once";
    // Once fired, the due time goes back to -1.
    EXPECT_EQ(farm->timeToPlayDifferentiateTutorialAt, -1.0f);
}

TEST_F(FarmManagerTest, ArmingAWaitLeavesOtherListenersOfTheDisplayChangeInPlace) {
    MakeLab(true);
    AfterSwap();
    int heard = 0;
    Engine::Subscription panel = farm->OnDisplayDishChanged().Add([&] { ++heard; });
    farm->WaitForSplitTutorial([] {});
    farm->CancelWaitForSplitTutorial();
    farm->WaitForDifferentiateTutorial([] {}, 5.0f);
    farm->CancelWaitForDifferentiateTutorial();
    farm->DisplayCultureDish(a);
    EXPECT_EQ(heard, 1);
    // Two waits were armed and cancelled, and the one subscription left is the panel's. Cancelling
    // must remove just the wait's own listener, never clear the whole event.
    EXPECT_EQ(farm->OnDisplayDishChanged().Count(), 1u);
}

}  // namespace
}  // namespace FarmTests
