/*
 * Checks where layout groups and a size fitter place and size the children of a panel, against
 * offsets worked out by hand. A test makes a panel pinned to the top-left of a fresh canvas, gives
 * it a group and children, then calls Step so that layout has run before a rect is read. Places
 * are read back through TopLeftIn, which measures right and down from the panel's own corner. The
 * grid test runs once per row of a table, while the others spell out their numbers in place.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

class LayoutTest : public UiTest {
protected:
    // A panel whose top-left corner sits at the canvas's top-left, so offsets from it read directly.
    RectTransform& MakePanel(glm::vec2 size) {
        canvas = MakeCanvas();
        return MakeRect(canvas->GetNode(), "Panel", {0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
    }
    // Names start again at Child0 on each call, so a second batch repeats them; reach children by
    // the returned pointers, not by name.
    std::vector<RectTransform*> AddChildren(RectTransform& panel, int count, glm::vec2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i) out.push_back(&MakeBox(panel.GetNode(), "Child" + std::to_string(i), {0, 0}, size));
        return out;
    }
    // Offset of a child's top-left corner from the panel's top-left, x right and y down.
    static glm::vec2 TopLeftIn(const RectTransform& panel, const RectTransform& child) {
        // Corner 1 is the top-left. World y runs up, so the panel's y minus the child's gives a
        // distance downwards. The result equals canvas units only at a canvas scale of 1.
        const auto p = panel.GetWorldCorners()[1];
        const auto c = child.GetWorldCorners()[1];
        return {c.x - p.x, p.y - c.y};
    }
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    auto& panel = MakePanel({300, 500});
    auto* group = panel.GetNode().AddComponent<VerticalLayoutGroup>();
    // The first two are the side paddings, the last two top and bottom. 300 - 10 - 10 leaves 280,
    // and a 100-wide child centred in that starts at 10 + 90 = 100.
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childAlignment = ChildAlignment::UpperCenter;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    auto children = AddChildren(panel, 3, {100, 50});
    children[1]->GetNode().SetActive(false);
    Step();

    // The inactive child takes no room.
    EXPECT_FLOAT_EQ(TopLeftIn(panel, *children[0]).x, 100);
    EXPECT_FLOAT_EQ(TopLeftIn(panel, *children[0]).y, 20);
    // The third child follows the first directly: 20 + 50 + 5 = 75. With a slot kept for the
    // inactive one it would be at 130.
    EXPECT_FLOAT_EQ(TopLeftIn(panel, *children[2]).y, 75);
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 20 + 50 + 5 + 50 + 20);
}

TEST_F(LayoutTest, HorizontalGroupSharesWidthWhenControllingAndExpanding) {
    auto& panel = MakePanel({320, 200});
    auto* group = panel.GetNode().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    group->childAlignment = ChildAlignment::MiddleLeft;
    auto children = AddChildren(panel, 3, {40, 60});
    Step();

    // Two gaps take 20 of the 320, leaving 300 to share, so a child is 100 wide instead of its own
    // 40 and starts 110 after the one before. Vertically, (200 - 60) / 2 = 70.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(children[i]->GetRect().width, 100) << i;
        EXPECT_FLOAT_EQ(TopLeftIn(panel, *children[i]).x, 110.0f * i) << i;
        // Height is the child's own, centred.
        EXPECT_FLOAT_EQ(TopLeftIn(panel, *children[i]).y, 70) << i;
    }
}

struct GridCase {
    // Also the suffix of the test's name, so it must be unique in the table and hold only letters
    // and digits.
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    int child;
    // With RowByRow, child 3 sits in the second column and second row: 100 + 10 = 110 across and
    // 80 + 20 = 100 down. With ColumnByColumn, three cells fill the first column, so the same
    // child heads the second one at (110, 0).
    glm::vec2 topLeft;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GridCase.
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class GridPlacement : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridPlacement, PlacesCellsFromTheStartCorner) {
    const GridCase& c = GetParam();
    auto& panel = MakePanel({400, 400});
    auto* grid = panel.GetNode().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    // The 400-wide panel has room for three columns (3 * 100 + 2 * 10 = 320), so the two that the
    // expected places assume must be fixed.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    auto children = AddChildren(panel, 5, {10, 10});
    Step();

    EXPECT_FLOAT_EQ(children[c.child]->GetRect().width, 100);
    const glm::vec2 at = TopLeftIn(panel, *children[c.child]);
    EXPECT_FLOAT_EQ(at.x, c.topLeft.x);
    EXPECT_FLOAT_EQ(at.y, c.topLeft.y);
}

// Five cells in two columns make three rows: 210 wide, 280 tall, from the panel's top-left.
INSTANTIATE_TEST_SUITE_P(
    Corners, GridPlacement,
    ::testing::Values(GridCase{"FirstCell", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 0, {0, 0}},
                      GridCase{"RowByRow", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 3, {110, 100}},
                      GridCase{"LastRow", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 4, {0, 200}},
                      GridCase{"FromLowerRight", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::StartAxis::Horizontal, 0, {110, 200}},
                      GridCase{"ColumnByColumn", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical, 3, {110, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ContentSizeFitterGrowsWithTheList) {
    // Starts 10 tall, too short for the list, so the heights checked below can only come from the
    // fitter.
    auto& content = MakePanel({300, 10});
    auto* group = content.GetNode().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {0, 0, 5, 5};
    group->childForceExpandHeight = false;
    auto* fitter = content.GetNode().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddChildren(content, 4, {100, 50});
    Step();
    EXPECT_FLOAT_EQ(content.GetRect().height, 5 + 4 * 50 + 3 * 10 + 5);

    // No Step follows: forcing the canvases has to be enough to lay out again, taking the height
    // from 240 to 300.
    AddChildren(content, 1, {100, 50});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(content.GetRect().height, 5 + 5 * 50 + 4 * 10 + 5);
}

TEST_F(LayoutTest, WrappedTextHeightFollowsTheWidthTheGroupGives) {
    auto& panel = MakePanel({200, 1000});
    auto* group = panel.GetNode().AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    // The group must replace this 10 x 10 size. Text wrapped at 10 units would be far taller than
    // at 200, so the width has to be settled before the height is worked out.
    auto& label = MakeBox(panel.GetNode(), "Label", {0, 0}, {10, 10});
    auto* text = label.GetNode().AddComponent<Text>();
    text->fontSize = 30;
    text->text = "a long line of words that cannot fit in two hundred units";
    Step();

    EXPECT_FLOAT_EQ(label.GetRect().width, 200);
    // Several lines tall, and as tall as the text asks at that width.
    EXPECT_GT(label.GetRect().height, 3 * 30.0f);
    EXPECT_FLOAT_EQ(label.GetRect().height, text->PreferredHeight());
    // On one line the text is wider than the panel, so the height above does come from wrapping.
    EXPECT_GT(text->PreferredWidth(), 200);
}

}  // namespace
