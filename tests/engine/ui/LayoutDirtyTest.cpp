/*
 * Checks when a canvas lays itself out again and when it leaves its layout alone. Build makes a
 * panel with three text rows placed by a vertical group, and beside it a free box with a stretched
 * child that no group touches. The tests note the canvas's running count of layouts, change
 * something, step some frames and compare. A second counter, a controller on the panel, tells a
 * layout that runs the groups from one that only moves rectangles. Counts mean something only once
 * the layout has come to rest, so Build ends by settling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

// A column of three rows under a vertical group that sizes them to their texts, inside a panel
// anchored to the canvas's top-left: a list as the menus build them.
class LayoutDirty : public UiTest {
public:
    // The cases below change the column through these.
    using UiTest::MakeBox;
    using UiTest::SetScreen;
    using UiTest::World;

    // Has to come first in a test, as the pointers below are null until then. The group sets both
    // sizes of a row, replacing the 10 by 10 it is made with; without forced expansion a row is as
    // high as its text instead of sharing the panel's 900 units.
    void Build() {
        canvas = MakeCanvas();
        panel = &MakeRect(canvas->GetNode(), "Panel", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 900});
        group = panel->GetNode().AddComponent<VerticalLayoutGroup>();
        group->childControlWidth = true;
        group->childControlHeight = true;
        group->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) {
            RectTransform& row = MakeBox(panel->GetNode(), "Row" + std::to_string(i), {0, 0}, {10, 10});
            Text* text = row.GetNode().AddComponent<Text>();
            text->fontSize = 40;
            text->text = "Row";
            rows.push_back(&row);
            texts.push_back(text);
        }
        free = &MakeBox(canvas->GetNode(), "Free", {0, 0}, {200, 200});
        // Anchored to all of the free box with no offsets, so it takes on each change of the box's
        // size.
        inner = &MakeRect(free->GetNode(), "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Settle();
    }
    // Until the layout has nothing left to do.
    void Settle() { Step(3); }
    // The top of a row below the panel's top.
    float TopOf(const RectTransform& row) const { return panel->GetWorldCorners()[1].y - row.GetWorldCorners()[1].y; }
    // Corner 1 is the top left and corner 2 the top right, in world space, so the canvas's scale
    // is in the result.
    float WidthOf(const RectTransform& rect) const { return rect.GetWorldCorners()[2].x - rect.GetWorldCorners()[1].x; }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    VerticalLayoutGroup* group = nullptr;
    // In the order they were made, top row first. Destroying or reordering a row leaves this list
    // as it is, so after the Destroying case only the later entries may be used.
    std::vector<RectTransform*> rows;
    std::vector<Text*> texts;
    // Not in any layout group: stretched child of a box.
    RectTransform* free = nullptr;
    RectTransform* inner = nullptr;
};

TEST_F(LayoutDirty, ACanvasWithNothingChangedDoesNotLayOutAgain) {
    Build();
    EXPECT_FALSE(canvas->IsLayoutDirty());
    const std::uint64_t before = canvas->LayoutsRun();
    // A finger moving over the canvas and frames going by change nothing of the layout.
    Down({100, 1800});
    Move({120, 1700});
    Up({120, 1700});
    Step(5);
    EXPECT_EQ(canvas->LayoutsRun(), before);
    // Moving a free rectangle's node (a tween) lays nothing out either, and stays where it went.
    free->GetTransform().SetLocalPosition(free->GetTransform().LocalPosition() + glm::vec3(30, 0, 0));
    // Read before any frame runs, so a layout that put the box back would show as a difference.
    const glm::vec2 moved = free->AnchoredPosition();
    Step(2);
    EXPECT_EQ(canvas->LayoutsRun(), before);
    EXPECT_EQ(free->AnchoredPosition(), moved);
}

// One kind of change for the parameterised test. Both functions get the fixture itself, so they
// reach only its public members. The name becomes part of the test's name and has to be unique and
// made of letters and digits.
struct DirtyCase {
    const char* name;
    std::function<void(LayoutDirty&)> change;
    // What the change shows once laid out.
    std::function<void(LayoutDirty&)> check;
};
// GoogleTest finds this by argument type and prints the case's name in its messages, not the bytes
// of the struct.
void PrintTo(const DirtyCase& c, std::ostream* out) { *out << c.name; }

class LayoutDirtyBy : public LayoutDirty, public ::testing::WithParamInterface<DirtyCase> {};

// One frame has to be enough for the change to show. For GroupSpacing, a row of about 47 units and
// a spacing of 20 put the second row's top about 67 below the panel's. For CanvasScale, a 1080 by
// 1920 screen over a 540 by 960 reference gives 2.
TEST_P(LayoutDirtyBy, TheChangeLaysTheCanvasOutAgainAtTheNextFrame) {
    Build();
    const std::uint64_t before = canvas->LayoutsRun();
    GetParam().change(*this);
    Step();
    EXPECT_GT(canvas->LayoutsRun(), before);
    GetParam().check(*this);
    // And then it rests again.
    Settle();
    const std::uint64_t settled = canvas->LayoutsRun();
    Step(2);
    EXPECT_EQ(canvas->LayoutsRun(), settled);
}

// Row heights are the text's line height (about 47 units at size 40), rows stacked with no spacing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LayoutDirtyBy,
    ::testing::Values(
        DirtyCase{"SizeDelta", [](LayoutDirty& t) { t.free->SetSizeDelta({300, 200}); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.WidthOf(*t.inner), t.WidthOf(*t.free)); }},
        DirtyCase{"Anchors",
                  [](LayoutDirty& t) {
                      // The child's size is its anchors' span alone, so half the span of a 200
                      // unit box gives 100.
                      t.inner->SetAnchors({0, 0}, {0.5f, 1});
                  },
                  [](LayoutDirty& t) { EXPECT_NEAR(t.WidthOf(*t.inner), t.WidthOf(*t.free) * 0.5f, 0.01f); }},
        DirtyCase{"Pivot",
                  [](LayoutDirty& t) { t.free->SetPivot({0, 0}); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.inner->GetWorldCorners()[0].x, t.free->GetWorldCorners()[0].x); }},
        DirtyCase{"Stretch", [](LayoutDirty& t) { t.panel->Stretch(0, 0, 0, 0); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.WidthOf(*t.rows[0]), t.WidthOf(*t.panel)); }},
        DirtyCase{"OffsetMax", [](LayoutDirty& t) { t.panel->SetOffsetMax(t.panel->OffsetMax() - glm::vec2(100, 0)); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.WidthOf(*t.rows[0]), 300); }},
        DirtyCase{"InsetFromEdge",
                  [](LayoutDirty& t) { t.panel->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 250); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.WidthOf(*t.rows[0]), 250); }},
        DirtyCase{"MovingARowTheGroupPlaces",
                  [](LayoutDirty& t) { t.rows[1]->SetAnchoredPosition(t.rows[1]->AnchoredPosition() + glm::vec2(0, 300)); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.TopOf(*t.rows[1]), t.TopOf(*t.rows[0]) + t.rows[0]->GetRect().height); }},
        DirtyCase{"SiblingOrder", [](LayoutDirty& t) { t.rows[2]->GetNode().SetAsFirstSibling(); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.TopOf(*t.rows[2]), 0); }},
        DirtyCase{"Deactivating", [](LayoutDirty& t) { t.rows[0]->GetNode().SetActive(false); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.TopOf(*t.rows[1]), 0); }},
        DirtyCase{"Destroying", [](LayoutDirty& t) { t.World().Destroy(&t.rows[0]->GetNode()); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.TopOf(*t.rows[1]), 0); }},
        DirtyCase{"Reparenting",
                  [](LayoutDirty& t) { t.rows[0]->GetNode().SetParent(&t.canvas->GetNode()); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.TopOf(*t.rows[1]), 0); }},
        DirtyCase{"ANewRow",
                  [](LayoutDirty& t) {
                      RectTransform& row = t.MakeBox(t.panel->GetNode(), "New", {0, 0}, {10, 10});
                      // First among the siblings and, below, first in the list, so rows[1] is the
                      // old top row, now expected right under the new one.
                      row.GetNode().SetAsFirstSibling();
                      row.GetNode().AddComponent<Text>()->text = "New";
                      t.rows.insert(t.rows.begin(), &row);
                  },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.TopOf(*t.rows[1]), t.rows[0]->GetRect().height); }},
        // The rows keep the sizes the group gave them.
        DirtyCase{"DisablingTheGroup", [](LayoutDirty& t) { t.group->SetEnabled(false); },
                  [](LayoutDirty& t) { EXPECT_GT(t.rows[0]->GetRect().height, 30); }},
        DirtyCase{"AFitterAdded",
                  [](LayoutDirty& t) {
                      // The panel shrinks from 900 to the sum of its rows, about 3 times 47 or
                      // 141, as the test sets neither spacing nor padding.
                      t.panel->GetNode().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
                  },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.panel->GetRect().height, 3 * t.rows[0]->GetRect().height); }},
        DirtyCase{"GroupSpacing", [](LayoutDirty& t) { t.group->spacing = 20; },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.TopOf(*t.rows[1]), t.rows[0]->GetRect().height + 20); }},
        DirtyCase{"ATextThatWraps",
                  [](LayoutDirty& t) { t.texts[0]->text = "a line far too long to fit in four hundred units of width"; },
                  [](LayoutDirty& t) { EXPECT_GT(t.rows[0]->GetRect().height, 1.5f * t.rows[1]->GetRect().height); }},
        DirtyCase{"AFontSize", [](LayoutDirty& t) { t.texts[1]->fontSize = 80; },
                  [](LayoutDirty& t) { EXPECT_GT(t.rows[1]->GetRect().height, 1.5f * t.rows[0]->GetRect().height); }},
        DirtyCase{"ScreenSize", [](LayoutDirty& t) { t.SetScreen(540, 1400); },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.canvas->GetNode().GetTransform().Position().y, 700); }},
        DirtyCase{"CanvasScale", [](LayoutDirty& t) { t.canvas->referenceResolution = {540, 960}; },
                  [](LayoutDirty& t) { EXPECT_FLOAT_EQ(t.canvas->ScaleFactor(), 2.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutDirty, ATextOutsideAnyLayoutChangesWithoutALayout) {
    Build();
    Text* label = inner->GetNode().AddComponent<Text>();
    label->text = "Day 1";
    Settle();
    // Taken after settling, so the label's own arrival is not counted.
    const std::uint64_t before = canvas->LayoutsRun();
    for (int day = 2; day < 6; ++day) {
        label->text = "Day " + std::to_string(day);
        Step();
    }
    EXPECT_EQ(canvas->LayoutsRun(), before);
}

TEST_F(LayoutDirty, AnotherCanvasKeepsItsLayoutWhenOneChanges) {
    Build();
    Canvas* other = MakeCanvas("Other", 2);
    MakeBox(other->GetNode(), "Box", {0, 0}, {100, 100});
    Settle();
    const std::uint64_t before = other->LayoutsRun();
    // One change that no group reads and one that a group does, both on the first canvas; only the
    // other's count is looked at.
    free->SetSizeDelta({250, 250});
    rows[0]->GetNode().SetActive(false);
    Step();
    EXPECT_EQ(other->LayoutsRun(), before);
}

// Counts the layout passes that reach the controllers.
class PassCounter : public Component, public ILayoutController {
public:
    // Only the horizontal call counts, so a pass that makes both calls is not counted twice.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

// Every corner of the rectangles below the free box, in world space.
std::vector<glm::vec3> CornersBelow(RectTransform& top) {
    std::vector<glm::vec3> out;
    // Goes down depth first, the top rectangle included. As the order depends on the tree alone,
    // two lists from an unchanged tree match index by index. It is a std::function because the
    // lambda calls itself.
    std::function<void(Node&)> walk = [&](Node& node) {
        if (auto* rect = node.GetComponent<RectTransform>())
            for (const glm::vec3& c : rect->GetWorldCorners()) out.push_back(c);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) walk(*node.GetChild(i));
    };
    walk(top.GetNode());
    return out;
}

TEST_F(LayoutDirty, AShapeNoLayoutReadsMovesWhatIsBelowItAsAWholePassWould) {
    Build();
    // Deeper than one level, with a pivot and offsets that make the parent's size count.
    RectTransform& leaf = MakeRect(inner->GetNode(), "Leaf", {0.25f, 0}, {1, 0.5f}, {0, 1}, {7, -3}, {-10, 4});
    MakeRect(leaf.GetNode(), "Dot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-5, -5}, {10, 10});
    PassCounter* counter = panel->GetNode().AddComponent<PassCounter>();
    Settle();
    const int passes = counter->passes;
    const std::uint64_t before = canvas->LayoutsRun();

    // A bar's fill: its anchors and size change every frame.
    for (int frame = 1; frame <= 3; ++frame) {
        // The box grows to 240, 280 and 320 units while the child's share goes 0.2, 0.4, 0.6, so
        // the child is 48, 112 and 192 wide.
        free->SetSizeDelta({200.0f + 40.0f * frame, 150.0f});
        inner->SetAnchors({0, 0}, {0.2f * frame, 1});
        Step();
    }
    // A layout did run, but the counter shows that it left the controllers out.
    EXPECT_GT(canvas->LayoutsRun(), before);
    EXPECT_EQ(counter->passes, passes) << "the group's layout did not need to run";
    const std::vector<glm::vec3> partial = CornersBelow(*free);

    canvas->MarkLayoutDirty();
    Step();
    // Shows that the controllers did run this time; otherwise the partial result would be compared
    // with itself.
    EXPECT_GT(counter->passes, passes);
    const std::vector<glm::vec3> whole = CornersBelow(*free);
    // Stops here on a mismatch, since the loop indexes both lists by the same count.
    ASSERT_EQ(partial.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FLOAT_EQ(partial[i].x, whole[i].x) << "corner " << i;
        EXPECT_FLOAT_EQ(partial[i].y, whole[i].y) << "corner " << i;
    }
}

TEST_F(LayoutDirty, AShapeALayoutReadsLaysTheWholeCanvasOut) {
    Build();
    PassCounter* counter = panel->GetNode().AddComponent<PassCounter>();
    Settle();
    // The row is the group's child, the panel carries the group: both are read by a layout.
    for (RectTransform* changed : {rows[0], panel}) {
        // Read anew for each rectangle, so the pass caused by the row does not count for the
        // panel.
        const int passes = counter->passes;
        changed->SetPivot({0.3f, 0.7f});
        Step();
        EXPECT_GT(counter->passes, passes) << changed->GetNode().GetName();
    }
}

TEST_F(LayoutDirty, ATintFollowsAGroupsInteractableWithoutATreeChange) {
    Build();
    CanvasGroup* lock = panel->GetNode().AddComponent<CanvasGroup>();
    // The row's text is the graphic it tints.
    Text* face = texts[0];
    Button* button = rows[0]->GetNode().AddComponent<Button>();
    // No fade, so one step is enough to reach the target colour.
    button->colors.fadeDuration = 0.0f;
    Step();
    EXPECT_EQ(face->TransitionTint(), button->colors.normalColor);
    // Only this flag changes: no node is added, moved or switched off, and the button is not
    // touched. It has to notice the lock in the group above it within one step.
    lock->interactable = false;
    Step();
    EXPECT_EQ(face->TransitionTint(), button->colors.disabledColor);
    lock->interactable = true;
    Step();
    EXPECT_EQ(face->TransitionTint(), button->colors.normalColor);
}

}  // namespace
