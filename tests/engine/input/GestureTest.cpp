/*
 * Drives the gesture system with injected touches and checks which states, deltas and taps come
 * out. Touches are queued in window pixels and take effect when the world steps a frame; the touch
 * layer on the camera node then finds the collider under them and the gestures on that node or its
 * parent react. The fixture sets up one object carrying both a drag and a tap gesture, so many
 * tests also show how the two share a touch. Listeners record every state change in order, and
 * tests compare whole sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TouchLayer.h"
#include "engine/input/TransformGesture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

using Engine::GestureState;
using Engine::TouchPhase;
using S = Engine::GestureState;

namespace {

// A 540 x 960 window looked at by a camera 10 units in front of the origin: the window centre
// (270, 480) is the world origin and 96 pixels are one world unit.
constexpr float kPixelsPerUnit = 96.0f;
const glm::vec2 kCentre{270.0f, 480.0f};

// Builds a new world for each test. Expected numbers depend on the window size and camera place
// set here, so changing either shifts them all.
class GestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(540, 960);
        world.UseInput();
        Engine::Node* cameraNode = world.World().CreateNode("Camera");
        cameraNode->tag = "MainCamera";
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        cameraNode->AddComponent<Engine::Camera>();
        layer = cameraNode->AddComponent<Engine::TouchLayer>();

        object = world.World().CreateNode("Object");
        // Two units a side, so the box covers 96 pixels each way from the window centre.
        object->AddComponentWith<Engine::BoxCollider>([](Engine::BoxCollider& b) { b.size = {2, 2, 2}; });
        drag = object->AddComponent<Engine::TransformGesture>();
        tap = object->AddComponent<Engine::TapGesture>();
        Record(*drag, dragStates);
        Record(*tap, tapStates);
        Keep(drag->transformed.Add([this](Engine::TransformGesture& g) {
            // Each event carries only the change since the one before, so movement is summed and
            // scale multiplied.
            moved += g.DeltaPosition();
            scale *= g.DeltaScale();
        }));
        Keep(tap->tapped.Add([this](Engine::TapGesture&) { ++taps; }));
    }

    // The listener writes into the caller's vector by reference, so the vector must outlive the
    // subscription.
    void Record(Engine::Gesture& g, std::vector<GestureState>& into) {
        Keep(g.stateChanged.Add([&into](const Engine::GestureStateChange& c) { into.push_back(c.state); }));
    }
    void Keep(Engine::Subscription s) { subs.Add(std::move(s)); }

    Testing::TestWorld world;
    Engine::TouchLayer* layer = nullptr;
    Engine::Node* object = nullptr;
    Engine::TransformGesture* drag = nullptr;
    Engine::TapGesture* tap = nullptr;
    std::vector<GestureState> dragStates, tapStates;
    glm::vec3 moved{0.0f};
    float scale = 1.0f;
    int taps = 0;
    // Declared last and so destroyed first: the subscriptions go before the vectors and counters
    // their listeners write to, and before the world.
    Engine::Subscriptions subs;
};

TEST_F(GestureTest, ATapOnTheObjectTapsAndLeavesTheTransformUnbegun) {
    world.Tap(kCentre);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapStates, (std::vector<GestureState>{S::Possible, S::Ended, S::Idle}));
    // The drag returns straight to Idle: a touch that never moved far enough neither begins nor
    // fails it.
    EXPECT_EQ(dragStates, (std::vector<GestureState>{S::Possible, S::Idle}));
    EXPECT_EQ(moved, glm::vec3(0.0f));
}

TEST_F(GestureTest, ATouchBesideTheObjectReachesNoGesture) {
    // 144 pixels right of the centre, past the box's edge at 96. The empty state lists show that
    // the gestures never even became Possible.
    world.Tap(kCentre + glm::vec2(1.5f * kPixelsPerUnit, 0));
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(tapStates.empty());
    EXPECT_TRUE(dragStates.empty());
}

TEST_F(GestureTest, ADragBeginsChangesEachFrameAndEndsWithTheWholeMovement) {
    // Two units right and one up (window y runs down), in four steps of 48 and 24 pixels.
    world.Drag(kCentre, kCentre + glm::vec2(2 * kPixelsPerUnit, -kPixelsPerUnit), 4);
    // Four steps give four Changed states because the first step both begins the drag and changes
    // it.
    EXPECT_EQ(dragStates, (std::vector<GestureState>{S::Possible, S::Began, S::Changed, S::Changed, S::Changed,
                                                     S::Changed, S::Ended, S::Idle}));
    // 192 pixels over 96 per unit. The full 2 shows that the movement before the drag began is not
    // lost.
    EXPECT_NEAR(moved.x, 2.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 1.0f, 1e-4f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    EXPECT_EQ(taps, 0);
    // The same movement that begins the drag fails the tap, so one touch never counts as both.
    EXPECT_EQ(tapStates, (std::vector<GestureState>{S::Possible, S::Failed, S::Idle}));
    EXPECT_EQ(drag->DeltaPosition(), glm::vec3(0.0f)) << "deltas are cleared once idle";
}

TEST_F(GestureTest, MovementBelowTheThresholdIsHandedOverWhenTheGestureBegins) {
    world.InjectTouch(0, TouchPhase::Began, kCentre);
    world.Step();
    world.InjectTouch(0, TouchPhase::Moved, kCentre + glm::vec2(5, 0));
    world.Step();
    EXPECT_EQ(drag->State(), S::Possible);
    world.InjectTouch(0, TouchPhase::Moved, kCentre + glm::vec2(10, 0));
    world.Step();
    EXPECT_EQ(drag->State(), S::Changed);
    // The delta is 10/96, not 5/96: the first 5 pixels, held back while the gesture was only
    // Possible, are included.
    EXPECT_NEAR(drag->DeltaPosition().x, 10.0f / kPixelsPerUnit, 1e-5f);
    EXPECT_TRUE(Engine::HasTransform(drag->TransformMask(), Engine::TransformType::Translation));
    EXPECT_FALSE(Engine::HasTransform(drag->TransformMask(), Engine::TransformType::Scaling));
    EXPECT_NEAR(drag->ScreenPosition().x, kCentre.x + 10.0f, 1e-4f);
    EXPECT_NEAR(drag->ScreenPosition().y, 960.0f - kCentre.y, 1e-4f) << "screen points have y up";
}

TEST_F(GestureTest, PinchingScalesWithoutTranslating) {
    // Both fingers go down before the step, so they arrive in the same frame.
    world.InjectTouch(0, TouchPhase::Began, kCentre - glm::vec2(20, 0));
    world.InjectTouch(1, TouchPhase::Began, kCentre + glm::vec2(20, 0));
    world.Step();
    world.InjectTouch(0, TouchPhase::Moved, kCentre - glm::vec2(40, 0));
    world.InjectTouch(1, TouchPhase::Moved, kCentre + glm::vec2(40, 0));
    world.Step();
    EXPECT_EQ(drag->State(), S::Changed);
    EXPECT_TRUE(Engine::HasTransform(drag->TransformMask(), Engine::TransformType::Scaling));
    EXPECT_FALSE(Engine::HasTransform(drag->TransformMask(), Engine::TransformType::Translation));
    world.InjectTouch(0, TouchPhase::Moved, kCentre - glm::vec2(80, 0));
    world.InjectTouch(1, TouchPhase::Moved, kCentre + glm::vec2(80, 0));
    world.Step();
    // The fingers are 40, then 80, then 160 pixels apart, so two doublings multiply to 4. Their
    // midpoint stays put, hence no translation.
    EXPECT_NEAR(scale, 4.0f, 1e-4f);
    EXPECT_NEAR(glm::length(moved), 0.0f, 1e-5f);
    // One finger lifting does not end it; the other one still drags.
    world.InjectTouch(1, TouchPhase::Ended, kCentre + glm::vec2(80, 0));
    world.Step();
    EXPECT_EQ(drag->State(), S::Changed);
    EXPECT_EQ(drag->ActiveTouchCount(), 1);
    // The remaining finger goes from 80 left of the centre to 16 right of it, 96 pixels or one
    // unit. A total of exactly 1 also shows that losing the other finger, which shifts the
    // midpoint by 80 pixels, is not taken for movement.
    world.InjectTouch(0, TouchPhase::Moved, kCentre - glm::vec2(80 - kPixelsPerUnit, 0));
    world.Step();
    EXPECT_NEAR(moved.x, 1.0f, 1e-4f);
    world.InjectTouch(0, TouchPhase::Ended, kCentre);
    world.Step();
    EXPECT_EQ(drag->State(), S::Idle);
}

TEST_F(GestureTest, SwitchingTheTouchLayerOffCancelsARunningDrag) {
    world.InjectTouch(0, TouchPhase::Began, kCentre);
    world.Step();
    world.InjectTouch(0, TouchPhase::Moved, kCentre + glm::vec2(50, 0));
    world.Step();
    ASSERT_EQ(drag->State(), S::Changed);
    layer->SetEnabled(false);
    world.InjectTouch(0, TouchPhase::Moved, kCentre + glm::vec2(100, 0));
    world.Step();
    EXPECT_EQ(dragStates.back(), S::Idle);
    // Cancelled comes just before Idle, so listeners can tell a broken-off drag from a finished
    // one.
    EXPECT_EQ(dragStates[dragStates.size() - 2], S::Cancelled);
    const auto seen = dragStates.size();
    // Ends the old touch properly, so that the taps below start a new one.
    world.InjectTouch(0, TouchPhase::Ended, kCentre + glm::vec2(100, 0));
    world.Step();
    EXPECT_EQ(dragStates.size(), seen) << "the rest of the touch is ignored";

    world.Tap(kCentre);
    EXPECT_EQ(taps, 0) << "no touch layer, no gestures";
    layer->SetEnabled(true);
    world.Tap(kCentre);
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, ALostTouchFailsAPossibleGestureAndCancelsABegunOne) {
    world.InjectTouch(0, TouchPhase::Began, kCentre);
    world.Step();
    world.InjectTouch(0, TouchPhase::Canceled, kCentre);
    world.Step();
    EXPECT_EQ(dragStates, (std::vector<GestureState>{S::Possible, S::Failed, S::Idle}));
    EXPECT_EQ(taps, 0);

    // The second half runs the same loss after 30 pixels of movement, enough to begin the drag;
    // Cancelled then takes the place of Failed.
    dragStates.clear();
    world.InjectTouch(0, TouchPhase::Began, kCentre);
    world.Step();
    world.InjectTouch(0, TouchPhase::Moved, kCentre + glm::vec2(30, 0));
    world.Step();
    world.InjectTouch(0, TouchPhase::Canceled, kCentre + glm::vec2(30, 0));
    world.Step();
    EXPECT_EQ(dragStates, (std::vector<GestureState>{S::Possible, S::Began, S::Changed, S::Cancelled, S::Idle}));
}

TEST_F(GestureTest, AGestureOnAParentGetsTouchesOfItsChildsCollider) {
    Engine::Node* parent = world.World().CreateNode("Station");
    parent->GetTransform().SetPosition({0, 3, 0});
    auto* stationTap = parent->AddComponent<Engine::TapGesture>();
    Engine::Node* child = parent->AddChild("Hit");
    child->AddComponent<Engine::BoxCollider>();
    int stationTaps = 0;
    // The subscription is a local declared after the counter, so it goes first and never writes to
    // a dead variable.
    auto s = stationTap->tapped.Add([&](Engine::TapGesture&) { ++stationTaps; });
    // Three units up is 288 pixels towards smaller window y, well clear of the fixture's object,
    // which reaches up only one unit.
    world.Tap(kCentre - glm::vec2(0, 3 * kPixelsPerUnit));
    EXPECT_EQ(stationTaps, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureTest, TwoDimensionalCollidersArePickedToo) {
    // Taken out of the way, since its box covers the same spot and could catch the touch instead.
    object->SetActive(false);
    Engine::Node* flat = world.World().CreateNode("Cell");
    flat->AddComponent<Engine::CircleCollider2D>();
    auto* cellTap = flat->AddComponent<Engine::TapGesture>();
    int cellTaps = 0;
    auto s = cellTap->tapped.Add([&](Engine::TapGesture&) { ++cellTaps; });
    world.Tap(kCentre + glm::vec2(0.4f * kPixelsPerUnit, 0));
    EXPECT_EQ(cellTaps, 1);
}

TEST_F(GestureTest, TheNearerColliderWins) {
    Engine::Node* front = world.World().CreateNode("Front");
    // Nearer to the camera, which looks from z = -10; the fixture's box has its front face at z =
    // -1. Only the nearer node's tap may fire.
    front->GetTransform().SetPosition({0, 0, -3});
    front->AddComponent<Engine::BoxCollider>();
    auto* frontTap = front->AddComponent<Engine::TapGesture>();
    int frontTaps = 0;
    auto s = frontTap->tapped.Add([&](Engine::TapGesture&) { ++frontTaps; });
    world.Tap(kCentre);
    EXPECT_EQ(frontTaps, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureTest, AWanderingOrLongTouchIsNoTap) {
    tap->timeLimit = 0.1f;
    world.InjectTouch(0, TouchPhase::Began, kCentre);
    // Ten frames outlast the limit of 0.1 seconds, though the finger never moves.
    world.Step(10);
    world.InjectTouch(0, TouchPhase::Ended, kCentre);
    world.Step();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(tapStates, (std::vector<GestureState>{S::Possible, S::Failed, S::Idle}));
    // Raised so that time cannot be the reason below and distance alone decides, tried one pixel
    // beyond the limit and one within it.
    tap->timeLimit = 10.0f;
    world.Drag(kCentre, kCentre + glm::vec2(tap->distanceLimit + 1, 0), 1);
    EXPECT_EQ(taps, 0);
    world.Drag(kCentre, kCentre + glm::vec2(tap->distanceLimit - 1, 0), 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, FrameFinishedComesEveryFrameAfterTheGestureEvents) {
    std::vector<std::string> order;
    auto a = Engine::GestureSystem::Current()->frameFinished.Add([&] { order.push_back("frame"); });
    auto b = tap->tapped.Add([&](Engine::TapGesture&) { order.push_back("tap"); });
    world.Tap(kCentre);
    world.Step();
    // A tap takes two frames, press and release. The press brings just "frame", the release "tap"
    // and then "frame", and the extra step with no touch still brings "frame".
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "tap", "frame", "frame"}));
}

TEST_F(GestureTest, ATouchFilterKeepsTouchesFromTheGestures) {
    // The filter returns true for touches to let through. The centre lies at y = 480, so this one
    // turns the tap away.
    Engine::GestureSystem::Current()->SetTouchFilter([](const Engine::Touch& t) { return t.position.y > 600; });
    world.Tap(kCentre);
    EXPECT_EQ(taps, 0);
    Engine::GestureSystem::Current()->SetTouchFilter({});
    world.Tap(kCentre);
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, AListenerMaySwitchTheGestureOffOrDestroyItsNode) {
    auto off = drag->stateChanged.Add([this](const Engine::GestureStateChange& c) {
        // Switches the gesture off from inside its own notification. The Changed that normally
        // follows Began in the same frame must not come; Cancelled and Idle do.
        if (c.state == S::Began) drag->SetEnabled(false);
    });
    world.Drag(kCentre, kCentre + glm::vec2(100, 0), 3);
    EXPECT_EQ(drag->State(), S::Idle);
    EXPECT_EQ(dragStates, (std::vector<GestureState>{S::Possible, S::Began, S::Cancelled, S::Idle}));

    auto gone = tap->stateChanged.Add([this](const Engine::GestureStateChange& c) {
        // Destroys the node while its gesture is still notifying. Neither the rest of this tap nor
        // the next may reach it, and drag, tap and object must not be used after this point.
        if (c.state == S::Possible) world.World().Destroy(object);
    });
    world.Tap(kCentre);
    world.Tap(kCentre);
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureTest, DeltasFollowTheTargetPlaneUntilIdle) {
    drag->OverrideTargetPosition({5, 5, 5});
    EXPECT_EQ(drag->TargetPosition(), glm::vec3(5, 5, 5));
    world.Drag(kCentre, kCentre + glm::vec2(kPixelsPerUnit, 0), 2);
    // 96 pixels still make one unit although the target plane now lies at z = 5.
    EXPECT_NEAR(moved.x, 1.0f, 1e-4f) << "an orthographic view moves alike at any depth";
    EXPECT_EQ(drag->TargetPosition(), object->GetTransform().Position()) << "the override ends with the gesture";
}

}  // namespace
