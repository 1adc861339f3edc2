/*
 * Checks how rects follow from anchors, pivot, offsets and screen size, and how screen points map
 * back into them. The numbers rest on a 1080 x 1920 reference, at which one canvas unit is one
 * pixel, the centre is (540, 960) and y runs up from the bottom-left. World corners count from the
 * bottom-left to the top-left and then the top-right. Step brings the canvas scale and world
 * places up to date, but several checks read a rect straight after a setter, because GetRect must
 * not wait for a Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <glm/gtc/quaternion.hpp>

#include "UiFixture.h"

namespace {

using Engine::RectTransform;
using UiTesting::UiTest;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
    // 0 scales by width, 1 by height, and a value between blends them as (w / 1080)^(1 - match) *
    // (h / 1920)^match.
    float match;
    // Expected screen pixels per canvas unit. A 1080 x 2340 screen gives 1 by width but 2340 /
    // 1920 = 1.21875 by height.
    float scale;
};
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class CanvasAtScreenSize : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasAtScreenSize, ScalesFromReferenceAndKeepsCornerAnchoredElements) {
    const ScreenCase& c = GetParam();
    SetScreen(c.width, c.height);
    auto* canvas = MakeCanvas();
    canvas->matchWidthOrHeight = c.match;
    // Top-right badge, 10 in from the right and 20 down from the top.
    auto& badge = MakeRect(canvas->GetNode(), "Badge", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
    // Between stretched anchors the x size is a difference from the parent's width: -40 with a
    // centred pivot leaves 20 free on each side.
    auto& bar = MakeRect(canvas->GetNode(), "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 60});
    Step();

    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    const float s = c.scale;
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const auto corners = badge.GetWorldCorners();
    ExpectNear(corners[2], {w - 10 * s, h - 20 * s});
    // The far corner adds the badge's own size to its margins: 10 + 100 = 110 across and 20 + 50 =
    // 70 down, both scaled.
    ExpectNear(corners[0], {w - 110 * s, h - 70 * s});

    // Stretched along the bottom: 20 in from each side, 30 up, 60 tall.
    const auto barCorners = bar.GetWorldCorners();
    ExpectNear(barCorners[0], {20 * s, 30 * s});
    ExpectNear(barCorners[2], {w - 20 * s, 90 * s});
    // GetRect answers in canvas units, so the screen's pixels are divided by the scale first: 720
    // at 2/3 is 1080, which leaves 1040 for the bar.
    EXPECT_NEAR(bar.GetRect().width, w / s - 40, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasAtScreenSize,
    ::testing::Values(ScreenCase{"Reference", 1080, 1920, 0.5f, 1.0f}, ScreenCase{"HalfSize", 540, 960, 0.5f, 0.5f},
                      ScreenCase{"TallPhoneMatchWidth", 1080, 2340, 0.0f, 1.0f},
                      ScreenCase{"TallPhoneMatchHeight", 1080, 2340, 1.0f, 2340.0f / 1920.0f},
                      // Geometric blend: sqrt(2 * 0.5).
                      ScreenCase{"LandscapeBlend", 2160, 960, 0.5f, 1.0f},
                      ScreenCase{"DesktopWindowMatchWidth", 720, 1280, 0.0f, 720.0f / 1080.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ChildRectFollowsParentAnchorsAndPivot) {
    auto* canvas = MakeCanvas();
    // A 400 x 300 panel with its pivot at its bottom-left, placed at the canvas centre.
    auto& panel = MakeRect(canvas->GetNode(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 300});
    // Stretched over the panel's height with 10 off each end, 50 wide, in the middle.
    auto& column = MakeRect(panel.GetNode(), "Column", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {50, -20});
    Step();

    const auto r = column.GetRect();
    EXPECT_FLOAT_EQ(r.width, 50);
    EXPECT_FLOAT_EQ(r.height, 280);
    const auto c = column.GetWorldCorners();
    // The panel's bottom-left lies at the canvas centre. The column is 50 wide round the panel's
    // middle at 200, so it runs from 175 to 225, and from 10 to 290 of the 300 height.
    ExpectNear(c[0], {540 + 175, 960 + 10});
    ExpectNear(c[2], {540 + 225, 960 + 290});

    // The parent grows: the stretched child grows with it, without a layout pass in between.
    panel.SetSizeDelta({400, 500});
    EXPECT_FLOAT_EQ(column.GetRect().height, 480);
}

TEST_F(UiTest, RectsRememberedInAPassFollowEveryChangeOfShapeAndTree) {
    auto* canvas = MakeCanvas();
    auto& panel = MakeRect(canvas->GetNode(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 300});
    auto& other = MakeRect(canvas->GetNode(), "Other", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 60});
    auto& column = MakeRect(panel.GetNode(), "Column", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {50, -20});
    Step();
    // What a layout pass or a frame's drawing sees while its rects are remembered.
    const RectTransform::SteadyScope steady;
    // This read gives the scope a rect to remember; the checks below would see 280 again if a
    // change failed to drop it.
    EXPECT_FLOAT_EQ(column.GetRect().height, 280);
    panel.SetSizeDelta({400, 500});
    EXPECT_FLOAT_EQ(column.GetRect().height, 480);
    panel.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    // The panel now spans the canvas height plus its own size, 1920 + 500 = 2420, and the column
    // stays 20 short of that.
    EXPECT_FLOAT_EQ(column.GetRect().height, 1920 + 500 - 20);
    column.GetNode().SetParent(&other.GetNode(), false);
    // Its anchors and size go along to the new parent, so 60 - 20 = 40.
    EXPECT_FLOAT_EQ(column.GetRect().height, 40);
    {
        // One opened inside another lets both forget.
        const RectTransform::SteadyScope inner;
        other.SetSizeDelta({100, 80});
        EXPECT_FLOAT_EQ(column.GetRect().height, 60);
    }
    // The inner scope has closed but the outer one is still open, so this change too must reach a
    // remembered rect: 100 - 20 = 80.
    other.SetSizeDelta({100, 100});
    EXPECT_FLOAT_EQ(column.GetRect().height, 80);
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* canvas = MakeCanvas();
    auto& box = MakeRect(canvas->GetNode(), "Box", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 200}, {50, 50});
    Step();
    auto& t = box.GetNode().GetTransform();
    // Moves by a difference, since local and anchored positions need not share an origin. Only the
    // step carries over: 100 + 5 and 200 - 7.
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(5, -7, 0));
    ExpectNear(box.AnchoredPosition(), {105, 193});

    // A later screen change keeps the moved place relative to its anchors.
    SetScreen(540, 960);
    Step();
    // Half the screen gives a scale of 0.5. Had the move been lost, the centre would be at (50,
    // 100).
    ExpectNear(CentreOf(box), {105 * 0.5f, 193 * 0.5f});
}

TEST_F(UiTest, OffsetsAndEdgeInsetsAgreeWithSizeAndPosition) {
    auto* canvas = MakeCanvas();
    // With the pivot off centre, turning offsets into a position has to weigh it in per axis. The
    // offsets below make the size (-40, -60) and the position (10 - 40 * 0.25, 20 - 60 * 0.75) =
    // (0, -25).
    auto& box = MakeRect(canvas->GetNode(), "Box", {0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0});
    box.SetOffsetMin({10, 20});
    box.SetOffsetMax({-30, -40});
    ExpectNear(box.OffsetMin(), {10, 20});
    ExpectNear(box.OffsetMax(), {-30, -40});
    EXPECT_FLOAT_EQ(box.GetRect().width, 1080 - 40);
    EXPECT_FLOAT_EQ(box.GetRect().height, 1920 - 60);

    // Counts down from the parent's top edge: the top lands at 1820 and the bottom 200 lower, at
    // 1620.
    box.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 200);
    Step();
    const auto c = box.GetWorldCorners();
    EXPECT_NEAR(c[1].y, 1920 - 100, 0.01f);
    EXPECT_NEAR(c[0].y, 1920 - 300, 0.01f);

    // Takes the final width, not a difference from the anchors. Stretched across a 1080-wide
    // parent, 500 needs a size delta of -580.
    box.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(box.GetRect().width, 500);
}

TEST_F(UiTest, ScreenPointsMapIntoRotatedAndScaledRects) {
    auto* canvas = MakeCanvas();
    // A 200 x 20 bar, turned a quarter left and doubled: it stands 400 tall and 40 wide.
    auto& bar = MakeBox(canvas->GetNode(), "Bar", {0, 0}, {200, 20});
    auto& t = bar.GetNode().GetTransform();
    t.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    t.SetLocalScale({2, 2, 1});
    Step();

    const glm::vec2 centre{540, 960};
    // On screen the bar reaches 20 to each side and 200 up and down. Unturned and unscaled it
    // would reach 100 and 10, and give the opposite answer at (0, 190) and (30, 0).
    EXPECT_TRUE(bar.ContainsScreenPoint(centre + glm::vec2(0, 190)));
    EXPECT_TRUE(bar.ContainsScreenPoint(centre + glm::vec2(15, 0)));
    EXPECT_FALSE(bar.ContainsScreenPoint(centre + glm::vec2(30, 0)));
    EXPECT_FALSE(bar.ContainsScreenPoint(centre + glm::vec2(0, 210)));

    glm::vec2 local;
    ASSERT_TRUE(bar.ScreenPointToLocalPoint(centre + glm::vec2(0, 100), local));
    // Undoing the quarter turn takes (0, 100) to (100, 0), and undoing the doubling gives (50, 0).
    ExpectNear(local, {50, 0});
}

}  // namespace
