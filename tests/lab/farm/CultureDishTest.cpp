/*
 * Tests a culture dish from the outside: feeding it, moving cells in and out, growing on the clock
 * and saving. A dish keeps its state twice, as whole cell counts with a feed quantity and as a
 * fractional simulation record, and many tests check that the two agree after a change. Capacity
 * and growth tuning come from the farm and the feed stock from a shared variable, so tests alter
 * those to steer the dish. Growth needs a clock made before the dish's Init. The save test stands
 * apart, with its own world that it can restart.
 */
#include "lab/farm/CultureDish.h"

#include <gtest/gtest.h>

#include <string>

#include "FarmFixture.h"
#include "engine/core/World.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "support/RecordingAnalytics.h"

namespace FarmTests {
namespace {

using Engine::ConsoleEntry;
using Vornel::Farm::CultureDishSimulation;

// The base set-up must run first, as it sets the capacity of 100 on the upgrade that MakeFarm
// hands to the farm. The farm lists no dishes; each test makes its own, and they still read their
// capacity through the farm.
class CultureDishTest : public FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        MakeFarm({});
    }
    // Compares floats exactly, so an expected record has to be built with the same operations in
    // the same order as the dish uses.
    static void ExpectRecord(const CultureDishSimulation& actual, const CultureDishSimulation& expected) {
        EXPECT_EQ(actual.numberOfAliveCells, expected.numberOfAliveCells);
        EXPECT_EQ(actual.numberOfDeadCells, expected.numberOfDeadCells);
        EXPECT_EQ(actual.feedLevel, expected.feedLevel);
    }
};

// ---------------------------------------------------------------- feeding

TEST_F(CultureDishTest, FeedingTakesWhatTheStockHasAndTheDishHasRoomFor) {
    struct Row {
        float had, stock, feed;
        bool force, fed;
        float feedAfter, stockAfter;
        const char* event;
        const char* what;
    };
    // The amount taken is the least of the request, the room left and, unless forced, the stock. A
    // dish at 90 of 100 asked to take 20 has room for 10, so the stock goes from 50 to 40 and the
    // event reports 10, not 20.
    const Row rows[] = {
        {90, 50, 20, false, true, 100, 40, "CULTURE_DISH:DISH_FED=10", "the dish takes only the room it has"},
        {20, 5, 30, false, true, 25, 0, "CULTURE_DISH:DISH_FED=5", "a short stock gives all it has"},
        {20, 0, 30, false, false, 20, 0, nullptr, "no stock, no feed"},
        {0, 17, 30, true, true, 30, 17, "CULTURE_DISH:DISH_FED=30", "forced: the stock is neither read nor charged"},
        {100, 50, 10, false, false, 100, 50, nullptr, "a full dish takes nothing"},
        {100, 50, 10, true, false, 100, 50, nullptr, "not even forced"},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CultureDish* dish = MakeFilledDish("Dish" + std::to_string(++n), 10, 0, r.had);
        // The stock is one shared variable that keeps its value between rows, so each row sets it
        // again.
        Stock()->Value(r.stock);
        Testing::RecordingAnalytics analytics;
        // The action counter also runs on across rows, so only its rise is compared.
        const float feedCalls = Calls("FEED_CELL");
        int changes = 0;
        Engine::Subscription watch = dish->OnVariableChange().Add([&] { ++changes; });
        // Cleared after the set-up, so that the check at the end of the row sees just what feeding
        // logged. Refusing for an empty stock or a full dish is normal play and logs no problem.
        console.clear();

        EXPECT_EQ(dish->FeedCells(r.feed, r.force), r.fed);
        EXPECT_EQ(dish->dishFeedQuantity, r.feedAfter);
        // Feed is held in both places, and the two must move together or the next tick would work
        // from the old amount.
        EXPECT_EQ(dish->dishSimulationValues.feedLevel, r.feedAfter);
        EXPECT_EQ(Stock()->Value(), r.stockAfter);
        EXPECT_EQ(Calls("FEED_CELL"), feedCalls + (r.fed ? 1.0f : 0.0f));
        EXPECT_EQ(changes, r.fed ? 1 : 0);
        const std::vector<std::string> expected = r.event ? std::vector<std::string>{r.event} : std::vector<std::string>{};
        EXPECT_EQ(analytics.Starting("CULTURE_DISH"), expected);
        EXPECT_EQ(Problems(), 0u);
    }
}

