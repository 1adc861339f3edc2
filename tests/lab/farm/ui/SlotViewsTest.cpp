/*
 * Checks how a dish's numbers turn into what the player sees, first in a side slot and then in the
 * main-dish panel. The fixture builds one dish, a farm around it and a slot wired to pictures and
 * thresholds. Fill then gives the dish a known state and refreshes the slot, and the tests read
 * the pictures. The main panel is not refreshed by Fill, so its test calls the farm's update
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "lab/farm/FarmFixture.h"
#include "lab/farm/ui/CurrentCultureDishUI.h"
#include "lab/farm/ui/SideCultureDishUI.h"
#include "presentation/widgets/LerpToSlider.h"

namespace {

using FarmTests::BaseCellData;
using FarmTests::BaseCellDataEnum;
using FarmTests::CultureDish;
using Vornel::Farm::SideCultureDishUI;
using Vornel::Farm::SideDishCellFillingUI;

// One dish's slot with its fill pictures and warning mark, on the thresholds the lab uses.
class SlotViews : public FarmTests::FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        dish = MakeDish("Side");
        MakeFarm({dish});
        Engine::Node* node = world.World().CreateNode("Slot");
        dead = node->AddChild("Dead")->AddComponent<Engine::Image>();
        alive = node->AddChild("Alive")->AddComponent<Engine::Image>();
        warning = node->AddChild("Warning")->AddComponent<Engine::Image>();
        // Made before the view, which is handed a pointer to it.
        auto* filling = node->AddComponentWith<SideDishCellFillingUI>([&](SideDishCellFillingUI& f) {
            f.deadCellImage = dead;
            f.aliveCellImage = alive;
        });
        view = node->AddComponentWith<SideCultureDishUI>([&](SideCultureDishUI& v) {
            v.fillingCellUI = filling;
            v.warningImage = warning;
            v.cultureDishUpgrade = upgrade;
            v.deadCellPercentBeforeWarning = Threshold("Dead", 0.2f);
            v.dishCapacityBeforeWarning = Threshold("Full", 0.9f);
            v.feedLeftBeforeWarning = Threshold("Feed", 0.1f);
        });
        world.Step();
        ASSERT_TRUE(view->Init(dish, farm));
    }
    static FarmTests::FloatVariable* Threshold(const char* name, float value) {
        auto* v = Engine::Assets::Create<FarmTests::FloatVariable>(name);
        v->Value(value);
        return v;
    }
    // Puts the dish in an exact state. The order matters: cells and feed first, then the dish's
    // derived values, then the view that shows them.
    void Fill(int aliveCells, int deadCells, float feed, BaseCellDataEnum type = BaseCellDataEnum::CELL_Stem) {
        // Without this the cells of an earlier call would be added to the new ones.
        dish->ClearDish();
        if (aliveCells + deadCells > 0) dish->AddCells(aliveCells, deadCells, BaseCellData::GetByEnum(type));
        // Written straight into the simulation values, so no feeding rule or stock has a say in
        // the amount.
        dish->dishSimulationValues.feedLevel = feed;
        dish->UpdateDishValues();
        view->UpdateUI();
    }

    CultureDish* dish = nullptr;
    SideCultureDishUI* view = nullptr;
    Engine::Image* dead = nullptr;
    Engine::Image* alive = nullptr;
    Engine::Image* warning = nullptr;
};

TEST_F(SlotViews, TheWarningShowsForATooDeadTooFullOrTooHungryDish) {
    struct Case {
        const char* what;
        int alive, dead;
        float feed;
        bool unlocked, warned;
    };
    // The dead share must be above its threshold, not at it: 10 of 40 is 0.25 and warns at 0.2,
    // while 8 of 40 is exactly 0.2 and does not. The locked dish is both too dead and too hungry
    // yet stays quiet, and a dish with no cells is not called hungry at zero feed.
    for (const Case c : {Case{"a quarter dead", 30, 10, 50.0f, true, true}, Case{"a fifth dead exactly", 32, 8, 50.0f, true, false},
                         Case{"nearly full", 95, 0, 50.0f, true, true}, Case{"hungry", 40, 0, 5.0f, true, true},
                         Case{"locked", 30, 10, 5.0f, false, false}, Case{"clean", 0, 0, 0.0f, true, false}}) {
        SCOPED_TRACE(c.what);
        dish->hasBeenUnlocked = c.unlocked;
        Fill(c.alive, c.dead, c.feed);
        EXPECT_EQ(warning->IsEnabled(), c.warned);
    }
    // With 40 live cells and half the feed nothing else could raise the mark, so only the missing
    // capacity is tried here.
    view->cultureDishUpgrade = nullptr;
    Fill(40, 0, 50.0f);
    EXPECT_FALSE(warning->IsEnabled()) << "without a capacity the fill is not measured";
}

TEST_F(SlotViews, TheFillShowsTheDeadAndTheLiveShareInTheCellsColour) {
    Fill(30, 10, 50.0f, BaseCellDataEnum::CELL_Liver);
    // The dead picture is filled to the total, 40 cells of a capacity of 100, and the live one to
    // 30 of 100. The 0.1 between them is the dead share.
    EXPECT_FLOAT_EQ(dead->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(alive->FillAmount(), 0.3f);
    EXPECT_EQ(alive->color, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Liver)->BaseColorOfCell());
    // An empty dish must bring both pictures back to zero rather than keep the last fill.
    Fill(0, 0, 0.0f);
    EXPECT_FLOAT_EQ(dead->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(alive->FillAmount(), 0.0f);
    EXPECT_FALSE(view->Init(nullptr, farm));
    EXPECT_EQ(Logged("Tried to Init a Side Dish without giving it a culture dish", Engine::ConsoleEntry::Log), 1u);
}

// The main-dish panel: bars glide to the dish's shares, the type and its icon, and the medium's tint.
TEST_F(SlotViews, TheMainDishPanelFollowsTheDisplayedDish) {
    // Each bar gets its own slider on the same node, the one the checks read from.
    auto bar = [&](const char* name) {
        Engine::Node* node = world.World().CreateNode(name);
        auto* slider = node->AddComponent<Engine::Slider>();
        return node->AddComponentWith<Qev::UI::LerpToSlider>([&](Qev::UI::LerpToSlider& l) { l.slider = slider; });
    };
    farm->aliveSlider = bar("Alive");
    farm->feedSlider = bar("Feed");
    farm->capacitySlider = bar("Capacity");
    farm->cellTypeText = world.World().CreateNode("Type")->AddComponent<Engine::Text>();
    farm->cellTypeImageOfMainDish = world.World().CreateNode("Icon")->AddComponent<Engine::Image>();
    farm->mainDishFeedImage = world.World().CreateNode("Medium")->AddComponent<Engine::Image>();
    farm->mainDishParticles = world.World().CreateNode("Bubbles")->AddComponent<Engine::UIParticleSystem>();
    world.Step();
    Fill(30, 10, 25.0f, BaseCellDataEnum::CELL_Liver);
    farm->UpdateMainDishStatsUI(dish);
    // The bars glide, so they are read only after a second has passed.
    world.StepSeconds(1.0);
    // The live share is taken of the cells present, 30 of 40, while the capacity bar below
    // measures all 40 against 100.
    EXPECT_FLOAT_EQ(farm->aliveSlider->slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(farm->feedSlider->slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(farm->capacitySlider->slider->Value(), 0.4f);
    EXPECT_EQ(farm->cellTypeText->text, "Liver");
    EXPECT_EQ(farm->cellTypeImageOfMainDish->sprite.Get(), BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Liver)->CellSprite());
    EXPECT_FLOAT_EQ(farm->mainDishFeedImage->color.a, 0.25f);
    EXPECT_TRUE(farm->mainDishParticles->GetNode().IsActiveSelf());
    Fill(0, 0, 0.0f);
    // No time is stepped after this call, so the text, icon and bubbles must change at once,
    // unlike the bars.
    farm->UpdateMainDishStatsUI(dish);
    EXPECT_EQ(farm->cellTypeText->text, "Empty");
    EXPECT_FALSE(farm->cellTypeImageOfMainDish->GetNode().IsActiveSelf());
    EXPECT_FALSE(farm->mainDishParticles->GetNode().IsActiveSelf());
}

}  // namespace
