#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/TouchLayer.h"
#include "engine/input/TransformGesture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gameui/drag/DragAndDrop.h"
#include "support/TestWorld.h"

namespace {

using Engine::GestureState;
using Engine::TouchPhase;
using Vornel::Lab::DragAndDrop;
using State = DragAndDrop::DragAndDropState;

// A kind that can refuse pick-ups and notes what its hook hears.
class ProbeDrag : public DragAndDrop {
public:
    bool CanInteract() override { return allow && DragAndDrop::CanInteract(); }
    void StateChange(const Engine::GestureStateChange& args) override {
        hooks.push_back(args.state);
        states.push_back(state);
    }
    bool allow = true;
    std::vector<GestureState> hooks;
    std::vector<DragAndDrop::DragAndDropState> states;
};

// A 540 x 960 window, a camera 10 units in front of the origin: 96 pixels a world unit, the
// window centre at the origin. The object is a 2 x 2 x 2 box there.
class DragAndDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(540, 960);
        world.UseInput();
        Engine::Node* cameraNode = world.World().CreateNode("Camera");
        cameraNode->tag = "MainCamera";
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        cameraNode->AddComponent<Engine::Camera>();
        cameraNode->AddComponent<Engine::TouchLayer>();
    }

    template <class F>
    ProbeDrag* MakeObject(F&& configure) {
        object = world.World().CreateNode("Flask");
        object->AddComponentWith<Engine::BoxCollider>([](Engine::BoxCollider& b) { b.size = {2, 2, 2}; });
        object->AddComponent<Engine::TransformGesture>();
        pivot = object->AddChild("Pivot");
        return object->AddComponentWith<ProbeDrag>([&](ProbeDrag& d) {
            d.pivot = pivot;
            configure(d);
        });
    }
    ProbeDrag* MakeObject() {
        return MakeObject([](ProbeDrag&) {});
    }

    static glm::vec2 Window(glm::vec2 worldPoint) { return {270.0f + 96.0f * worldPoint.x, 480.0f - 96.0f * worldPoint.y}; }
    void Touch(TouchPhase phase, glm::vec2 worldPoint) {
        world.InjectTouch(0, phase, Window(worldPoint));
        world.Step();
    }
    glm::vec3 Position() const { return object->GetTransform().Position(); }
    float PivotAngle() const { return pivot->GetTransform().EulerAngles().z; }

    Testing::TestWorld world{1.0 / 60.0};
    Engine::Node* object = nullptr;
    Engine::Node* pivot = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(DragAndDropTest, TheGrabPointIsAShareOfTheColliderFromItsMinimumCorner) {
    ProbeDrag* drag = MakeObject([](ProbeDrag& d) { d.pivotPoint = {0.5f, 1.0f, 0.25f}; });
    EXPECT_EQ(drag->DragPoint(), glm::vec3(0.0f, 1.0f, -0.5f));
    EXPECT_EQ(drag->centerOfMass, glm::vec3(0.0f));
    EXPECT_EQ(drag->mouseUpPosition, glm::vec3(0.0f, 1.0f, -0.5f));
    EXPECT_EQ(drag->DragAndDropCamera(), Engine::Camera::Main());
}