TEST_F(CultureDishTest, FeedingRefusesBadAmountsAndMissingStockOrCapacity) {
    CultureDish* dish = MakeFilledDish("Dish", 10, 0, 20);
    Stock()->Value(50);
    EXPECT_FALSE(dish->FeedCells(-1.0f, false));
    EXPECT_EQ(Warned("Trying to feed dish negative food"), 1u);

    // The dish reads the capacity from the shared upgrade at each call, so this takes effect at
    // once on a dish that already exists. Both ways of feeding refuse, even when forced.
    upgrade->maxNumberOfCells = 0;
    EXPECT_FALSE(dish->FeedCells(10.0f, true));
    EXPECT_FALSE(dish->SetFeedLevel_Percentage(0.5f, true));
    EXPECT_EQ(dish->dishSimulationValues.feedLevel, 20.0f);
    EXPECT_GE(Warned("has no room for feed: its capacity is 0"), 2u);

    farm->currentCultureDishUpgrade = nullptr;
    EXPECT_FALSE(dish->FeedCells(10.0f, true));
    EXPECT_EQ(Warned("No dish upgrade present to test against"), 1u);

    // Upgrade and capacity are put back first, so that the missing stock is the one thing wrong in
    // the calls below.
    farm->currentCultureDishUpgrade = upgrade;
    upgrade->maxNumberOfCells = 100;
    world.World().Destroy(&Vornel::SharedVariablesManager::instance->GetNode());
    // Carries out the pending destroy now, so the manager is gone before the next call.
    world.World().FlushDestroys();
    EXPECT_FALSE(dish->FeedCells(10.0f, false));
    EXPECT_EQ(Logged("Feed variable not found in shared variable manager", ConsoleEntry::Error), 1u);
    EXPECT_TRUE(dish->FeedCells(10.0f, true)) << "a forced feed needs no stock";
    // 20 + 10: none of the refused calls above left any feed behind.
    EXPECT_EQ(dish->dishFeedQuantity, 30.0f);
}

TEST_F(CultureDishTest, SettingTheFeedLevelChargesOnlyWhatItAdds) {
    struct Row {
        float had, stock, share;
        bool force, ok;
        float feedAfter, stockAfter;
        const char* what;
    };
    // The charge is the difference to the target level, 50 - 30 = 20, and it is paid in full or
    // not at all. That differs from FeedCells, which takes whatever a short stock still has.
    const Row rows[] = {
        {30, 50, 0.5f, false, true, 50, 30, "from 30 to half: 20 from the stock"},
        {30, 10, 0.5f, false, false, 30, 10, "the stock can't pay the 20"},
        {30, 50, 1.0f, true, true, 100, 50, "forced to full: the stock is left alone"},
        {80, 50, 0.5f, false, true, 50, 50, "lowering gives nothing back"},
        {100, 50, 1.0f, false, true, 100, 50, "already there"},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CultureDish* dish = MakeFilledDish("Dish" + std::to_string(++n), 10, 0, r.had);
        Stock()->Value(r.stock);
        EXPECT_EQ(dish->SetFeedLevel_Percentage(r.share, r.force), r.ok);
        EXPECT_EQ(dish->dishFeedQuantity, r.feedAfter);
        EXPECT_EQ(dish->dishSimulationValues.feedLevel, r.feedAfter);
        EXPECT_EQ(Stock()->Value(), r.stockAfter);
    }
}

