/*
 * Drives sliders, scroll views, toggles and input fields as a player would, with injected touches,
 * typed text and keys, and checks both the widget's state and the events it sends. The slider and
 * scroll fixtures build their widget in SetUp and step one frame, so that it is laid out before
 * the first touch. Each touch helper steps a frame of its own, so a drag is spread over several
 * frames. Canvas units equal pixels here, with the canvas centre at (540, 960), which is how the
 * expected numbers are worked out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

// Records each value the slider reports in changes, so tests can check which calls notify as well
// as where the slider ends up.
class SliderTest : public UiTest {
protected:
    // A 1000-wide slider across the middle of the screen, 0..10, with fill and handle.
    void SetUp() override {
        auto* canvas = MakeCanvas();
        auto* background = MakeImage(canvas->GetNode(), "Slider", {0, 0}, {1000, 40});
        slider = background->GetNode().AddComponent<Slider>();
        auto& fillArea = MakeRect(background->GetNode(), "FillArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The fill starts with both x anchors at 0. The slider widens it by moving the right
        // anchor, so a value of 2.5 out of 10 puts that anchor at 0.25.
        auto& fill = MakeRect(fillArea.GetNode(), "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill.GetNode().AddComponent<Image>();
        auto& handleArea = MakeRect(background->GetNode(), "HandleArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& handle = MakeRect(handleArea.GetNode(), "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0});
        handle.GetNode().AddComponent<Image>();
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        slider->SetMaxValue(10);
        // Keep hands the subscription to the slider, so the listener outlasts this function. It is
        // added after SetMaxValue, which leaves the setup out of the record.
        slider->Keep(slider->onValueChanged.Add([this](float v) { changes.push_back(v); }));
        Step();
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
    // The slider runs from x 40 to 1040 on screen.
    Down({290, 960});
    // (290 - 40) / 1000 of the range 0 to 10 is 2.5.
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-4f);
    EXPECT_NEAR(slider->fillRect->AnchorMax().x, 0.25f, 1e-5f);
    EXPECT_NEAR(CentreOf(*slider->handleRect).x, 290, 0.01f);
    Move({690, 1000});
    // The finger is now above the 40-tall bar and past its end. The drag still holds the slider,
    // and the value is clamped to 10.
    Move({2000, 1000});
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    Up({2000, 1000});
    // One event for each change of value: the release at the same point adds none.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 6.5f, 10.0f}));
}

TEST_F(SliderTest, WholeNumbersRoundAndUnchangedValuesStayQuiet) {
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    slider->SetValue(2.6f);
    slider->SetValueWithoutNotify(7);
    slider->SetValue(-5);
    // 3.4 rounds to 3 and is reported. 2.6 also rounds to 3, so nothing changed. 7 is set
    // silently, and -5 is clamped to 0, which differs from 7 and is reported.
    EXPECT_EQ(changes, (std::vector<float>{3.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJumpIt) {
    slider->SetValue(5);
    changes.clear();
    // 10 right of the handle's centre at 540.
    Down({550, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    Move({650, 960});
    // The grab offset of 10 is kept: a finger at 650 puts the handle's centre at 640, and (640 -
    // 40) / 100 = 6.
    EXPECT_NEAR(slider->Value(), 6.0f, 1e-4f);
}

// Inertia is off by default here, so the content's position depends on the drag alone and can be
// checked exactly.
class ScrollTest : public UiTest {
protected:
    // A 400-tall viewport in the middle with a vertical list of 10 rows of 100.
    void SetUp() override {
        auto* canvas = MakeCanvas();
        auto* view = MakeImage(canvas->GetNode(), "View", {0, 0}, {400, 400});
        view->GetNode().AddComponent<RectMask2D>();
        scroll = view->GetNode().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        // Anchored and pivoted at the top edge, the content has y 0 when its top is in view, and y
        // grows as it scrolls up. The range is 1000 - 400 = 600.
        content = &MakeRect(view->GetNode(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        // Rows are placed from the content's centre: row 0 at 450, row 9 at -450, each 90 tall
        // with a gap of 10.
        for (int i = 0; i < 10; ++i) MakeImage(content->GetNode(), "Row" + std::to_string(i), {0, 450 - 100.0f * i}, {380, 90});
        scroll->content = content;
        Step();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DragScrollsAndStopsAtTheEnds) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    // Dragging down at the top end would pull the content off: it stays.
    Drag({540, 960}, {540, 800});
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);

    // Up by 200 in four moves: the content follows from where the drag began, the first move.
    Drag({540, 900}, {540, 1100});
    // The moves go to 950, 1000, 1050 and 1100, so the distance counted is 1100 - 950 = 150, not
    // 200.
    EXPECT_NEAR(content->AnchoredPosition().y, 150.0f, 1e-3f);

    // Far up stops at the bottom end: 600 of the 1000 can be hidden above.
    Drag({540, 800}, {540, 1900});
    EXPECT_NEAR(content->AnchoredPosition().y, 600.0f, 1e-3f);
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
    scroll->inertia = true;
    Drag({540, 800}, {540, 1000}, 2);
    const float released = content->AnchoredPosition().y;
    ASSERT_GT(scroll->velocity.y, 0.0f);
    Step(5);
    const float gliding = content->AnchoredPosition().y;
    EXPECT_GT(gliding, released);
    Step(600);
    // The speed must reach exactly zero, not just fade towards it. The resting place may be
    // anywhere past the gliding position, up to the limit of 600.
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0.0f);
    EXPECT_LE(content->AnchoredPosition().y, 600.0f + 1e-3f);
    EXPECT_GT(content->AnchoredPosition().y, gliding);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContentAndDrivesTheScrollbar) {
    auto* barImage = MakeImage(scroll->GetNode(), "Bar", {210, 0}, {20, 400});
    auto* bar = barImage->GetNode().AddComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    auto& handle = MakeRect(barImage->GetNode(), "Handle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    bar->handleRect = &handle;
    scroll->verticalScrollbar = bar;
    std::vector<float> seen;
    scroll->Keep(scroll->onValueChanged.Add([&](glm::vec2 v) { seen.push_back(v.y); }));

    scroll->SetVerticalNormalizedPosition(0.25f);
    // Position 1 is the top and 0 the bottom, so 0.25 hides (1 - 0.25) x 600 = 450 above the view.
    EXPECT_NEAR(content->AnchoredPosition().y, 450.0f, 1e-3f);
    Step();
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-4f);
    // The handle's size is the visible share of the content, 400 / 1000.
    EXPECT_NEAR(bar->Size(), 0.4f, 1e-4f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.25f, 1e-4f);

    // Moving the bar scrolls the view.
    bar->SetValue(1.0f);
    // The content follows the bar at once, with no frame stepped in between.
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ARowTappedInsideTheViewIsHitAndOneScrolledOutIsNot) {
    // Row 0 fills the top of the view; row 5 lies below the view, clipped away.
    EXPECT_EQ(Events().RaycastFirst({540, 1100}).GetNode()->GetName(), "Row0");
    // The view reaches from y 760 to 1160. Row 5 is centred at 610, so it has a rectangle there,
    // yet the mask must keep it from being hit.
    EXPECT_FALSE(Events().RaycastFirst({540, 610}).IsValid());
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    auto* canvas = MakeCanvas();
    auto* group = canvas->GetNode().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Image*> checks;
    for (int i = 0; i < 3; ++i) {
        auto* image = MakeImage(canvas->GetNode(), "Toggle" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 200});
        auto* check = MakeImage(image->GetNode(), "Check", {0, 0}, {50, 50});
        // The tap goes to the toggle's centre, where the mark lies; this lets it fall on the
        // toggle's own image.
        check->raycastTarget = false;
        auto* t = image->GetNode().AddComponent<Toggle>();
        t->graphic = check;
        t->SetGroup(group);
        toggles.push_back(t);
        checks.push_back(check);
    }
    // Switched on before the listeners are added, so the first recorded event comes from the tap.
    toggles[0]->SetIsOn(true);
    std::vector<std::string> events;
    // The listeners take i by value, as the loop variable is gone by the time they run.
    for (int i = 0; i < 3; ++i)
        toggles[i]->Keep(toggles[i]->onValueChanged.Add([&, i](bool on) { events.push_back(std::to_string(i) + (on ? "on" : "off")); }));

    Tap({840, 960});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(checks[0]->IsEnabled());
    EXPECT_TRUE(checks[2]->IsEnabled());
    // Tapping the one that is on keeps it on: the group needs one.
    Tap({840, 960});
    EXPECT_TRUE(toggles[2]->IsOn());
    // The old toggle goes off before the new one comes on, and the second tap on the same toggle
    // reports nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"0off", "2on"}));

    group->allowSwitchOff = true;
    Tap({840, 960});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, InputFieldTakesTypedTextUpToItsLimit) {
    auto* canvas = MakeCanvas();
    auto* box = MakeImage(canvas->GetNode(), "Field", {0, 0}, {600, 100});
    auto& textRect = MakeRect(box->GetNode(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = textRect.GetNode().AddComponent<Text>();
    auto& placeholderRect = MakeRect(box->GetNode(), "Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* placeholder = placeholderRect.GetNode().AddComponent<Text>();
    placeholder->text = "Name";
    auto* field = box->GetNode().AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    field->characterLimit = 5;
    std::vector<std::string> changed, ended;
    field->Keep(field->onValueChanged.Add([&](const std::string& s) { changed.push_back(s); }));
    field->Keep(field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); }));
    Step();
    EXPECT_TRUE(placeholder->IsEnabled());

    Tap({540, 960});
    EXPECT_TRUE(field->IsFocused());
    // Focus alone hides the placeholder, before anything is typed.
    EXPECT_FALSE(placeholder->IsEnabled());
    Input::InjectText("Zoë");
    Step();
    Input::InjectText("Lee\n");
    Step();
    // The limit counts characters, not bytes: ë takes two bytes but counts once, so "Zoë" leaves
    // room for "Le". The second e and the line break are dropped, and the break does not end the
    // editing.
    EXPECT_EQ(field->GetText(), "ZoëLe");
    world_.PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "ZoëL");
    // Only the start is compared while the field is being edited; the exact match comes after
    // Return.
    EXPECT_EQ(text->text.rfind("ZoëL", 0), 0u);
    world_.PressKey(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(text->text, "ZoëL");
    // Each injected string makes one change event, however many characters it holds.
    EXPECT_EQ(changed, (std::vector<std::string>{"Zoë", "ZoëLe", "ZoëL"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"ZoëL"}));

    // Pressing elsewhere also ends editing.
    Tap({540, 960});
    Tap({100, 100});
    EXPECT_FALSE(field->IsFocused());
    // Editing ended again with the text unchanged, and onEndEdit is still sent.
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
