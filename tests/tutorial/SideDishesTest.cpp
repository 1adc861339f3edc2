// Side dishes and the split open through play: a growing dish opens a side dish and splitting, and
// a while later differentiation, with or without the lessons that teach them.
#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "gameui/drag/DishActionUI.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Farm::CultureDishSwapManager;
using Vornel::Farm::FarmManager;

class SideDishes : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(2);
        Testing::PassTheOpening();
        tw.StepSeconds(1.0);
        farm = FarmManager::instance.Get();
        ASSERT_NE(farm, nullptr);
        farm->displayCultureDish = farm->CultureDishes()[0];
    }
    void TearDown() override { Engine::Console::SetSink({}); }
    // The displayed dish made to hold that many live stem cells.
    void Grow(int cells) {
        Vornel::Farm::CultureDish* dish = farm->displayCultureDish.Get();
        dish->ClearDish();
        dish->AddCells(cells, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem));
    }

    Testing::TestWorld tw{};
    FarmManager* farm = nullptr;
};

TEST_F(SideDishes, ADishGrownPastTwentyFiveOpensASideDishAndTheSplit) {
    auto& screen = *CultureDishSwapManager::instance;
    EXPECT_EQ(farm->NumberOfUnlockedDishes(), 1);
    EXPECT_FALSE(screen.splitButton->IsUnlocked());
    Grow(25);
    EXPECT_EQ(farm->NumberOfUnlockedDishes(), 1) << "exactly 25 is not past it";
    Grow(26);
    EXPECT_EQ(farm->NumberOfUnlockedDishes(), 2);
    EXPECT_TRUE(screen.splitButton->IsUnlocked());

    // Half a day later, with 50 live cells on show, differentiation opens as well.
    Grow(60);
    Vornel::DaySimulator::instance->currentTime += 0.6f;
    Vornel::DaySimulator::instance->onUpdateTime.Raise();
    EXPECT_TRUE(screen.differentiationButton->IsUnlocked());
}

}  // namespace