TEST_F(CultureDishTest, ReadOutsOfANoCapacityDishAreZeroNeverNaN) {
    CultureDish* dish = MakeFilledDish("Dish", 30, 10, 20);
    // Each of the three read-outs below divides by capacity, so each has to answer 0 and warn.
    upgrade->maxNumberOfCells = 0;
    EXPECT_EQ(dish->FeedPercent(), 0.0f);
    EXPECT_EQ(dish->FilledPercentage(), 0.0f);
    EXPECT_EQ(dish->OptimalFeedPercentage(), 0.0f);
    EXPECT_GE(Warned("has a capacity of 0 to measure against"), 3u);
    // Clamping to a capacity of 0 would wipe out the dish's cells, so the update has to leave the
    // counts alone.
    dish->UpdateDishValues();
    EXPECT_EQ(dish->AliveCells(), 30) << "no capacity clamps nothing away";
    EXPECT_EQ(dish->DeadCells(), 10);

    // With 30 live, 10 dead and 20 feed: filled is 40 / 100, the optimal feed is 30 / 100 at a
    // cost of 1 feed a cell, and the live share is 30 / 40. Feed is 20 - 30 = -10 against need.
    upgrade->maxNumberOfCells = 100;
    EXPECT_FLOAT_EQ(dish->FeedPercent(), 0.2f);
    EXPECT_FLOAT_EQ(dish->FilledPercentage(), 0.4f);
    EXPECT_FLOAT_EQ(dish->OptimalFeedPercentage(), 0.3f);
    EXPECT_FLOAT_EQ(dish->PercentageOfAliveCells(), 0.75f);
    EXPECT_FLOAT_EQ(dish->PercentageOfDeadCells(), 0.25f);
    EXPECT_EQ(dish->OverUnderFeed(), -10.0f);
    EXPECT_FLOAT_EQ(dish->WellFedPercentage(), 20.0f / 30.0f);
    // No cells means a total of 0 and a need of 0, so these shares would be 0 / 0 without a guard.
    CultureDish* empty = MakeDish("Empty");
    EXPECT_EQ(empty->PercentageOfAliveCells(), 0.0f);
    EXPECT_EQ(empty->WellFedPercentage(), 0.0f);
}

// ---------------------------------------------------------------- adding, removing, moving

TEST_F(CultureDishTest, OnlyACleanDishTakesCellsAndNoMoreThanItHoldsNeverAsGrowth) {
    struct Row {
        bool clean;
        int alive, dead;
        bool withType;
        const char* refusal;
    };
    // The limit counts live and dead together: 60 + 40 fills the dish exactly, 60 + 41 is refused.
    // A negative count is refused even when the sum, -1 + 5, is positive.
    const Row rows[] = {
        {true, 100, 0, true, nullptr},
        {true, 60, 40, true, nullptr},
        {true, 60, 41, true, "Can not add Cells. Trying to add more cell that dish has capacity"},
        {true, -1, 5, true, "Can not add Cells. Trying to add negative cells"},
        {true, 10, 0, false, "Can not add Cells. Type of cell is invalid"},
        {false, 10, 0, true, "Can not add Cells. Dish wasn't clean"},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.alive) + "+" + std::to_string(r.dead));
        // The dish for the unclean row holds just 5 cells, so it is refused for not being clean,
        // not for lack of room.
        CultureDish* dish = r.clean ? MakeDish("Dish" + std::to_string(++n)) : MakeFilledDish("Full", 5, 0, 0);
        const float grown = Calls("GROW_CELLS");
        int numberChanges = 0;
        Engine::Subscription watch = dish->OnCellNumberChange().Add([&] { ++numberChanges; });
        console.clear();
        const bool added = dish->AddCells(r.alive, r.dead, r.withType ? stem : nullptr);
        EXPECT_EQ(added, r.refusal == nullptr);
        if (r.refusal) {
            // One warning and no change event: a refusal must not wake listeners that redraw or
            // save on a new count.
            EXPECT_EQ(Warned(r.refusal), 1u);
            EXPECT_EQ(numberChanges, 0);
            continue;
        }
        EXPECT_EQ(dish->AliveCells(), r.alive);
        EXPECT_EQ(dish->DeadCells(), r.dead);
        EXPECT_EQ(dish->CurrentCellType(), stem);
        EXPECT_GE(numberChanges, 1);
        EXPECT_EQ(Calls("GROW_CELLS"), grown) << "added cells did not grow";
    }
}

