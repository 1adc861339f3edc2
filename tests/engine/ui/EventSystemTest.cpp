/*
 * Drives presses, moves and releases through the UI's event system and checks which node hears
 * what, and in which order. Each test builds a small scene, adds components that log, count or
 * react to events, then probes or touches it at screen points. Image positions on a canvas are
 * offsets from the middle of the screen, (540, 960), with y going up: an image at {-200, 0} of 200
 * by 200 covers x from 240 to 440. Two tests also put colliders behind the UI, to see when a touch
 * gets through to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TouchLayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

// Writes down every pointer event it hears, as "<node>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // The log is borrowed and must outlive the component. Several recorders may share one, which
    // puts the events of different nodes in one order.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData& e) override {
        Write("drag");
        lastDragPosition = e.position;
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    // Keeps the node that was dragged here, not the one dropped on; the raw pointer is good only
    // while that node lives.
    void OnDrop(PointerEventData& e) override {
        Write("drop");
        dropped = e.pointerDrag.Get();
    }
    glm::vec2 lastDragPosition{0.0f};
    Node* dropped = nullptr;

private:
    void Write(const char* what) { log_->push_back(GetNode().GetName() + ":" + what); }
    std::vector<std::string>* log_;
};

// Only hears clicks.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Lets presses through its left half.
class RightHalfOnly : public Component, public IRaycastFilter {
public:
    // The border is the middle of the screen, not of the node, so this is the right half only for
    // an image centred at x 540. A point at exactly 540 is still a hit.
    bool IsRaycastLocationValid(glm::vec2 screenPoint) override { return screenPoint.x >= 540; }
};

class PointerTest : public UiTest {
protected:
    std::string TopName(glm::vec2 p) {
        const auto hit = Events().RaycastFirst(p);
        return hit.IsValid() ? hit.GetNode()->GetName() : "none";
    }
    // Kept in the fixture, so that it can still be read after a recorder's node is destroyed.
    std::vector<std::string> log;
};

TEST_F(PointerTest, TopmostTargetRespectsOrderGroupsMasksAndFilters) {
    auto* back = MakeCanvas("Back", 0);
    auto* front = MakeCanvas("Front", 5);
    const glm::vec2 centre{540, 960};
    // The panels of 600, 400 and 200 units all cover the centre, so order alone decides between
    // them.
    MakeImage(back->GetNode(), "BackPanel", {0, 0}, {600, 600});
    EXPECT_EQ(TopName(centre), "BackPanel");

    // Later siblings draw on top and are hit first; a higher canvas beats both.
    MakeImage(back->GetNode(), "BackCover", {0, 0}, {400, 400});
    EXPECT_EQ(TopName(centre), "BackCover");
    auto* frontImage = MakeImage(front->GetNode(), "FrontPanel", {0, 0}, {200, 200});
    EXPECT_EQ(TopName(centre), "FrontPanel");

    // Not a raycast target: rays go under it.
    frontImage->raycastTarget = false;
    EXPECT_EQ(TopName(centre), "BackCover");
    frontImage->raycastTarget = true;

    // A group that lets rays through makes its whole subtree transparent, even fully opaque.
    auto* group = front->GetNode().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(TopName(centre), "BackCover");
    // A transparent group that still blocks keeps catching them.
    group->blocksRaycasts = true;
    group->alpha = 0;
    EXPECT_EQ(TopName(centre), "FrontPanel");
    front->GetNode().SetActive(false);

    // A mask clips hits to its rectangle.
    auto& viewport = MakeBox(back->GetNode(), "Viewport", {0, 300}, {100, 100});
    viewport.GetNode().AddComponent<RectMask2D>();
    // Offset by -300 from a viewport at +300, this is centred on the screen again and, at 800
    // square, covers both points tested. The viewport lets through only y 1210 to 1310, so the
    // centre at 960 is cut away and 1260 is hit.
    MakeImage(viewport.GetNode(), "Clipped", {0, -300}, {800, 800});
    EXPECT_EQ(TopName(centre), "BackCover");
    EXPECT_EQ(TopName(centre + glm::vec2(0, 300)), "Clipped");

    // A hit filter passes the ray on to what is beneath.
    auto* filtered = MakeImage(back->GetNode(), "Filtered", {0, 0}, {300, 300});
    filtered->GetNode().AddComponent<RightHalfOnly>();
    // Both points, x 590 and 490, lie inside the image's 390 to 690; the filter alone tells them
    // apart.
    EXPECT_EQ(TopName(centre + glm::vec2(50, 0)), "Filtered");
    EXPECT_EQ(TopName(centre - glm::vec2(50, 0)), "BackCover");

    // RaycastAll lists everything under the point, topmost first.
    std::vector<std::string> all;
    for (const auto& r : Events().RaycastAll(centre + glm::vec2(50, 0))) all.push_back(r.GetNode()->GetName());
    EXPECT_EQ(all, (std::vector<std::string>{"Filtered", "BackCover", "BackPanel"}));
}

TEST_F(PointerTest, TapClicksAndBubblesToTheNearestHandler) {
    auto* canvas = MakeCanvas();
    auto* button = MakeImage(canvas->GetNode(), "Button", {0, 0}, {300, 100});
    button->GetNode().AddComponent<Recorder>(&log);
    // A label on the button has no handlers: events go up to the button.
    auto* label = MakeImage(button->GetNode(), "Label", {0, 0}, {100, 50});
    (void)label;
    Tap({540, 960});
    // The exit follows the click because a lifted finger is over nothing any more.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
    EXPECT_FALSE(Events().IsPointerOverUI(0));
}

TEST_F(PointerTest, ReleaseElsewhereOrAfterADragIsNoClick) {
    auto* canvas = MakeCanvas();
    auto* a = MakeImage(canvas->GetNode(), "A", {-200, 0}, {200, 200});
    auto* clicks = a->GetNode().AddComponent<ClickOnly>();
    MakeImage(canvas->GetNode(), "B", {200, 0}, {200, 200});

    // Pressed on A, which covers x 240 to 440, and released on B, which covers 640 to 840.
    Down({340, 960});
    EXPECT_TRUE(Events().IsPointerOverUI(0));
    Up({740, 960});
    EXPECT_EQ(clicks->clicks, 0);

    // Clicks need the press node to have a handler: it took the press through its click handler.
    Tap({340, 960});
    EXPECT_EQ(clicks->clicks, 1);

    // Dragging a node that handles drags means it was no click, even released on it.
    a->GetNode().AddComponent<Recorder>(&log);
    // The 20 pixels stay within A, yet are far enough to begin a drag. A is under the finger at
    // the end, so it gets its own drop, and no click is logged.
    Drag({340, 960}, {360, 960});
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:begin", "A:drag", "A:drag", "A:drag", "A:up", "A:drop",
                                             "A:end", "A:exit"}));
}

TEST_F(PointerTest, DragBeginsPastTheThresholdAndDropsOnWhatIsUnderTheFinger) {
    auto* canvas = MakeCanvas();
    auto* source = MakeImage(canvas->GetNode(), "Source", {-300, 0}, {200, 200});
    auto* sourceLog = source->GetNode().AddComponent<Recorder>(&log);
    auto* target = MakeImage(canvas->GetNode(), "Target", {300, 0}, {200, 200});
    auto* targetLog = target->GetNode().AddComponent<Recorder>(&log);
    const glm::vec2 from{240, 960}, to{840, 960};

    Down(from);
    // Half of the threshold the event system itself reports, so the test does not depend on its
    // value.
    Move(from + glm::vec2(Events().DragThresholdPixels() * 0.5f, 0));
    // Still under the threshold: a press, no drag yet.
    EXPECT_EQ(log, (std::vector<std::string>{"Source:enter", "Source:down"}));
    log.clear();
    // At x 290 the finger is past the threshold but still on Source, which reaches to 340; the
    // next move leaves it for Target.
    Move(from + glm::vec2(50, 0));
    Move(to);
    Up(to);
    // In the move onto Target, exit and enter come before the drag. The release goes to Source,
    // which took the press, and the drop to Target, before the drag ends.
    EXPECT_EQ(log, (std::vector<std::string>{"Source:begin", "Source:drag", "Source:exit", "Target:enter", "Source:drag",
                                             "Source:up", "Target:drop", "Source:end", "Target:exit"}));
    EXPECT_EQ(targetLog->dropped, &source->GetNode());
    EXPECT_EQ(sourceLog->lastDragPosition, to);
}

TEST_F(PointerTest, ADragOffAButtonInsideADraggableReleasesTheButton) {
    auto* canvas = MakeCanvas();
    auto* list = MakeImage(canvas->GetNode(), "List", {0, 0}, {600, 600});
    list->GetNode().AddComponent<Recorder>(&log);
    auto* item = MakeImage(list->GetNode(), "Item", {0, 0}, {200, 100});
    auto* button = item->GetNode().AddComponent<Button>();
    int clicks = 0;
    button->Keep(button->onClick.Add([&] { ++clicks; }));

    // Starts in the middle of the item, which covers y 910 to 1010, and ends off it but still on
    // the list.
    Drag({540, 960}, {540, 1060});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    // The list got the drag; the button was pressed and let go before it began.
    EXPECT_EQ(log.front(), "List:enter");
    EXPECT_NE(std::find(log.begin(), log.end(), "List:begin"), log.end());
    // No down on the list: the button took the press, so it went no further up.
    EXPECT_EQ(std::find(log.begin(), log.end(), "List:down"), log.end());
}

TEST_F(PointerTest, ButtonHonoursInteractableAndCanvasGroups) {
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas->GetNode(), "Button", {0, 0}, {300, 100});
    auto* button = image->GetNode().AddComponent<Button>();
    int clicks = 0;
    button->Keep(button->onClick.Add([&] { ++clicks; }));
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas, above the button, whose own flag stays true: a lock higher up
    // is enough.
    auto* group = canvas->GetNode().AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    // The locked button still stops the ray: nothing behind it is hit.
    EXPECT_EQ(Events().RaycastFirst({540, 960}).GetNode(), &image->GetNode());

    // Now the other way round, the group open and the button off. Only with both true does the
    // last tap click.
    group->interactable = true;
    button->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, PressedButtonTintsItsGraphic) {
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas->GetNode(), "Button", {0, 0}, {300, 100});
    auto* button = image->GetNode().AddComponent<Button>();
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // Without a fade the tint is at its new colour at once, so it can be checked right after each
    // event.
    button->colors.fadeDuration = 0;
    Step();
    EXPECT_EQ(image->TransitionTint(), Color::White());
    Down({540, 960});
    EXPECT_EQ(image->TransitionTint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    Up({540, 960});
    // Released, it stays the selected node until something else is pressed.
    EXPECT_EQ(image->TransitionTint(), button->colors.selectedColor);
    // Nothing is at this point, and a press on nothing takes the selection away.
    Tap({50, 50});
    EXPECT_EQ(image->TransitionTint(), Color::White());
}

TEST_F(PointerTest, TwoFingersKeepTheirOwnPresses) {
    auto* canvas = MakeCanvas();
    auto* a = MakeImage(canvas->GetNode(), "A", {-300, 0}, {200, 200});
    auto* b = MakeImage(canvas->GetNode(), "B", {300, 0}, {200, 200});
    auto* clicksA = a->GetNode().AddComponent<ClickOnly>();
    auto* clicksB = b->GetNode().AddComponent<ClickOnly>();
    // Both fingers are down at once and the first lifts last. If they shared one press, the second
    // would overwrite the first and A would lose its click.
    Down({240, 960}, 0);
    Down({840, 960}, 1);
    Up({840, 960}, 1);
    Up({240, 960}, 0);
    EXPECT_EQ(clicksA->clicks, 1);
    EXPECT_EQ(clicksB->clicks, 1);
}

TEST_F(PointerTest, TouchesMissingTheUiReachWorldColliders) {
    Node* cameraNode = World().CreateNode("Camera");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    cameraNode->AddComponent<Camera>()->orthographicSize = 5;
    Node* box = World().CreateNode("WorldBox");
    box->AddComponent<BoxCollider>();
    box->AddComponent<Recorder>(&log);
    auto* canvas = MakeCanvas();
    // An image off in a corner: there is UI on the screen, but the tap misses it.
    MakeImage(canvas->GetNode(), "Corner", {-400, 800}, {100, 100});
    Step();

    // The box sits at the world origin, in the middle of the screen.
    Tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"WorldBox:enter", "WorldBox:down", "WorldBox:up", "WorldBox:click",
                                             "WorldBox:exit"}));
    EXPECT_FALSE(Events().RaycastFirst({540, 960}).IsUI());

    // UI over the box takes the touch instead.
    log.clear();
    // The cover has no handlers at all; being hit first is enough to keep the touch from the box.
    MakeImage(canvas->GetNode(), "Cover", {0, 0}, {300, 300});
    Tap({540, 960});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, GesturesBehindTheUiGetNoTouch) {
    Node* cameraNode = World().CreateNode("Camera");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    cameraNode->AddComponent<Camera>();
    cameraNode->AddComponent<TouchLayer>();
    Node* box = World().CreateNode("Station");
    box->AddComponent<BoxCollider>();
    auto* tap = box->AddComponent<TapGesture>();
    int taps = 0;
    tap->Keep(tap->tapped.Add([&](TapGesture&) { ++taps; }));
    auto* canvas = MakeCanvas();
    Step();

    Tap({540, 960});
    EXPECT_EQ(taps, 1);
    // Fully clear and as large as the screen: being a raycast target counts, not being seen.
    auto* blocker = MakeImage(canvas->GetNode(), "Blocker", {0, 0}, {1080, 1920}, Color::Clear());
    Tap({540, 960});
    EXPECT_EQ(taps, 1);
    // A blocker that lets rays through lets the gesture have them again.
    blocker->raycastTarget = false;
    Tap({540, 960});
    EXPECT_EQ(taps, 2);
}

TEST_F(PointerTest, DestroyingTheTargetMidPressIsSafe) {
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas->GetNode(), "Doomed", {0, 0}, {300, 300});
    image->GetNode().AddComponent<Recorder>(&log);
    Down({540, 960});
    // These 40 pixels begin the drag, so the node goes while it is both pressed and dragged.
    Move({540, 1000});
    World().Destroy(&image->GetNode());
    World().FlushDestroys();
    Move({540, 1040});
    Up({540, 1040});
    // The list stops at the destruction: no up, end or exit is sent for a node that is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"Doomed:enter", "Doomed:down", "Doomed:begin", "Doomed:drag"}));
}

}  // namespace
