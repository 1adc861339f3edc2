/*
 * Checks splitting a dish by drawing a line across it, first as plain geometry and then through
 * the whole action. The geometry finds where a segment crosses the dish's circle and turns that
 * chord into the share of the disc it cuts off. In the action, a drop that passes the checks
 * pauses the clock and creates a line drawer, and LineDrawn uses the finished stroke to move that
 * share of the live and dead cells to the empty side dish. A stroke that does not cut the dish
 * leads to a new drawer with the clock still paused, while a finished split or a cancel starts the
 * clock again.
 */
#include "lab/farm/actions/SplitDishUI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ActionFixture.h"
#include "support/ConsoleCapture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using FarmActionTests::ActionFixture;
using FarmTests::BaseCellDataEnum;
using ::LineDrawer;
using Vornel::Farm::SplitDishUI;

TEST(SplitGeometry, OnlyASegmentRunningAcrossTheWholeDishCutsItTwice) {
    struct Case {
        const char* what;
        glm::vec2 from, to;
        int crossings;
    };
    const glm::vec3 centre{0.0f};
    // The segment counts, not the endless line through it: the stroke that ends inside meets the
    // circle once and still gives 0. A line at distance 100 just touches the circle of radius 100
    // and gives 1. The segment without length has no direction to work with and must give 0 as
    // well.
    for (const Case c : {Case{"across", {-200, 0}, {200, 0}, 2}, Case{"inside", {-50, 0}, {50, 0}, 0},
                         Case{"ends inside", {-200, 0}, {50, 0}, 0}, Case{"misses", {-200, 150}, {200, 150}, 0},
                         Case{"grazes", {-200, 100}, {200, 100}, 1}, Case{"no length", {30, 30}, {30, 30}, 0}}) {
        SCOPED_TRACE(c.what);
        glm::vec2 a, b;
        EXPECT_EQ(SplitDishUI::FindLineCircleIntersections(centre, 100.0f, c.from, c.to, a, b), c.crossings);
    }
}

// The share cut off by a chord at distance d from the centre is (t - sin t) / 2 pi with t = 2 acos(d / r).
TEST(SplitGeometry, TheChordCutsOffItsShareOfTheDisc) {
    struct Case {
        float distance;
        float share;
    };
    // For distance 50 and radius 100, t = 2 acos(0.5) = 2.0944 and sin t = 0.8660, so the share is
    // (2.0944 - 0.8660) / 6.2832 = 0.1955. The share belongs to the smaller side, so it is at most
    // one half.
    for (const Case c : {Case{0.0f, 0.5f}, Case{1.0f, 0.4936f}, Case{50.0f, 0.1955f}, Case{99.0f, 0.0019f}}) {
        SCOPED_TRACE(c.distance);
        glm::vec2 a, b;
        // This is an ASSERT because both points are needed as the ends of the chord; without two
        // crossings the share below would mean nothing.
        ASSERT_EQ(SplitDishUI::FindLineCircleIntersections({0, 0, 0}, 100.0f, {-200, c.distance}, {200, c.distance}, a, b), 2);
        const float share = SplitDishUI::ChordShare({0, 0}, 100.0f, a, b);
        EXPECT_FALSE(std::isnan(share)) << "a chord through the centre is a flat triangle";
        EXPECT_NEAR(share, c.share, 0.002f);
    }
    Testing::ConsoleCapture console;
    // A radius of 0 would mean dividing by an area of 0. The result -1 lies outside the range of
    // real shares, so a caller can tell it apart from a cut of nothing.
    EXPECT_EQ(SplitDishUI::ChordShare({0, 0}, 0.0f, {0, 0}, {0, 0}), -1.0f) << "no disc, no share: never NaN";
    EXPECT_EQ(console.Count("The dish has no area to split"), 1u);
}

// Adds a running clock and a dish on a canvas to the action fixture. The dish's radius comes from
// two nodes, its centre and an edge node placed 100 units to the right of it.
class SplitTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        MakeClock()->timeModifer = 1.0f;
        Engine::Node* root = world.World().CreateNode("Canvas");
        Engine::RectTransform::Of(*root);
        canvas = root->AddComponent<Engine::Canvas>();
        Engine::Node* dish = root->AddChild("Dish");
        Engine::RectTransform::Of(*dish).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        Engine::Node* edge = dish->AddChild("Edge");
        Engine::RectTransform::Of(*edge).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {0, 0});
        split = MakeAction<SplitDishUI>();
        split->dishTransform = dish;
        split->dishEdgeTransform = edge;
        split->canvas = canvas;
        world.Step();
        // Read after the step, once the layout has given the dish its place; strokes are measured
        // from here.
        centre = glm::vec2(dish->GetTransform().Position());
    }

    // A stroke as the drawer would have seen it, in hundredths of the dish's radius from its centre.
    void Draw(glm::vec2 from, glm::vec2 to) {
        ASSERT_TRUE(split->lineDrawer);
        // Scaling by the real radius keeps the strokes valid whatever size the canvas gives the
        // dish: 150 always means one and a half radii.
        const float unit = split->DishRadius() / 100.0f;
        split->lineDrawer->startPosition = glm::vec3(centre + from * unit, 0.0f);
        split->lineDrawer->endPosition = glm::vec3(centre + to * unit, 0.0f);
        // Called directly in place of a pointer being dragged. The wait that follows gives the
        // split time to finish.
        split->LineDrawn();
        world.StepSeconds(1.5);
    }

    Engine::Canvas* canvas = nullptr;
    SplitDishUI* split = nullptr;
    glm::vec2 centre{0.0f};
};