TEST_F(CultureDishTest, OnlyWholeCellsOfRealGrowthAreReported) {
    CultureDish* dish = MakeDish("Dish");
    ASSERT_TRUE(dish->AddCells(50, 0, stem));
    // Writes the fractional record directly, as a tick would. From 50 to 50.2 no whole cell has
    // been gained.
    dish->dishSimulationValues.numberOfAliveCells = 50.2f;
    dish->UpdateDishValues();
    EXPECT_EQ(Calls("GROW_CELLS"), 0.0f);
    // 51.7 is cut down to 51, not rounded to 52, so one cell of growth is reported.
    dish->dishSimulationValues.numberOfAliveCells = 51.7f;
    dish->UpdateDishValues();
    EXPECT_EQ(Calls("GROW_CELLS"), 1.0f);
    EXPECT_EQ(dish->AliveCells(), 51);
}

TEST_F(CultureDishTest, RemovingTakesAtMostWhatIsThereAndALastCellLeavesTheDishClean) {
    Testing::RecordingAnalytics analytics;
    CultureDish* dish = MakeFilledDish("Dish", 20, 12, 30);
    // Asking for 1000 dead cells takes the 12 there are and still succeeds. MoveCells, by
    // contrast, refuses to move more than the dish holds.
    EXPECT_TRUE(dish->RemoveCells(5, 1000));
    EXPECT_EQ(dish->AliveCells(), 15);
    EXPECT_EQ(dish->DeadCells(), 0);

    CultureDish* other = MakeFilledDish("Other", 10, 12, 30);
    EXPECT_TRUE(other->RemoveDeadCells_Percentage(0.0f, 0.5f));
    EXPECT_EQ(other->DeadCells(), 6);
    // A single event for both dishes: taking cells by number sends none of this kind, and taking
    // them by share sends the dead share, 0.5.
    EXPECT_EQ(analytics.Starting("CULTURE_DISH"), std::vector<std::string>{"CULTURE_DISH:DEAD_CELLS_REMOVED=0.5"});

    // Taking the live cells as well empties the dish, which must also drop the cell type, since a
    // dish with a type left over would not count as clean.
    EXPECT_TRUE(other->RemoveDeadCells_Percentage(1.0f, 1.0f));
    EXPECT_EQ(other->dishCellType, BaseCellDataEnum::CELL_NULL);
    EXPECT_EQ(other->CurrentCellType(), nullptr);
    EXPECT_TRUE(other->isDishCleaned());
}

TEST_F(CultureDishTest, SplittingMovesSharesIntoACleanDishAllOrNothing) {
    struct Row {
        float aliveShare, deadShare;
        bool moved;
        int cellsMoved, sourceAlive, sourceDead, targetAlive, targetDead;
    };
    // Shares are cut down to whole cells for live and dead separately. 0.25 of 60 and 0.5 of 10
    // move 15 + 5 = 20. In the last row 0.6 and 0.5 of a cell both become 0, so nothing moves and
    // the call reports failure.
    const Row rows[] = {
        {0.5f, 0.0f, true, 30, 30, 10, 30, 0},
        {0.25f, 0.5f, true, 20, 45, 5, 15, 5},
        {1.0f, 1.0f, true, 70, 0, 0, 60, 10},
        {0.0f, 0.0f, false, 0, 60, 10, 0, 0},
        {0.01f, 0.05f, false, 0, 60, 10, 0, 0},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.aliveShare) + " and " + std::to_string(r.deadShare));
        ++n;
        CultureDish* source = MakeFilledDish("Source" + std::to_string(n), 60, 10, 40);
        CultureDish* target = MakeDish("Target" + std::to_string(n));
        const float splits = Calls("SPLIT_CELLS");
        // Starts at a value no move can give, which shows that a refused move writes 0 here too.
        int cellsMoved = -1;
        EXPECT_EQ(source->MoveCells_Percent(target, r.aliveShare, r.deadShare, cellsMoved), r.moved);
        EXPECT_EQ(cellsMoved, r.cellsMoved);
        EXPECT_EQ(source->AliveCells(), r.sourceAlive);
        EXPECT_EQ(source->DeadCells(), r.sourceDead);
        EXPECT_EQ(target->AliveCells(), r.targetAlive);
        EXPECT_EQ(target->DeadCells(), r.targetDead);
        // One action for each successful split, however many cells it moves.
        EXPECT_EQ(Calls("SPLIT_CELLS"), splits + (r.moved ? 1.0f : 0.0f));
        if (r.moved) {
            EXPECT_EQ(target->CurrentCellType(), stem);
        }
        if (r.sourceAlive + r.sourceDead == 0) {
            EXPECT_TRUE(source->isDishCleaned());
        }
        // Holds for the emptied source as well, so a dish with feed left in it can still count as
        // clean.
        EXPECT_EQ(source->dishFeedQuantity, 40.0f) << "the feed stays behind";
    }
}

