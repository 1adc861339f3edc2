// The culture-dish screen of a running lab, drawn in software at the reference size and written as
// PNGs for a person to look at. The checks only make sure each frame shows what it must.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/CultureDishScreen.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/farm/visuals/CultureDishCellVisualController.h"
#include "gameui/drag/DishActionUI.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"
#include "engine/input/Input.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Farm::CultureDishSwapManager;
using Vornel::Farm::FarmManager;

class DishScreenPictures : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(2);
        Testing::PassTheOpening();
        // A lab well into its career: every dish action is the player's.
        CultureDishSwapManager::instance->UnlockSplitting(true);
        CultureDishSwapManager::instance->UnlockDifferentiate(true);
        tw.StepSeconds(1.0);
        ASSERT_TRUE(FarmManager::Exist() && CultureDishSwapManager::Exist());
    }

    Testing::ConsoleCapture console{};
    Testing::ReportCapture reports{};
    Testing::TestWorld tw{};
};

TEST_F(DishScreenPictures, AGrowingStemCellDish) {
    FarmManager& farm = *FarmManager::instance;
    farm.UnlockNewDish();
    farm.UnlockNewDish();
    auto* main = farm.CultureDishes()[0].Get();
    ASSERT_TRUE(main->ClearDish());
    ASSERT_TRUE(main->AddCells(48, 9, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem)));
    ASSERT_TRUE(main->SetFeedLevel_Percentage(0.4f, true));
    ASSERT_TRUE(farm.CultureDishes()[1]->AddCells(30, 4, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Liver)));
    Vornel::SharedVariablesManager::instance->CellHappiness()->Value(0.7f);

    CultureDishSwapManager::instance->OpenCultureUI();
    tw.StepSeconds(3.0);
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "dish-pictures", "dish_1_growing_stem_cells.png"));
    EXPECT_GE(farm.dishVisuals->GetCurrentCellVisualCount(), 11) << "about a picture for every five cells";
    EXPECT_NEAR(farm.mainDishFeedImage->color.a, main->FeedPercent(), 0.01f) << "the medium shows the feed";
    EXPECT_TRUE(CultureDishSwapManager::instance->isOpen());
    for (const auto& line : console.lines)
        if (line.first >= Engine::ConsoleEntry::Warning) ADD_FAILURE() << "logged: " << line.second;
    EXPECT_EQ(reports.Problems(), 0u);
}

// Mid-stroke: the controls have gone, the hint is up and the line follows the finger.
TEST_F(DishScreenPictures, DrawingTheSplitLine) {
    FarmManager& farm = *FarmManager::instance;
    farm.UnlockNewDish();
    auto* main = farm.CultureDishes()[0].Get();
    ASSERT_TRUE(main->ClearDish());
    ASSERT_TRUE(main->AddCells(70, 6, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem)));
    ASSERT_TRUE(main->SetFeedLevel_Percentage(0.8f, true));
    CultureDishSwapManager::instance->OpenCultureUI();
    tw.StepSeconds(1.0);
    CultureDishSwapManager::instance->splitButton->OnDroppedOverDish();
    tw.StepSeconds(1.0);
    const glm::vec2 dish{540.0f + Vornel::Farm::CultureDishScreen::kDishX, 960.0f + Vornel::Farm::CultureDishScreen::kDishY};
    const glm::vec2 from = dish + glm::vec2(-360.0f, -150.0f), to = dish + glm::vec2(200.0f, 120.0f);
    tw.InjectTouch(0, Engine::TouchPhase::Began, Engine::Input::ToWindowPoint(from));
    tw.Step();
    for (int i = 1; i <= 10; ++i) {
        tw.InjectTouch(0, Engine::TouchPhase::Moved, Engine::Input::ToWindowPoint(from + (to - from) * (i / 10.0f)));
        tw.Step();
    }
    tw.StepSeconds(0.3);
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "dish-pictures", "dish_2_drawing_the_split.png"));
    EXPECT_TRUE(CultureDishSwapManager::instance->uIAnimatedOut);
    EXPECT_EQ(reports.Problems(), 0u);
}

// The freeze question over the greyed dish screen.
TEST_F(DishScreenPictures, AskedBeforeFreezing) {
    CultureDishSwapManager::instance->OpenCultureUI();
    tw.StepSeconds(1.0);
    CultureDishSwapManager::instance->freezeButton->OnDroppedOverDish();
    tw.StepSeconds(1.0);
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "dish-pictures", "dish_3_asked_before_freezing.png"));
    EXPECT_EQ(reports.Problems(), 0u);
}

// Feeding a dish that is already full of medium: the dish says it is full.
TEST_F(DishScreenPictures, FeedingAFullDish) {
    auto* main = FarmManager::instance->CultureDishes()[0].Get();
    ASSERT_TRUE(main->ClearDish());
    ASSERT_TRUE(main->AddCells(60, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem)));
    CultureDishSwapManager::instance->OpenCultureUI();
    tw.StepSeconds(1.0);
    // Topped up just now: the lab's next tick has not used any of it yet.
    ASSERT_TRUE(main->SetFeedLevel_Percentage(1.0f, true));
    CultureDishSwapManager::instance->feedButton->OnDroppedOverDish();
    tw.StepSeconds(1.0);
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "dish-pictures", "dish_4_feeding_a_full_dish.png"));
    EXPECT_EQ(reports.Problems(), 0u);
}

}  // namespace