TEST_F(DragAndDropTest, ATapGoesManualThenIdleAtOnceWithoutMoving) {
    ProbeDrag* drag = MakeObject();
    world.Tap(Window({0.2f, 0.2f}));
    EXPECT_EQ(drag->hooks, (std::vector<GestureState>{GestureState::Possible, GestureState::Idle}));
    EXPECT_EQ(drag->states, (std::vector<State>{State::Manual, State::Idle}));
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

TEST_F(DragAndDropTest, WithoutSmoothingEachMovePlacesTheObjectAtOnce) {
    ProbeDrag* drag = MakeObject([](ProbeDrag& d) { d.pivotPoint = {0.5f, 0.5f, 0.5f}; });
    Touch(TouchPhase::Began, {0, 0});
    EXPECT_EQ(drag->State(), State::Manual);
    for (int step = 1; step <= 4; ++step) {
        Touch(TouchPhase::Moved, {0.5f * step, 0});
        // The grab point (the centre) goes under the finger, and this move's half unit on top.
        ExpectNear(Position(), {0.5f * step + 0.5f, 0, 0});
    }
    Touch(TouchPhase::Ended, {2, 0});
    EXPECT_EQ(drag->State(), State::Idle);
    ExpectNear(Position(), {2.5f, 0, 0});
    // The hook hears each new gesture state once, not every Changed.
    EXPECT_EQ(drag->hooks, (std::vector<GestureState>{GestureState::Possible, GestureState::Began, GestureState::Changed,
                                                      GestureState::Ended, GestureState::Idle}));
}

TEST_F(DragAndDropTest, WithSmoothingTheGrabPointStaysUnderTheFingerThenEasesToItsTargetAndSnaps) {
    ProbeDrag* drag = MakeObject([](ProbeDrag& d) {
        d.pivotPoint = {0.0f, 0.0f, 0.5f};  // the bottom-left corner
        d.dragSmoothing = true;
    });
    Touch(TouchPhase::Began, {0, 0});
    for (int step = 1; step <= 4; ++step) {
        Touch(TouchPhase::Moved, {0.5f * step, 0.25f * step});
        ExpectNear(Position() + drag->DragPoint(), {0.5f * step, 0.25f * step, 0});
    }
    // A kind may aim it elsewhere before the finger lifts; a slowed game still lets go.
    drag->targetPosition = Position() + glm::vec3(3.0f, 0.0f, 0.0f);
    const glm::vec3 target = drag->targetPosition;
    Engine::Time::SetTimeScale(0.0f);
    Touch(TouchPhase::Ended, {2, 1});
    EXPECT_EQ(drag->State(), State::Automatic);
    world.Step(8);
    EXPECT_EQ(drag->State(), State::Automatic);
    const float left = glm::length(target - Position());
    EXPECT_GT(left, 0.1f);
    EXPECT_LT(left, 1.5f) << "more than half way after 0.15 s";
    world.Step(10);
    EXPECT_EQ(drag->State(), State::Idle);
    EXPECT_EQ(Position(), target) << "snapped";
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DragAndDropTest, WithOnlyTheSwingOnTheObjectStillFollowsAndAReleaseEndsIdle) {
    ProbeDrag* drag = MakeObject([](ProbeDrag& d) {
        d.pivotPoint = {0.5f, 1.0f, 0.5f};  // hangs from its top
        d.angularDragSmoothing = true;
    });
    Touch(TouchPhase::Began, {0, 0.5f});
    for (int step = 1; step <= 4; ++step) Touch(TouchPhase::Moved, {0.5f * step, 0.5f});
    // Top under the finger, plus the last move.
    ExpectNear(Position(), glm::vec3(2.0f, 0.5f, 0) - drag->DragPoint() + glm::vec3(0.5f, 0, 0));
    EXPECT_LT(PivotAngle(), -1.0f) << "moving right swings it back to the left";
    Touch(TouchPhase::Ended, {2, 0.5f});
    EXPECT_EQ(drag->State(), State::Idle);
    // Once still it turns back to hanging straight down.
    world.Step(120);
    EXPECT_NEAR(PivotAngle(), 0.0f, 0.05f);
}

TEST_F(DragAndDropTest, ThePendulumTurnsTheShortWayRound) {
    // Hung so that its rest angle is 170 degrees, from a pivot standing at -170.
    const float x = 0.5f - std::tan(glm::radians(10.0f)) / 2.0f;
    ProbeDrag* drag = MakeObject([x](ProbeDrag& d) {
        d.pivotPoint = {x, 0.0f, 0.5f};
        d.angularDragSmoothing = true;
    });
    (void)drag;
    pivot->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0, 0, -170))));
    world.Step();
    // 20 degrees to go the short way, at 6 a second of it per second: 2 degrees this frame.
    EXPECT_NEAR(PivotAngle(), -172.0f, 0.01f);
}

TEST_F(DragAndDropTest, ARefusedPickUpIgnoresEveryChangeAndTheHook) {
    ProbeDrag* drag = MakeObject();
    drag->allow = false;
    world.Drag(Window({0, 0}), Window({2, 0}), 4);
    EXPECT_TRUE(drag->hooks.empty());
    EXPECT_EQ(drag->State(), State::Idle);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

TEST_F(DragAndDropTest, SwitchingOffMidDragReturnsToIdleAndStopsListening) {
    ProbeDrag* drag = MakeObject([](ProbeDrag& d) { d.dragSmoothing = true; });
    Touch(TouchPhase::Began, {0, 0});
    Touch(TouchPhase::Moved, {1, 0});
    ASSERT_EQ(drag->State(), State::Manual);
    drag->SetEnabled(false);
    EXPECT_EQ(drag->State(), State::Idle);
    const glm::vec3 stopped = Position();
    Touch(TouchPhase::Moved, {2, 0});
    Touch(TouchPhase::Ended, {2, 0});
    EXPECT_EQ(Position(), stopped);

    // The gesture itself can be switched off as well.
    drag->SetEnabled(true);
    drag->SetInteractable(false);
    world.Drag(Window({1, 0}), Window({3, 0}), 4);
    EXPECT_EQ(Position(), stopped);
}

}  // namespace