TEST_F(CultureDishTest, AMoveThatCannotLandChangesNeitherDish) {
    CultureDish* source = MakeFilledDish("Source", 60, 10, 40);
    CultureDish* busy = MakeFilledDish("Busy", 5, 0, 0);
    const float splits = Calls("SPLIT_CELLS");
    // The refusal comes from the target's own AddCells check, so the source may lose its cells
    // only once the target has accepted them.
    EXPECT_FALSE(source->MoveCells(busy, 10, 0));
    EXPECT_EQ(Warned("Can not add Cells. Dish wasn't clean"), 1u);
    // One more than the 60 live or the 10 dead cells is refused, not cut down to what is there.
    EXPECT_FALSE(source->MoveCells(MakeDish("Clean"), 61, 0));
    EXPECT_FALSE(source->MoveCells(MakeDish("Clean2"), 0, 11));
    EXPECT_FALSE(source->MoveCells(source, 10, 0));
    EXPECT_FALSE(source->MoveCells(nullptr, 10, 0));
    EXPECT_EQ(source->AliveCells(), 60);
    EXPECT_EQ(source->DeadCells(), 10);
    EXPECT_EQ(busy->AliveCells(), 5);
    EXPECT_EQ(Calls("SPLIT_CELLS"), splits);
}

TEST_F(CultureDishTest, CopyingAndClearingADish) {
    CultureDish* model = MakeFilledDish("Model", 33, 4, 21.0f, BaseCellDataEnum::CELL_Liver);
    // MakeDish unlocks by default, so a locked model shows that the copy carries the lock too.
    model->hasBeenUnlocked = false;
    CultureDish* dish = MakeDish("Dish");
    EXPECT_TRUE(dish->UpdateDish(model));
    EXPECT_EQ(dish->dishCellType, BaseCellDataEnum::CELL_Liver);
    EXPECT_EQ(dish->CurrentCellType(), BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Liver));
    EXPECT_EQ(dish->AliveCells(), 33);
    EXPECT_EQ(dish->DeadCells(), 4);
    EXPECT_EQ(dish->dishFeedQuantity, 21.0f);
    EXPECT_FALSE(dish->HasBeenUnlocked());
    EXPECT_FALSE(dish->UpdateDish(nullptr));
    EXPECT_EQ(Warned("Unable to update cell to a invalid cell type"), 1u);

    EXPECT_TRUE(dish->ClearDish());
    EXPECT_TRUE(dish->isDishCleaned());
    EXPECT_EQ(dish->dishFeedQuantity, 0.0f);
    ExpectRecord(dish->dishSimulationValues, {});
}

// ---------------------------------------------------------------- growth on the clock

