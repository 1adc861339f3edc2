/*
 * Shows a culture dish of known contents through a pool of twenty cell pictures and checks how
 * many appear, in which state, and what tapping one does to the dish. The fixture puts the dish,
 * its farm and the picture controller in one stepped world. A test sets the capacity on the farm's
 * upgrade and the happiness in a variable, then calls Show, which refills the dish and hands it to
 * the controller. The results are read back as counts by state, or as a picture found by state and
 * then tapped.
 */
#include "lab/farm/visuals/CultureDishCellVisualController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "lab/farm/FarmFixture.h"

namespace {

using FarmTests::CultureDish;
using Vornel::Farm::CellVisual;
using Vornel::Farm::CultureDishCellVisualController;
using State = CellVisual::CellState;

// A pool of twenty pictures over the displayed dish, as the dish screen has it.
class CellVisuals : public FarmTests::FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        // A fixed seed gives each run the same random numbers, so a failure can be repeated.
        Engine::Random::InitState(11);
        dish = MakeDish("Shown");
        MakeFarm({dish});
        Engine::Node* root = world.World().CreateNode("Cells");
        Engine::RectTransform::Of(*root);
        // The farm and the whole pool are put in place inside this setup callback, so the
        // controller has both before the first world step runs.
        controller = root->AddComponentWith<CultureDishCellVisualController>([&](CultureDishCellVisualController& c) {
            c.farmManager = farm;
            for (int i = 0; i < 20; ++i) {
                Engine::Node* node = root->AddChild("Cell" + std::to_string(i));
                Engine::RectTransform::Of(*node);
                node->AddComponent<Engine::CanvasGroup>();
                auto* body = node->AddComponent<Engine::Image>();
                c.currentCells.emplace_back(node->AddComponentWith<CellVisual>([&](CellVisual& v) { v.mainUIImage = body; }));
            }
        });
        world.Step();
        Happiness(1.0f);
    }

    // Refills the dish from empty, so nothing carries over from an earlier call. The feed level is
    // written after the cells are added and UpdateDishValues runs before ChangeDish, so the
    // controller is handed the final numbers. With 0 and 0 the dish just stays cleared.
    void Show(int alive, int dead, float feed) {
        dish->ClearDish();
        if (alive + dead > 0) dish->AddCells(alive, dead, stem);
        dish->dishSimulationValues.feedLevel = feed;
        dish->UpdateDishValues();
        controller->ChangeDish(dish);
    }
    static void Happiness(float value) { Var("VAR_CELL_HAPPINESS")->Value(value); }
    int Count(State s) const { return controller->GetCellStateCount(s); }
    // Returns null when no picture matches. A picture must be active as well as in the state, so
    // one that is not on display is passed over.
    CellVisual* FirstInState(State s) const {
        for (const auto& c : controller->currentCells)
            if (c && c->GetNode().IsActiveSelf() && c->CurrentCellState() == s) return c.Get();
        return nullptr;
    }
    void Tap(CellVisual& cell) {
        Engine::PointerEventData data;
        cell.OnPointerDown(data);
    }

    CultureDish* dish = nullptr;
    CultureDishCellVisualController* controller = nullptr;
};

// Twenty pictures stand for a full dish, so 50 cells of 100 show 10. The live share of those is
// rounded, and the rest are dead. Feed then splits the live ones, and happiness splits the fed
// ones: 40 live cells make 8 pictures, feed 20 leaves 4 of them hungry, and happiness 0.5 makes
// the other 4 two happy and two unhappy.
TEST_F(CellVisuals, PicturesFollowTheFillTheDeadShareTheFeedAndTheHappiness) {
    struct Case {
        int capacity, alive, dead;
        float feed, happiness;
        int pictures, happy, unhappy, hungry, deadShown;
    };
    const Case cases[] = {
        {100, 25, 25, 25.0f, 1.0f, 10, 5, 0, 0, 5},
        {100, 1, 0, 1.0f, 1.0f, 1, 1, 0, 0, 0},   // 0.2 rounds to 0, but a dish with cells shows one
        {100, 15, 10, 15.0f, 1.0f, 5, 3, 0, 0, 2},
        {100, 5, 45, 5.0f, 1.0f, 10, 1, 0, 0, 9},
        {40, 5, 15, 5.0f, 1.0f, 10, 2, 0, 0, 8},  // 2.5 alive rounds to the even 2
        {100, 40, 0, 0.0f, 1.0f, 8, 0, 0, 8, 0},  // no feed: every live one hungry
        {100, 40, 0, 40.0f, 0.0f, 8, 0, 8, 0, 0}, // no happiness: every fed one glum
        {100, 40, 0, 20.0f, 0.5f, 8, 2, 2, 4, 0},
        {100, 0, 0, 0.0f, 1.0f, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.capacity << " " << c.alive << "/" << c.dead << " feed " << c.feed);
        // Capacity and happiness go in before Show, because the dish is measured against both when
        // it is displayed.
        upgrade->maxNumberOfCells = c.capacity;
        Happiness(c.happiness);
        Show(c.alive, c.dead, c.feed);
        EXPECT_EQ(controller->GetCurrentCellVisualCount(), c.pictures);
        EXPECT_EQ(Count(State::Happy), c.happy);
        EXPECT_EQ(Count(State::UnHappy), c.unhappy);
        EXPECT_EQ(Count(State::Hungry), c.hungry);
        EXPECT_EQ(Count(State::Dead), c.deadShown);
    }
}

