/*
 * Drives laser pointers through the UI input module and checks what they hit, which events the UI
 * hears and who owns the input. A test places pointers in front of a canvas, sets their press or
 * release flag and steps the world; the module then sends events, which recorders append to one
 * shared log. Because the log is shared, it proves the order of events across nodes as well as
 * their number. The last tests cover the module as a single shared instance and the swapping
 * between several modules on one node.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TouchInputModule.h"
#include "engine/ui/UiFixture.h"
#include "presentation/input/InputSwap.h"
#include "presentation/input/QevInputModule.h"
#include "presentation/input/QevUIPointer.h"
#include "support/ConsoleCapture.h"

namespace {

using namespace Qev::UI;

// The stand-in laser pointer: a node aimed by the test, its button pressed and let go by it.
class LaserPointer : public QevUIPointer {
public:
    bool press = false;
    bool release = false;
    std::vector<std::string> controls;

    // Reading the flag also clears it, so one press set by a test is reported to a single poll and
    // isn't repeated on the next frame.
    bool ButtonDown() override { return std::exchange(press, false); }
    bool ButtonUp() override { return std::exchange(release, false); }
    void OnEnterControl(Engine::Node* control) override { controls.push_back("enter " + control->GetName()); }
    void OnExitControl(Engine::Node* control) override { controls.push_back("exit " + control->GetName()); }
};

// Writes every event it hears as "<node>:<event>[:<pointer>]".
class Recorder : public Engine::Component,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler {
public:
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what, Engine::PointerEventData& d) {
        // The cast is unchecked, so a recorder may only hear events that carry
        // QevUIPointerEventData. An event of the plain base type would make the reads below
        // undefined.
        auto& e = static_cast<QevUIPointerEventData&>(d);
        std::string line = GetNode().GetName() + ":" + what;
        // Marks an event whose current object isn't the node that hears it. The drop at the end of
        // a drag is such a case.
        if (e.current.Get() != &GetNode()) line += ":addressed elsewhere";
        if (e.pointer) line += ":" + e.pointer->GetNode().GetName();
        log->push_back(line);
    }
    void OnPointerEnter(Engine::PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(Engine::PointerEventData& d) override { Note("exit", d); }
    void OnPointerDown(Engine::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(Engine::PointerEventData& d) override { Note("up", d); }
    void OnBeginDrag(Engine::PointerEventData& d) override { Note("begin-drag", d); }
    void OnEndDrag(Engine::PointerEventData& d) override { Note("end-drag", d); }
    void OnDrop(Engine::PointerEventData& d) override { Note("drop", d); }
};

// Handles clicks and nothing else, with no handler for down or up. That makes it the target for
// the case where the press itself has to count as the click.
class Clicker : public Engine::Component, public Engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
};

// A 1080 x 1920 screen: canvas units are screen points, the canvases lie in the plane z = 0.
class PointerModuleTest : public UiTesting::UiTest {
protected:
    // The static instance outlives a test, so it is cleared here to keep the next test from
    // finding a module of a world that is gone.
    void TearDown() override { QevInputModule::instance = nullptr; }

    // Puts the pointer in front of the canvas plane at z = -distance, looking along +z. The line
    // renderer is added first, so it is on the node when the pointer arrives.
    LaserPointer* MakePointer(const std::string& name, glm::vec2 aim, float distance = 2.0f) {
        Engine::Node* node = World().CreateNode(name);
        node->AddComponent<Engine::LineRenderer>();
        node->GetTransform().SetPosition({aim.x, aim.y, -distance});
        return node->AddComponent<LaserPointer>();
    }
    // Sets z to -2 whatever distance the pointer was made with, so lengths measured after a move
    // count from there.
    void Aim(LaserPointer* pointer, glm::vec2 at) { pointer->GetTransform().SetPosition({at.x, at.y, -2.0f}); }
    Recorder* MakeTarget(Engine::Node& parent, const std::string& name, glm::vec2 centre) {
        // Centres are given in screen points, but images are placed from the middle of the canvas.
        // A centre of (300, 960) becomes (-240, 0), and the 200 wide image covers x from 200 to
        // 400.
        Engine::Image* image = MakeImage(parent, name, centre - glm::vec2(540, 960), {200, 200});
        // The log has to be set before the first event, because Note writes through the pointer
        // without checking it.
        return image->GetNode().AddComponentWith<Recorder>([&](Recorder& r) { r.log = &log; });
    }
    // Point 1 is the far end of the line, so its z is the length of the beam.
    float LaserLength(LaserPointer* pointer) { return pointer->lineRenderer->GetPosition(1).z; }

    std::vector<std::string> log;
};

TEST_F(PointerModuleTest, TheLaserStopsAtTheUiBeforeAWallAndRunsFullLengthOverNothing) {
    Engine::Canvas* canvas = MakeCanvas();
    MakeTarget(canvas->GetNode(), "Panel", {540, 960});
    Engine::Node* wall = World().CreateNode("Wall");
    wall->GetTransform().SetPosition({540, 960, 1.5f});
    // The wall is 1 thick around z = 1.5, so its near face is at z = 1, 3 units from the pointer.
    // The panel at z = 0 is 2 units away, so a length of 2.01 can only come from the UI.
    wall->AddComponent<Engine::BoxCollider>()->size = {2000, 2000, 1};
    LaserPointer* pointer = MakePointer("Laser", {540, 960});
    Step(3);
    // The test adds no module itself, yet one is there with a camera of its own, and the canvas
    // has been given that camera.
    EXPECT_EQ(QevInputModule::Instance()->UICamera->GetNode().GetName(), "Qev UI Camera");
    EXPECT_EQ(canvas->worldCamera.Get(), QevInputModule::Instance()->UICamera.Get());
    EXPECT_NEAR(LaserLength(pointer), 2.01f, 1e-4f);

    World().Destroy(wall);
    // The panel covers x 440 to 640 and y 860 to 1060, so a beam at (100, 100) misses it. With the
    // wall gone too, the length goes to its full 100.
    Aim(pointer, {100, 100});
    Step(2);
    EXPECT_FLOAT_EQ(LaserLength(pointer), 100.0f);
    // Only the wall, no UI: the wall stops it.
    Engine::Node* other = World().CreateNode("Other");
    other->GetTransform().SetPosition({100, 100, 2.5f});
    // The near face is at z = 2, which is 4 units from the pointer at z = -2.
    other->AddComponent<Engine::BoxCollider>()->size = {10, 10, 1};
    Step(2);
    EXPECT_NEAR(LaserLength(pointer), 4.0f, 1e-4f);
}

TEST_F(PointerModuleTest, TwoPointersEachKeepTheirOwnHoverPressAndDrag) {
    Engine::Canvas* canvas = MakeCanvas();
    MakeTarget(canvas->GetNode(), "Left", {300, 960});
    MakeTarget(canvas->GetNode(), "Right", {800, 960});
    LaserPointer* a = MakePointer("A", {300, 960});
    LaserPointer* b = MakePointer("B", {800, 960});
    Step(3);
    // Each enter names its own pointer, so the two hovers are kept apart although one module
    // handles both.
    EXPECT_EQ(log, (std::vector<std::string>{"Left:enter:A", "Right:enter:B"}));
    EXPECT_EQ(a->controls, std::vector<std::string>{"enter Left"});
    // The camera went to each in turn and stays at the last.
    EXPECT_EQ(QevInputModule::Instance()->UICamera->GetTransform().Position(), b->GetTransform().Position());

    log.clear();
    // Only A presses. Down and begin-drag arrive in the same frame, before the pointer has moved
    // at all, and B adds nothing to the log.
    a->press = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down:A", "Left:begin-drag:A"}));
    log.clear();
    // B moves onto the node that A is still holding. B leaves Right before it enters Left, and A's
    // hover and press on Left cause no further event.
    Aim(b, {300, 960});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Right:exit:B", "Left:enter:B"}));
    EXPECT_EQ(b->controls, (std::vector<std::string>{"enter Right", "exit Right", "enter Left"}));
}

TEST_F(PointerModuleTest, AClickOnlyButtonFiresOnThePressNotTheRelease) {
    Engine::Canvas* canvas = MakeCanvas();
    // An offset of (0, 0) is the middle of the canvas, screen point (540, 960), where the pointer
    // aims.
    Engine::Image* image = MakeImage(canvas->GetNode(), "Button", {0, 0}, {300, 120});
    auto* clicker = image->GetNode().AddComponent<Clicker>();
    LaserPointer* pointer = MakePointer("Laser", {540, 960});
    Step(3);
    pointer->press = true;
    Step();
    EXPECT_EQ(clicker->clicks, 1);
    // The release must not count as a second click, so the total stays at 1.
    pointer->release = true;
    Step();
    EXPECT_EQ(clicker->clicks, 1);
}

TEST_F(PointerModuleTest, ReleasingAfterADragEndsItDropsOnWhatIsUnderneathThenLetsGoOfThePress) {
    Engine::Canvas* canvas = MakeCanvas();
    MakeTarget(canvas->GetNode(), "Card", {300, 960});
    MakeTarget(canvas->GetNode(), "Slot", {800, 960});
    LaserPointer* pointer = MakePointer("Laser", {300, 960});
    Step(3);
    pointer->press = true;
    Step();
    // The drag moves over Slot while Card is still held. The log is cleared after this step, so
    // the hover events of the move don't mix with those of the release.
    Aim(pointer, {800, 960});
    Step();
    log.clear();
    pointer->release = true;
    Step();
    // The order is fixed: the drag ends on Card, Slot gets the drop, and Card gets its up last.
    // The up goes to the node that was pressed, not to the one under the pointer. During the drop
    // the event's current object isn't Slot, hence the extra mark.
    EXPECT_EQ(log, (std::vector<std::string>{"Card:end-drag:Laser", "Slot:drop:addressed elsewhere:Laser", "Card:up:Laser"}));
}

TEST_F(PointerModuleTest, ASecondModuleGoesAndTheFirstLetsGoOfItsPlaceOnlyWhenItGoes) {
    Testing::ConsoleCapture console;
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Node* first = World().CreateNode("First");
    auto* module = first->AddComponent<QevInputModule>();
    Engine::Node* second = World().CreateNode("Second");
    second->AddComponent<QevInputModule>();
    Step();
    EXPECT_TRUE(console.Has("Trying to instanciate multiple QevInputModules"));
    // Only the surplus component goes; its node stays, as the lookup on it shows.
    EXPECT_EQ(second->GetComponent<QevInputModule>(), nullptr);
    EXPECT_EQ(QevInputModule::Instance(), module);
    EXPECT_EQ(Events().CurrentInputModule(), module);
    EXPECT_EQ(canvas->worldCamera.Get(), module->UICamera.Get());

    // Switched off, the canvases get their own cameras back.
    module->SetEnabled(false);
    Step();
    EXPECT_EQ(Events().CurrentInputModule(), nullptr);
    // This canvas had no camera of its own, so getting it back means null again.
    EXPECT_EQ(canvas->worldCamera.Get(), nullptr);

    World().Destroy(first);
    Step();
    EXPECT_EQ(QevInputModule::Instance(), nullptr);
    // Looks at the stored pointer as well as the accessor, so the static field itself has to be
    // empty.
    EXPECT_EQ(QevInputModule::instance.Raw(), nullptr);
}

TEST_F(PointerModuleTest, SwapInputMovesOnToTheNextModuleAndBackToTheFirstAfterTheLast) {
    Engine::Node* node = World().CreateNode("EventSystem");
    // Activation is held until all four components are on the node, so the swapper wakes with
    // three modules to choose from. Releasing it has its effect at once, as the checks that follow
    // come without a step.
    World().HoldActivation();
    auto* one = node->AddComponent<Engine::TouchInputModule>();
    auto* two = node->AddComponent<Engine::TouchInputModule>();
    auto* three = node->AddComponent<Engine::TouchInputModule>();
    auto* swap = node->AddComponent<InputSwap>();
    World().ReleaseActivation();
    EXPECT_EQ(swap->activeInputModule.Get(), one);
    EXPECT_FALSE(two->IsEnabled());
    EXPECT_FALSE(three->IsEnabled());
    swap->SwapInput();
    EXPECT_EQ(swap->activeInputModule.Get(), two);
    EXPECT_FALSE(one->IsEnabled());
    EXPECT_EQ(Events().CurrentInputModule(), two);
    // Two more swaps go from the second to the third and then wrap round to the first.
    swap->SwapInput();
    swap->SwapInput();
    EXPECT_EQ(swap->activeInputModule.Get(), one);
    EXPECT_TRUE(one->IsEnabled());
    EXPECT_FALSE(three->IsEnabled());

    // The touch module is the event system's own handling: a tap still clicks.
    Engine::Canvas* canvas = MakeCanvas();
    auto* clicker = MakeImage(canvas->GetNode(), "Button", {0, 0}, {300, 120})->GetNode().AddComponent<Clicker>();
    Step();
    Tap({540, 960});
    EXPECT_EQ(clicker->clicks, 1);
}

}  // namespace
