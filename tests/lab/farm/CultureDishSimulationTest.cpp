/*
 * Pins the numbers of the dish simulation, whose record holds live cells, dead cells and feed as
 * floats. One static method works out the change over a single tick, which the caller adds to the
 * record, and a separate clamp applies the limits. Another runs to the end of the day, checks its
 * input first and gives no result, with a console report, when it refuses. The fixture supplies a
 * test world and a growth tuning, and some tests switch parts of that tuning off to isolate one
 * effect.
 */
#include "lab/farm/CultureDishSimulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data/Assets.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::CultureDishDeathGrowthLevels;
using Vornel::Farm::CultureDishSimulation;

class CultureDishSimulationTest : public ::testing::Test {
protected:
    // Members are built in order of declaration, so the world exists before the tuning asset is
    // created. GoogleTest makes a new fixture for each test, which gives each its own run of this
    // set-up.
    Testing::TestWorld world{};
    CultureDishDeathGrowthLevels* levels = Engine::Assets::Create<CultureDishDeathGrowthLevels>("Growth");
};

// The default tuning, capacity 100, a cost of 1 feed a cell a day, a tick of 0.01 of a day.
TEST_F(CultureDishSimulationTest, TickChangeFollowsFeedCapacityAndHappiness) {
    // Rates are per day, so a tick of 0.01 takes a hundredth of them: 50 cells at a cost of 1 eat
    // 50 feed a day, 0.5 a tick.
    struct Row {
        float alive, dead, feed, happiness;
        float dAlive, dDead, dFeed;
        const char* what;
    };
    // In the full-dish rows deaths and regrowth are netted into one change: 40 die and 25 return,
    // so 15 a day or 0.15 a tick. With 90 live cells 64 die and 26 stay, which leaves 24 of the 50
    // feed spare and 74 of the 100 places free. 50 * 24 / 74 is about 16.2 cells back, a net loss
    // of about 47.8 a day.
    const Row rows[] = {
        {50, 0, 20, 0.5f, -0.075f, 0.075f, -0.5f, "underfed: starving"},
        {50, 0, 80, 0.5f, 0.3f, 0.0f, -0.5f, "fed: growing"},
        {50, 0, 80, 1.0f, 0.6f, 0.0f, -0.5f, "happy cells grow twice as fast"},
        {50, 0, 80, 0.0f, 0.0f, 0.0f, -0.5f, "unhappy cells do not grow"},
        {50, 0, 20, 1.0f, 0.0f, 0.0f, -0.5f, "happy cells do not starve"},
        {50, 0, 20, 0.0f, -0.15f, 0.15f, -0.5f, "unhappy cells starve twice as fast"},
        {40, 60, 50, 0.5f, -0.15f, 0.15f, -0.4f, "full dish: 40 die, 25 grow back"},
        {90, 10, 50, 0.5f, -(64.0f - 50.0f * 24.0f / 74.0f) * 0.01f, (64.0f - 50.0f * 24.0f / 74.0f) * 0.01f, -0.9f,
         "full dish: 64 die, the rest feeds"},
        {0, 30, 60, 0.5f, 0.0f, 0.0f, 0.0f, "no live cells: nothing changes, not even the feed"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const CultureDishSimulation change = CultureDishSimulation::CaculateTickChange(
            CultureDishSimulation(r.alive, r.dead, r.feed), 1.0f, levels, 100, 0.01f, r.happiness, 0.0f);
        // Starving moves cells from live to dead, so the two changes cancel out, while growth
        // leaves the dead count alone. The tolerance absorbs float rounding of the scaled rates.
        EXPECT_NEAR(change.numberOfAliveCells, r.dAlive, 1e-6f);
        EXPECT_NEAR(change.numberOfDeadCells, r.dDead, 1e-6f);
        EXPECT_NEAR(change.feedLevel, r.dFeed, 1e-6f);
    }
}

TEST_F(CultureDishSimulationTest, SwitchedOffGrowthOrDeathLeavesTheCountsAndStillEats) {
    // With feed 80 these 50 cells would gain 0.3 in the tick. The switch stops the gain but not
    // the eating.
    levels->enableGrowth = false;
    CultureDishSimulation change =
        CultureDishSimulation::CaculateTickChange({50.0f, 0.0f, 80.0f}, 1.0f, levels, 100, 0.01f, 0.5f, 0.0f);
    EXPECT_EQ(change.numberOfAliveCells, 0.0f);
    EXPECT_FLOAT_EQ(change.feedLevel, -0.5f);

    // Feed 20 is short for 50 cells, so this input would otherwise kill 0.075 of a cell.
    levels->enableDeath = false;
    change = CultureDishSimulation::CaculateTickChange({50.0f, 0.0f, 20.0f}, 1.0f, levels, 100, 0.01f, 0.5f, 0.0f);
    EXPECT_EQ(change.numberOfAliveCells, 0.0f);
    EXPECT_EQ(change.numberOfDeadCells, 0.0f);
}

TEST_F(CultureDishSimulationTest, NoRoomLeftOrNoCapacityGivesNoChangeNeverNaN) {
    Testing::ConsoleCapture reports;
    // A full dish loses cells while this is on, which would hide the case under test: spare feed
    // of 0 over free room of 0, a 0/0 that must come out as 0.
    levels->enableDeathAtCapacity = false;
    // Every place taken by live cells, the dish full of feed: nothing to grow into.
    EXPECT_EQ(CultureDishSimulation::CalculateCellFeedGrowthOrDeath(*levels, 100.0f, 100.0f, 100), 0.0f);
    const CultureDishSimulation full =
        CultureDishSimulation::CaculateTickChange({100.0f, 0.0f, 100.0f}, 1.0f, levels, 100, 0.01f, 0.5f, 0.0f);
    EXPECT_EQ(full.numberOfAliveCells, 0.0f);
    EXPECT_FLOAT_EQ(full.feedLevel, -1.0f);

    // Without capacity the whole change is zero, feed included, although 20 live cells would
    // normally eat 0.2 in this tick.
    const CultureDishSimulation none =
        CultureDishSimulation::CaculateTickChange({20.0f, 0.0f, 10.0f}, 1.0f, levels, 0, 0.01f, 0.5f, 0.0f);
    EXPECT_EQ(none.numberOfAliveCells, 0.0f);
    EXPECT_EQ(none.numberOfDeadCells, 0.0f);
    EXPECT_EQ(none.feedLevel, 0.0f);
    EXPECT_TRUE(reports.Has("capacity 0")) << "a dish of no capacity is reported";
}

TEST_F(CultureDishSimulationTest, AdditionSubtractionAndClamp) {
    // Arithmetic works field by field and does not clamp: 3 - 4 leaves a feed of -1, as a change
    // must be able to hold negative values.
    CultureDishSimulation sum = CultureDishSimulation(1.5f, 2.0f, 3.0f) + CultureDishSimulation(0.5f, -1.0f, -4.0f);
    EXPECT_EQ(sum.numberOfAliveCells, 2.0f);
    EXPECT_EQ(sum.numberOfDeadCells, 1.0f);
    EXPECT_EQ(sum.feedLevel, -1.0f);
    CultureDishSimulation difference = CultureDishSimulation(1, 2, 3.0f) - CultureDishSimulation(1, 1, 1.0f);
    EXPECT_EQ(difference.numberOfDeadCells, 1.0f);
    EXPECT_EQ(difference.feedLevel, 2.0f);

    CultureDishSimulation wild(140.0f, -3.0f, 55.0f);
    // Clamp edits the record in place, with a lower limit of 0 and a separate upper limit for live
    // cells, dead cells and feed.
    CultureDishSimulation::Clamp(wild, 100, 100, 50);
    EXPECT_EQ(wild.numberOfAliveCells, 100.0f);
    EXPECT_EQ(wild.numberOfDeadCells, 0.0f);
    EXPECT_EQ(wild.feedLevel, 50.0f);
}

TEST_F(CultureDishSimulationTest, WholeDayRefusesBadInputByName) {
    const CultureDishSimulation start(20.0f, 0.0f, 50.0f);
    struct Row {
        const CultureDishSimulation* values;
        float cost;
        bool withLevels;
        int capacity;
        float time, step, productivity;
        const char* reason;
    };
    const CultureDishSimulation negativeFeed(20.0f, 0.0f, -1.0f);
    const CultureDishSimulation tooMany(80.0f, 30.0f, 10.0f);
    // Each row breaks one input and keeps the others valid, so the reported reason can only come
    // from that input. In tooMany neither count passes 100 alone, but 80 + 30 = 110 does. Time and
    // step are fractions of a day.
    const Row rows[] = {
        {nullptr, 1, true, 100, 0, 0.1f, 0, "No starting Values"},
        {&negativeFeed, 1, true, 100, 0, 0.1f, 0, "Negative starting feed"},
        {&start, 0, true, 100, 0, 0.1f, 0, "Cost to feed can't be zero"},
        {&start, 1, false, 100, 0, 0.1f, 0, "no cell growth levels"},
        {&start, 1, true, 100, 1.5f, 0.1f, 0, "Current time is invalid"},
        {&start, 1, true, 0, 0, 0.1f, 0, "Zero Dish Capacity"},
        {&tooMany, 1, true, 100, 0, 0.1f, 0, "Invalid number of cells already in dish"},
        {&start, 1, true, 100, 0, 0.1f, 2.0f, "Invalid lab production values"},
        {&start, 1, true, 100, 0, 0.0f, 0, "Can't have time steps equal than 0"},
        {&start, 1, true, 100, 0, 1.01f, 0, "Can't have time steps greater 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        // A new capture for each row keeps the reports of earlier rows out of the count.
        Testing::ConsoleCapture reports;
        EXPECT_FALSE(CultureDishSimulation::CalculateEndOfDay(r.values, r.cost, r.withLevels ? levels : nullptr,
                                                              r.capacity, r.time, r.step, r.productivity));
        EXPECT_EQ(reports.Count(std::string("Can't Calculate culture dish at the end of the day. ") + r.reason), 1u);
    }
    EXPECT_TRUE(CultureDishSimulation::ValidateSimulationVariables(&start, 1.0f, levels, 100, 0.0f, 1.0f, 0.0f))
        << "a step of exactly a day is allowed";
}

TEST_F(CultureDishSimulationTest, WholeDayGivesWholeCountsWithinTheDish) {
    const CultureDishSimulation dead(0, 12, 40.0f);
    const auto fed = CultureDishSimulation::CalculateEndOfDay(&dead, 1.0f, levels, 100, 0.0f, 0.01f, 0.0f);
    ASSERT_TRUE(fed);
    EXPECT_EQ(fed->numberOfAliveCells, 0.0f) << "no live cells: the dead and the feed stay";
    EXPECT_EQ(fed->numberOfDeadCells, 12.0f);
    EXPECT_EQ(fed->feedLevel, 40.0f);

    // Starts halfway through the day, so about half a day of ticks is left to run.
    const CultureDishSimulation start(30.0f, 0.0f, 90.0f);
    const auto day = CultureDishSimulation::CalculateEndOfDay(&start, 1.0f, levels, 100, 0.5f, 0.01f, 0.0f);
    ASSERT_TRUE(day);
    // Counts come back without a fraction, so truncating them changes nothing. The feed may keep
    // its fraction.
    EXPECT_EQ(day->numberOfAliveCells, std::trunc(day->numberOfAliveCells));
    EXPECT_EQ(day->numberOfDeadCells, std::trunc(day->numberOfDeadCells));
    EXPECT_GE(day->numberOfAliveCells, 0.0f);
    EXPECT_GE(day->numberOfDeadCells, 0.0f);
    EXPECT_LE(day->numberOfAliveCells + day->numberOfDeadCells, 100.0f);
    EXPECT_LT(day->feedLevel, 90.0f);
}

}  // namespace