TEST_F(CellVisuals, TheDishsChangesAreFollowedAndGoneDeadCellsFadeAway) {
    Show(25, 25, 25.0f);
    // Only the dish is touched here. The controller hears of it by itself and drops from 10
    // pictures to 5, as 25 of 100 cells are left.
    dish->RemoveCells(0, 25);
    EXPECT_EQ(Count(State::Dead), 0) << "the dead pictures left the display";
    EXPECT_EQ(controller->GetCurrentCellVisualCount(), 5);
    // The count falls at once but the dead pictures need time to fade, so the pool is looked at a
    // second later.
    world.StepSeconds(1.0);
    int shown = 0;
    for (const auto& c : controller->unusedCells) shown += c->GetNode().IsActiveSelf() && c->CurrentCellState() == State::Dead;
    EXPECT_EQ(shown, 0) << "and faded out into the pool";
    dish->dishSimulationValues.numberOfAliveCells = 50.0f;
    // The field was written directly, so this call is what carries the change to the display: 50
    // of 100 cells is 10 of 20 pictures.
    dish->UpdateDishValues();
    EXPECT_EQ(controller->GetCurrentCellVisualCount(), 10);
}

// One picture is worth the capacity divided by twenty: 100 gives 5 and 60 gives 3. A capacity of
// 50 gives 2.5, for which 3 cells are taken, unlike the live pictures above, where 2.5 went to the
// even 2.
TEST_F(CellVisuals, TappingADeadPictureTakesOnePicturesWorthOfDeadCells) {
    struct Case {
        int capacity;
        int removed;
    };
    for (const Case c : {Case{100, 5}, Case{60, 3}, Case{50, 3}}) {
        SCOPED_TRACE(c.capacity);
        upgrade->maxNumberOfCells = c.capacity;
        Show(c.capacity / 4, c.capacity / 4, 0.0f);
        const int alive = dish->AliveCells();
        const int dead = dish->DeadCells();
        CellVisual* picture = FirstInState(State::Dead);
        ASSERT_NE(picture, nullptr);
        Tap(*picture);
        EXPECT_EQ(dish->DeadCells(), dead - c.removed);
        EXPECT_EQ(dish->AliveCells(), alive) << "never a live one";
        EXPECT_TRUE(picture->IsDying());
        const int after = dish->DeadCells();
        Tap(*picture);
        EXPECT_EQ(dish->DeadCells(), after) << "a picture on its way out takes nothing more";
    }
}

// Three cells of 100 are 0.6 of a picture, which rounds to one. That last picture has to take
// whatever dead cells remain, or the display would be empty while the dish was not.
TEST_F(CellVisuals, TheLastPictureClearsTheDeadCellsButKeepsTheLiveOnes) {
    Show(0, 3, 0.0f);
    ASSERT_EQ(controller->GetCurrentCellVisualCount(), 1);
    Tap(*FirstInState(State::Dead));
    EXPECT_TRUE(dish->isDishCleaned()) << "the only picture of a dead dish empties it";

    // Four cells are 0.8 of a picture, so again one. The live share of it is 0.25, which rounds to
    // none, and the single picture is dead although a live cell is present.
    Show(1, 3, 1.0f);
    ASSERT_EQ(controller->GetCurrentCellVisualCount(), 1);
    ASSERT_EQ(Count(State::Dead), 1) << "a quarter alive rounds to no live picture";
    Tap(*FirstInState(State::Dead));
    EXPECT_EQ(dish->DeadCells(), 0);
    EXPECT_EQ(dish->AliveCells(), 1) << "the live cell was not a dead picture's to take";
}

TEST_F(CellVisuals, WithoutACapacityNothingIsCountedAndNothingBreaks) {
    Show(10, 10, 0.0f);
    // The capacity goes after the dish was shown, so the controller has to cope with a zero
    // divisor in a dish that still holds 20 cells.
    upgrade->maxNumberOfCells = 0;
    EXPECT_EQ(controller->CellCount(), 0);
    controller->UpdateVisuals();
    EXPECT_EQ(controller->GetCurrentCellVisualCount(), 1) << "a dish with cells still shows one";
    EXPECT_GE(Warned("no dish capacity to measure against"), 1u);
    // Now the picture limit is zero as well. A dead picture may or may not be on display, so it is
    // tapped only if found; either way the ten live cells must stay.
    controller->maxNumberOfCellsDisplayedAtOnce = 0;
    if (CellVisual* dead = FirstInState(State::Dead)) Tap(*dead);
    EXPECT_EQ(dish->AliveCells(), 10);
}

TEST_F(CellVisuals, DeadPicturesTurnGreyOverTwoSeconds) {
    Show(20, 0, 20.0f);
    CellVisual* cell = FirstInState(State::Happy);
    ASSERT_NE(cell, nullptr);
    cell->UpdateCellVisual(State::Dead);
    world.StepSeconds(1.0);
    EXPECT_NEAR(cell->GreyscaleAmount(), 0.5f, 0.05f);
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(cell->GreyscaleAmount(), 1.0f);
}

}  // namespace