TEST_F(SplitTest, DishesThatCannotBeSplitAreRefusedBeforeTheClockStops) {
    struct Case {
        const char* what;
        int alive, dead;
        BaseCellDataEnum type;
        bool sideFree;
        const char* popup;
    };
    // The dish with 1 live and 40 dead cells is refused too, so dead cells do not make up for too
    // few live ones. In the last row the only side dish holds 5 cells, which leaves no place for
    // the split-off part.
    for (const Case c : {Case{"empty", 0, 0, BaseCellDataEnum::CELL_NULL, true, "YOU CAN'T SPLIT AN EMPTY DISH."},
                         Case{"differentiating", 30, 0, BaseCellDataEnum::CELL_Unknown, true,
                              "YOU CAN'T SPLIT A DISH WHILST IT IS DIFFERENTIATING."},
                         Case{"one cell", 1, 40, BaseCellDataEnum::CELL_Stem, true, SplitDishUI::TOO_FEW_CELLS.c_str()},
                         Case{"nowhere to go", 30, 0, BaseCellDataEnum::CELL_Stem, false, SplitDishUI::NO_EMPTY_DISH.c_str()}}) {
        SCOPED_TRACE(c.what);
        main->ClearDish();
        if (c.alive + c.dead > 0) main->AddCells(c.alive, c.dead, Type(c.type));
        side->ClearDish();
        if (!c.sideFree) side->AddCells(5, 0, stem);
        split->OnDroppedOverDish();
        EXPECT_EQ(Popup(), c.popup);
        EXPECT_FALSE(clock->IsPaused());
        EXPECT_FALSE(split->lineDrawer);
        Confirm();
    }
}

TEST_F(SplitTest, ALineJustBesideTheCentreMovesJustUnderHalfOfEachCount) {
    main->ClearDish();
    main->AddCells(20, 10, stem);
    split->OnDroppedOverDish();
    EXPECT_TRUE(clock->IsPaused());
    Draw({-150.0f, 1.0f}, {150.0f, 1.0f});
    // The line at distance 1 cuts off a share of about 0.4936. Each count is rounded down by
    // itself: 20 gives 9.87, so 9 move, and 10 gives 4.94, so 4 move. Together they are the 13 in
    // the message.
    EXPECT_EQ(side->AliveCells(), 9);
    EXPECT_EQ(side->DeadCells(), 4);
    EXPECT_EQ(main->AliveCells(), 11);
    EXPECT_EQ(Popup(), "Moved 13 cells to a new dish");
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_FALSE(split->IsSplitting());
}

TEST_F(SplitTest, ALineThatMissesIsDrawnAgainAndOneThatMovesNothingSaysSo) {
    main->ClearDish();
    main->AddCells(9, 3, stem);
    split->OnDroppedOverDish();
    // The reference follows the drawer object itself, so it turns false once that drawer is
    // destroyed, even though split->lineDrawer already points to the next one.
    Engine::Ref<LineDrawer> first = split->lineDrawer;
    Draw({-50.0f, 0.0f}, {50.0f, 0.0f});
    EXPECT_FALSE(first) << "the stroke stayed inside: its drawer goes";
    ASSERT_TRUE(split->lineDrawer) << "and a fresh one waits";
    EXPECT_TRUE(clock->IsPaused());
    // A sliver: a tenth of 9 and of 3 is nothing.
    Draw({-150.0f, 99.0f}, {150.0f, 99.0f});
    // At distance 99 the share is about 0.0019, and 9 times that is 0.017, which rounds down to 0.
    // The line does cut the dish, so the attempt ends with a message instead of a new drawer.
    EXPECT_EQ(main->AliveCells(), 9);
    EXPECT_EQ(side->TotalNumberOfCells(), 0);
    EXPECT_EQ(Popup(), SplitDishUI::NOTHING_MOVED);
    EXPECT_FALSE(clock->IsPaused());
}

TEST_F(SplitTest, CancellingDropsTheStrokeAndStartsTheClockAgain) {
    Engine::Node* back = world.World().CreateNode("Back");
    split->cancelButton = back->AddComponent<Engine::Button>();
    world.Step();
    split->OnDroppedOverDish();
    Engine::Ref<LineDrawer> drawer = split->lineDrawer;
    ASSERT_TRUE(drawer);
    split->cancelButton->Press();
    world.Step();
    EXPECT_FALSE(drawer);
    EXPECT_FALSE(clock->IsPaused());
    // With no stroke in progress this press has nothing to end, and it must not touch the clock.
    split->cancelButton->Press();
    EXPECT_FALSE(clock->IsPaused()) << "the cancel is disarmed";
    split->OnDroppedOverDish();
    EXPECT_TRUE(split->lineDrawer) << "a later drop starts over";
}

TEST_F(SplitTest, ADishWithNoSizeIsNeverCutIntoNothing) {
    // With the edge at the centre the radius becomes 0.
    split->dishEdgeTransform = split->dishTransform;
    split->OnDroppedOverDish();
    // Draw can't be used here: it scales by the radius, so both ends would fall on the centre. The
    // stroke is set in plain units instead.
    split->lineDrawer->startPosition = glm::vec3(centre - glm::vec2(150.0f, 0.0f), 0.0f);
    split->lineDrawer->endPosition = glm::vec3(centre + glm::vec2(150.0f, 0.0f), 0.0f);
    split->LineDrawn();
    world.StepSeconds(1.5);
    EXPECT_EQ(main->AliveCells(), 40);
    EXPECT_TRUE(split->lineDrawer) << "nothing to cut: the player draws again";
}

}  // namespace
