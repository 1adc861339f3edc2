/*
 * Runs the farm on the game's real content instead of made-up assets. One test loads the farm's
 * data and checks that it is consistent, and the others load the lab scene, pass its opening and
 * let frames run, so that dishes grow through the real clock, farm and variables. Bounds on cell
 * counts are loose, since the tuning comes from data. The first two tests also fail on any warning
 * or error, whether reported by the engine or logged to the console.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/EnzymeUpgrade.h"
#include "lab/farm/FarmManager.h"
#include "lab/freezer/Freezer.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DaySimulator;
using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Farm::CultureDish;
using Vornel::Farm::FarmManager;

constexpr int kDayFrames = 18000;  // 300 s at 60 fps

class FarmLabTest : public ::testing::Test {
protected:
    void StepToEndOfDay() {
        bool ended = false;
        Engine::Subscription s = DaySimulator::instance->onEndOfDay.Add([&] { ended = true; });
        // The hundred extra frames allow for rounding in the clock, and the limit keeps a day that
        // does not end from hanging the run. The assertion leaves only this helper, not the test
        // that called it.
        for (int frame = 0; !ended && frame < kDayFrames + 100; ++frame) tw.Step();
        ASSERT_TRUE(ended);
    }

    // Both captures are declared before the world, so they are listening while it starts up and
    // outlive it when it shuts down.
    Testing::ConsoleCapture console{};
    Testing::ReportCapture reports{};
    Testing::TestWorld tw{};
};

TEST_F(FarmLabTest, TheFarmsContentLoadsWithoutAWord) {
    using namespace Vornel::Farm;
    const auto dishes = Engine::Assets::LoadAll<CultureDish>("Data/Farm/Dishes/");
    ASSERT_EQ(dishes.size(), 5u);
    int unlocked = 0;
    for (const CultureDish* dish : dishes) {
        SCOPED_TRACE(dish->GetName());
        EXPECT_TRUE(dish->needSaving);
        // The stored record has to match the stored counts and feed, or a dish would show one
        // state and simulate another.
        EXPECT_EQ(dish->dishSimulationValues.numberOfAliveCells, static_cast<float>(dish->aliveCellsInDish));
        EXPECT_EQ(dish->dishSimulationValues.feedLevel, dish->dishFeedQuantity);
        unlocked += dish->hasBeenUnlocked ? 1 : 0;
    }
    EXPECT_EQ(unlocked, 1) << "a new game has its main dish alone";
    const auto* upgrade = Engine::Assets::Load<CultureDishUpgrade>("Data/Farm/Upgrades/DishUpgrade_Standard");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_GT(upgrade->MaxNumberOfCells(), 0);
    const auto* enzyme = Engine::Assets::Load<EnzymeUpgrade>("Data/Farm/Upgrades/EnzymeUpgrade_Basic");
    ASSERT_NE(enzyme, nullptr);
    EXPECT_LE(enzyme->MinimumSuccessRate(), enzyme->MaximumSuccessRate());
    EXPECT_NE(Engine::Assets::Load<CultureDishDeathGrowthLevels>("Data/Farm/Settings/CultureDishGrowth"), nullptr);

    // ADD_FAILURE does not stop the test, so one run lists each offending line.
    for (const auto& entry : reports.entries)
        if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << "engine report: " << entry.text;
    for (const auto& [kind, line] : console.lines)
        if (kind != Engine::ConsoleEntry::Log) ADD_FAILURE() << "logged: " << line;
}

TEST_F(FarmLabTest, ANewLabHasItsDishesAndFreezerAndStemCellsGrowingInTheMainDish) {
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    ASSERT_TRUE(FarmManager::Exist());
    ASSERT_TRUE(Vornel::Shared::Freezer::Exist());
    tw.Step();
    Testing::PassTheOpening();
    // Fetched after the scene has loaded, because the instance belongs to the farm in that scene.
    const FarmManager& farm = *FarmManager::instance;
    ASSERT_EQ(farm.CultureDishes().size(), 5u);
    CultureDish* main = farm.CultureDishes()[0].Get();
    EXPECT_EQ(farm.displayCultureDish.Get(), main);
    EXPECT_EQ(farm.UnlockedDishes(), std::vector<CultureDish*>{main});
    EXPECT_EQ(main->dishCellType, BaseCellDataEnum::CELL_Stem);
    EXPECT_GT(main->AliveCells(), 0);
    EXPECT_GT(main->dishFeedQuantity, 0.0f);
    EXPECT_GT(Vornel::SharedVariablesManager::instance->Get("FEED_COUNT")->Value(), 0.0f) << "a stock of feed";
    EXPECT_EQ(Vornel::Shared::Freezer::instance->GetNumberOfCells(BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem)),
              0)
        << "stem cells discovered, none frozen";

    // Reads the fractional record, which shows eating and growth before they add up to a whole
    // cell. The 30 seconds below are a tenth of a 300 second day.
    const float feedAtStart = main->dishSimulationValues.feedLevel;
    tw.StepSeconds(30.0);
    EXPECT_LT(main->dishSimulationValues.feedLevel, feedAtStart) << "the cells eat on the clock's ticks";
    EXPECT_GT(main->dishSimulationValues.numberOfAliveCells, static_cast<float>(20)) << "and grow while fed";

    for (const auto& entry : reports.entries)
        if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << "engine report: " << entry.text;
    for (const auto& [kind, line] : console.lines)
        if (kind != Engine::ConsoleEntry::Log) ADD_FAILURE() << "logged: " << line;
}

TEST_F(FarmLabTest, InADayOfTheLabFedCellsGrowAndStarvedOnesDie) {
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step();
    Testing::PassTheOpening();
    FarmManager& farm = *FarmManager::instance;
    // A new game has one dish unlocked and a locked dish does not grow, so the second must be
    // opened before it can starve.
    farm.UnlockNewDish();
    CultureDish* fed = farm.CultureDishes()[0].Get();
    CultureDish* starved = farm.CultureDishes()[1].Get();
    BaseCellData* stem = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem);
    // The main dish starts with stem cells, and AddCells refuses a dish that is not clean.
    ASSERT_TRUE(fed->ClearDish());
    ASSERT_TRUE(fed->AddCells(30, 0, stem));
    // Forced, so the dish is filled whatever the stock holds and the stock is not charged.
    ASSERT_TRUE(fed->SetFeedLevel_Percentage(1.0f, true));
    ASSERT_TRUE(starved->AddCells(30, 0, stem));
    EXPECT_EQ(starved->dishFeedQuantity, 0.0f);

    StepToEndOfDay();
    // Both dishes start from 30 cells and differ in feed alone, so the gap between them at the end
    // of the day is the work of feeding.
    EXPECT_GT(fed->AliveCells(), 45) << "about a doubling in a day well fed";
    EXPECT_LT(fed->dishFeedQuantity, 100.0f);
    EXPECT_LT(starved->AliveCells(), 27);
    EXPECT_GT(starved->DeadCells(), 3);
    // Each count is rounded down on its own: a cell may be split between them.
    EXPECT_GE(starved->AliveCells() + starved->DeadCells(), 29) << "starving cells die, they don't vanish";
}

}  // namespace