TEST_F(CultureDishTest, InitJoinsTheClockOnceAndRestartsTheRecordFromTheWholeCounts) {
    MakeClock();
    CultureDish* dish = MakeFilledDish("Dish", 30, 2, 60);
    // Fractions that differ from the whole counts show which side wins: Init rebuilds the record
    // from the counts and the feed quantity, giving 30, 2 and 60.
    dish->dishSimulationValues = CultureDishSimulation(30.7f, 2.2f, 60.9f);
    EXPECT_TRUE(dish->Init());
    // A second Init must not join the clock again, or the tick below would be applied twice and
    // miss the expected record.
    EXPECT_TRUE(dish->Init());
    ExpectRecord(dish->dishSimulationValues, CultureDishSimulation(30, 2, 60.0f));

    const float happiness = Var("VAR_CELL_HAPPINESS")->Value();
    // Worked out before the tick, because the change depends on the record as it stands
    // beforehand.
    const CultureDishSimulation expected =
        dish->dishSimulationValues +
        CultureDishSimulation::CaculateTickChange(dish->dishSimulationValues, stem->FeedRequiredOverDay(), growth, 100,
                                                  0.01f, happiness, 0.0f);
    Tick(0.01f);
    ExpectRecord(dish->dishSimulationValues, expected);

    CultureDish* empty = MakeDish("Empty");
    // A type without cells is an inconsistent state that Init repairs.
    empty->dishCellType = BaseCellDataEnum::CELL_Stem;
    EXPECT_TRUE(empty->Init());
    EXPECT_EQ(empty->dishCellType, BaseCellDataEnum::CELL_NULL) << "no cells, no type";
}

TEST_F(CultureDishTest, LockedEmptyAndDifferentiatingDishesDoNotGrowOrSkip) {
    MakeClock();
    CultureDish* locked = MakeFilledDish("Locked", 30, 0, 60);
    locked->hasBeenUnlocked = false;
    CultureDish* unknown = MakeFilledDish("Unknown", 30, 0, 60, BaseCellDataEnum::CELL_Unknown);
    // The control: it shows that the tick and the skip really reached the dishes, so the other two
    // stood still because of their own state.
    CultureDish* growing = MakeFilledDish("Growing", 30, 0, 60);
    for (CultureDish* dish : {locked, unknown, growing}) dish->Init();
    Tick(0.05f);
    clock->onRestOfDaySkip.Raise(0.5f);
    for (CultureDish* dish : {locked, unknown}) {
        SCOPED_TRACE(dish->GetName());
        ExpectRecord(dish->dishSimulationValues, CultureDishSimulation(30, 0, 60.0f));
    }
    EXPECT_LT(growing->dishSimulationValues.feedLevel, 60.0f);
}

