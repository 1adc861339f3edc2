/*
 * Checks that UI lookups stay within the UI, and that the lists of root canvases and enabled
 * components keep up as the node tree changes. The first test fills the world with unrelated
 * nodes, builds a small canvas beside them, and compares the world's node-visit counter before and
 * after a raycast and some touches. The list test changes one thing at a time, so each expectation
 * rests on the state the previous step left. The last test taps an input field, types markup into
 * it, and reads the text and caret back after stepped frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

// Stands in for the lab: nodes the UI has no business visiting.
class Bystander : public Component {};

class UiLists : public UiTest {
protected:
    // Each bystander is two nodes with one component apiece, so 400 of them add 800 nodes and 800
    // components.
    static constexpr int kBystanders = 400;

    void AddBystanders() {
        for (int i = 0; i < kBystanders; ++i) {
            Node* node = World().CreateNode("Bystander" + std::to_string(i));
            node->AddComponent<Bystander>();
            node->AddChild("Part")->AddComponent<Bystander>();
        }
    }

    std::vector<Canvas*> Roots() { return Canvas::RootCanvases(World()); }
};

TEST_F(UiLists, AUiFrameAndARaycastWalkNoUnrelatedNodes) {
    AddBystanders();
    auto* canvas = MakeCanvas();
    auto& panel = MakeBox(canvas->GetNode(), "Panel", {0, 0}, {1000, 1000});
    panel.GetNode().AddComponent<Image>();
    for (int i = 0; i < 6; ++i) {
        auto* image = MakeImage(panel.GetNode(), "Button" + std::to_string(i), {-400.0f + 160.0f * i, 0}, {120, 120});
        image->GetNode().AddComponent<Button>();
        auto& label = MakeRect(image->GetNode(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        label.GetNode().AddComponent<Text>()->text = "Feed";
    }
    const glm::vec2 onButton{540.0f - 400.0f, 960.0f};
    Step();
    Down(onButton);

    // The counter is read after the layout frame and the press, so the raycast is measured by
    // itself. Equality means it adds no node visit at all.
    const std::uint64_t before = World().NodeVisits();
    std::vector<RaycastResult> hits;
    Events().RaycastUI(onButton, hits);
    EXPECT_EQ(World().NodeVisits(), before);
    ASSERT_FALSE(hits.empty());
    // The label stretches over its whole button as a child of it, so it is hit ahead of the
    // button's image and the panel.
    EXPECT_EQ(hits.front().GetNode()->GetName(), "Label");

    // A frame lays out and draws the canvas: its own nodes, a few times at most, none of the lab's.
    Move(onButton + glm::vec2(160, 0));
    Move(onButton + glm::vec2(320, 0));
    Up(onButton + glm::vec2(320, 0));
    // Three touches step three frames, and the limit is 3 x 3 x 20 = 180 visits. The canvas has 14
    // nodes (itself, the panel, six buttons, six labels), while a single walk over the 800
    // bystander nodes would already break the limit.
    EXPECT_LT(World().NodeVisits() - before, 3u * 3u * 20u);
}

TEST_F(UiLists, RootCanvasesAndGraphicsFollowTheTreeAsItChanges) {
    AddBystanders();
    auto* high = MakeCanvas("High", 3);
    auto* low = MakeCanvas("Low", 1);
    auto* onHigh = MakeImage(high->GetNode(), "OnHigh", {0, 0}, {100, 100});
    auto* onLow = MakeImage(low->GetNode(), "OnLow", {0, 0}, {100, 100});
    auto graphics = [&] {
        std::vector<std::string> names;
        for (Graphic* g : World().EnabledComponents<Graphic>()) names.push_back(g->GetNode().GetName());
        return names;
    };
    // Roots come sorted by sortingOrder, 1 before 3, although High was made first.
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{low, high}));
    EXPECT_EQ(graphics(), (std::vector<std::string>{"OnHigh", "OnLow"}));
    EXPECT_EQ(World().EnabledComponents<Canvas>().size(), 2u);

    // A canvas moved inside another is part of it; moved out, a root again.
    low->GetNode().SetParent(&high->GetNode());
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{high}));
    low->GetNode().SetParent(nullptr);
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{low, high}));

    // A plain field write with no call to announce it: the next query must already sort by the new
    // value, 9 after 3.
    low->sortingOrder = 9;
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{high, low}));

    high->GetNode().SetActive(false);
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{low}));
    EXPECT_EQ(graphics(), (std::vector<std::string>{"OnLow"}));
    high->GetNode().SetActive(true);
    // Reactivating puts OnHigh at the back, so the list follows the order of enabling, not the
    // place in the tree.
    EXPECT_EQ(graphics(), (std::vector<std::string>{"OnLow", "OnHigh"}));

    onLow->SetEnabled(false);
    EXPECT_EQ(graphics(), (std::vector<std::string>{"OnHigh"}));
    // The flush carries out the destroy, and onHigh must not be used after it. OnLow is still
    // disabled, so no graphic is left.
    World().Destroy(&onHigh->GetNode());
    World().FlushDestroys();
    EXPECT_TRUE(graphics().empty());
    World().Destroy(&high->GetNode());
    World().FlushDestroys();
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{low}));
    EXPECT_TRUE(World().EnabledComponents<Bystander>().size() == 2u * kBystanders);
}

TEST_F(UiLists, GetComponentsFillsTheCallersBuffer) {
    Node* node = World().CreateNode("n");
    auto* a = node->AddComponent<Bystander>();
    node->AddComponent<Button>();
    auto* b = node->AddComponent<Bystander>();
    // Four nulls go in and two pointers come out: the call replaces what the buffer held instead
    // of adding to it.
    std::vector<Bystander*> found{nullptr, nullptr, nullptr, nullptr};
    node->GetComponents(found);
    EXPECT_EQ(found, (std::vector<Bystander*>{a, b}));
    std::vector<IPointerClickHandler*> handlers;
    node->GetComponents(handlers);
    EXPECT_EQ(handlers.size(), 1u);
}

// Whatever the player types is shown as typed: tags stay text, and the caret is no character of it.
TEST_F(UiTest, InputFieldShowsTagsAsTypedWithItsCaretApart) {
    auto* canvas = MakeCanvas();
    auto* box = MakeImage(canvas->GetNode(), "Field", {0, 0}, {800, 100});
    auto& textRect = MakeRect(box->GetNode(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = textRect.GetNode().AddComponent<Text>();
    auto* field = box->GetNode().AddComponent<InputField>();
    field->textComponent = text;
    Step();
    Tap({540, 960});
    ASSERT_TRUE(field->IsFocused());
    const std::string typed = "<color=red>Zoë</color> <b>";
    Input::InjectText(typed);
    Step();

    EXPECT_EQ(field->GetText(), typed);
    EXPECT_EQ(text->text, typed);
    EXPECT_EQ(TextLayout::PlainText(text->text, text->richText), typed);
    Graphic* caret = field->Caret();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->IsActiveAndEnabled());
    // A press that lands on the caret must go through to the field beneath.
    EXPECT_FALSE(caret->raycastTarget);
    // At the end of the text, not its start.
    EXPECT_GT(CentreOf(caret->GetRectTransform()).x, CentreOf(textRect).x - 400.0f + 100.0f);

    // It blinks without touching the text, and goes when editing ends.
    world_.StepSeconds(0.6);
    EXPECT_FALSE(caret->IsActiveAndEnabled());
    EXPECT_EQ(text->text, typed);
    world_.PressKey(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(caret->IsActiveAndEnabled());
    EXPECT_EQ(text->text, typed);
}

}  // namespace
