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
#include "presentation/gameui/drag/DishActionUI.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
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
        ASSERT_TRUE(FarmManager::Exist() && CultureDishSwapManager::Exist());
    }

    Engine::Color PixelAt(int x, int y) {
        Engine::PixelImage frame;
        EXPECT_TRUE(Engine::RenderSystem::Of(tw.World()).GetRenderer().ReadPixels(frame));
        return frame.GetPixel(x, y);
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
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "dish_1_growing_stem_cells.png"));
    auto* sw = CultureDishSwapManager::instance.Get();
    for (auto* b : {sw->feedButton.Get(), sw->splitButton.Get(), sw->freezeButton.Get(), sw->differentiationButton.Get()})
        std::cout << b->GetNode().GetName() << " unlocked " << b->IsUnlocked() << " inter " << b->Interactable() << " forced " << b->forcedUninteractable << " col " << b->image->color.r << "\n";
    EXPECT_TRUE(CultureDishSwapManager::instance->isOpen());
    for (const auto& line : console.lines)
        if (line.first >= Engine::ConsoleEntry::Warning) ADD_FAILURE() << "logged: " << line.second;
    EXPECT_EQ(reports.Problems(), 0u);
}

}  // namespace