TEST_F(CultureDishTest, ASkipRunsAWholeTickForEachStepItHolds) {
    MakeClock();  // ticks 0.125 of a day apart
    const float happiness = Var("VAR_CELL_HAPPINESS")->Value();
    struct Row {
        float skipped;
        int ticks;
    };
    int n = 0;
    // Whole steps of 0.125 are counted and the remainder is dropped: 0.5 / 0.125 is 4, while 0.3 /
    // 0.125 is 2.4 and runs 2.
    for (const Row r : {Row{0.5f, 4}, Row{0.3f, 2}, Row{0.0f, 0}, Row{1.0f, 8}}) {
        SCOPED_TRACE(r.skipped);
        CultureDish* dish = MakeFilledDish("Dish" + std::to_string(++n), 30, 0, 45);
        dish->Init();
        CultureDishSimulation expected = dish->dishSimulationValues;
        for (int i = 0; i < r.ticks; ++i) {
            // Each step starts from the clamped result of the one before. A single change scaled
            // by the whole skip would differ, as the cells eat and grow along the way.
            expected = expected + CultureDishSimulation::CaculateTickChange(expected, 1.0f, growth, 100, 0.125f,
                                                                            happiness, 0.0f);
            CultureDishSimulation::Clamp(expected, 100, 100, 100);
        }
        int changes = 0;
        Engine::Subscription watch = dish->OnVariableChange().Add([&] { ++changes; });
        dish->OnDaySkip(r.skipped);
        ExpectRecord(dish->dishSimulationValues, expected);
        // Listeners hear once for the whole skip, whatever the number of steps, and once even for
        // a skip of 0.
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(CultureDishTest, NothingGrowsAtNight) {
    MakeClock();
    // The fixture's clock is stopped. A day of one second at normal speed lets it run through to
    // night in a few frames.
    clock->dayLengthInSeconds = 1.0f;
    clock->timeModifer = 1.0f;
    CultureDish* dish = MakeFilledDish("Dish", 30, 0, 60);
    dish->Init();
    CultureDishSimulation atDayEnd{};
    Engine::Subscription endOfDay = clock->onEndOfDay.Add([&] { atDayEnd = dish->dishSimulationValues; });
    // The frame limit turns a night that does not come into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 200 && !clock->IsNightTime(); ++frame) world.Step();
    ASSERT_TRUE(clock->IsNightTime());
    EXPECT_LT(atDayEnd.feedLevel, 60.0f) << "it ate through the day";
    ExpectRecord(dish->dishSimulationValues, atDayEnd);
    // Skipping when it is already night has no daytime left to grow through, so the record must
    // hold still.
    clock->SkipToEndOfDay();
    ExpectRecord(dish->dishSimulationValues, atDayEnd);
}

// ---------------------------------------------------------------- saving

TEST(CultureDishSaveTest, ASavedDishReadsBackFieldForFieldUnderItsOwnNames) {
    Testing::TestWorld tw;
    auto startSaving = [] {
        auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(
            Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        ASSERT_NE(manager, nullptr);
        manager->OnStart();
    };
    auto loadDish = [] { return Engine::Assets::Load<CultureDish>("Farm/Dishes/MainCultureDish"); };
    // The save manager is started before the dish is loaded, both here and after the restart, so
    // that loading can pick up saved values.
    startSaving();
    CultureDish* dish = loadDish();
    ASSERT_NE(dish, nullptr);
    // The numbers differ from field to field, so two swapped fields would show. The record's
    // fractions also show that it is saved itself and not rebuilt from the whole counts.
    dish->dishCellType = BaseCellDataEnum::CELL_Liver;
    dish->aliveCellsInDish = 41;
    dish->deadCellsInDish = 7;
    dish->dishFeedQuantity = 13.0f;
    dish->startingAliveCells = 3;
    dish->startingDeadCells = 2;
    dish->startingFeedLevel = 0.1f;
    dish->startingCellType = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Eye);
    dish->startingHasBeenUnlocked = false;
    dish->dishSimulationValues = CultureDishSimulation(41.37f, 7.001f, 13.9f);
    // Locking saves the dish at once.
    dish->HasBeenUnlocked(false);
    const Engine::Json saved = Engine::Fields::ToJsonValue(*dish);

    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    // Names and order are the save format. Renaming a field would leave its value in existing
    // saves unread.
    EXPECT_EQ(keys, (std::vector<std::string>{"needSaving", "constSave", "saveManager", "dishCellType",
                                              "aliveCellsInDish", "deadCellsInDish", "dishFeedQuantity",
                                              "hasBeenUnlocked", "startingAliveCells", "startingDeadCells",
                                              "startingFeedLevel", "startingCellType", "startingHasBeenUnlocked",
                                              "dishSimulationValues"}));
    std::vector<std::string> record;
    for (const auto& [key, value] : saved["dishSimulationValues"].items()) record.push_back(key);
    EXPECT_EQ(record, (std::vector<std::string>{"numberOfAliveCells", "numberOfDeadCells", "feedLevel"}));
    // The type is written as its number, so renumbering the enum would change what existing saves
    // mean.
    EXPECT_EQ(saved["dishCellType"], 3);

    tw.Restart();
    startSaving();
    CultureDish* again = loadDish();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Engine::Fields::ToJsonValue(*again), saved);
    // Exact equality: a float must survive the trip through JSON without losing a bit.
    EXPECT_EQ(again->dishSimulationValues.numberOfAliveCells, 41.37f);
    // Looked up again after the restart, as the saved reference must resolve to the asset of the
    // new run.
    EXPECT_EQ(again->startingCellType.Get(), BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Eye));
    EXPECT_FALSE(again->HasBeenUnlocked());
}

}  // namespace
}  // namespace FarmTests
