/*
 * Runs the scale, move, rotate and wait routines of TransformRoutineLerps in a test world with a
 * fixed step and checks their length in frames, their path and their final value. A tween is
 * started on a runner component while it moves a separate target node. Start notes the current
 * frame, the callback counts itself and notes how many frames have passed, and FramesToComplete
 * steps the world until that happens. A test that runs several tweens in turn sets calls back to 0
 * before each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "presentation/easing/TransformRoutineLerps.h"
#include "support/TestWorld.h"

namespace {

using Qev::EasingLerps;
using Qev::TransformRoutineLerps;

// Runs the tweens, as a caller's own component would.
class Runner : public Engine::Component {};

// Eighths of a second add up exactly, so frame counts are exact.
constexpr double kDt = 0.125;

// Holds the world, the two nodes and the callback record that the helpers share.
class TransformRoutineLerpsTest : public ::testing::Test {
protected:
    // The runner has a node of its own so that destroying the target does not also take away the
    // component that runs the routines.
    void SetUp() override {
        runner = world.World().CreateNode("runner")->AddComponent<Runner>();
        target = world.World().CreateNode("target");
        world.Step();
    }

    // The callback reads startFrame when it runs, not when it is made. That matters because it is
    // built as an argument, before Start has stored the frame.
    std::function<void()> Callback() {
        return [this] {
            ++calls;
            calledAfter = Engine::Time::FrameCount() - startFrame;
        };
    }

    // The frame is stored first because a tween with nothing to cover calls back inside
    // StartRoutine.
    Engine::RoutineHandle Start(Engine::Routine routine) {
        startFrame = Engine::Time::FrameCount();
        return runner->StartRoutine(std::move(routine));
    }

    // Steps until the callback runs; the frames since the start, or -1.
    int FramesToComplete(int limit = 200) {
        // Stops at once if the callback has already run. The result counts from Start, so frames a
        // test stepped in between are included.
        for (int i = 0; i < limit && calls == 0; ++i) world.Step();
        return calls == 0 ? -1 : static_cast<int>(calledAfter);
    }

    // Goes through target, so it must not be used once that node is destroyed.
    Engine::Transform& T() { return target->GetTransform(); }

    Testing::TestWorld world{kDt};
    Runner* runner = nullptr;
    Engine::Node* target = nullptr;
    // Counts callbacks from every tween of the test, and doubles as the stop signal for
    // FramesToComplete.
    int calls = 0;
    std::uint64_t startFrame = 0;
    std::uint64_t calledAfter = 0;
};

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// For unit quaternions the limit lets through about half a degree of difference.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

TEST_F(TransformRoutineLerpsTest, ScaleLastsDistanceOverSpeedAndEndsExactlyBeforeTheCallback) {
    T().SetLocalScale(glm::vec3(1.0f));
    glm::vec3 seenInCallback(0.0f);
    // Reads the scale before counting the call, which shows that the final value is already in
    // place when the callback runs.
    Start(TransformRoutineLerps::Scale(target, glm::vec3(3.0f), 1.0f, [&] {
        seenInCallback = T().LocalScale();
        Callback()();
    }));
    // Linear: 1.75 s into a length of 2 * sqrt(3).
    world.Step(14);
    EXPECT_NEAR(T().LocalScale().x, 1.0f + 2.0f * 1.75f / 3.4641016f, 1e-5f);
    // ceil(3.4641 / 0.125) = 28 frames.
    EXPECT_EQ(FramesToComplete(), 28);
    EXPECT_EQ(seenInCallback, glm::vec3(3.0f));
    // Further frames must neither call back again nor move the scale off its end.
    world.Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(T().LocalScale(), glm::vec3(3.0f));
}

struct LinearMove {
    float distance, speed;
    int frames;
};

TEST_F(TransformRoutineLerpsTest, LocalPositionMovesLinearlyForDistanceOverSpeed) {
    for (const LinearMove m : {LinearMove{10.0f, 2.0f, 40}, LinearMove{1.0f, 4.0f, 2}}) {
        SCOPED_TRACE(m.distance);
        calls = 0;
        T().SetLocalPosition(glm::vec3(0.0f));
        const glm::vec3 end(0.0f, m.distance, 0.0f);
        // The linear curve ignores its direction, so EaseInOut here must still give an even pace,
        // with half the distance at half the frames.
        Start(TransformRoutineLerps::LocalPosition(target, end, m.speed, Callback(), EasingLerps::EaseInOut,
                                                   EasingLerps::Lerp));
        world.Step(m.frames / 2);
        EXPECT_NEAR(T().LocalPosition().y, m.distance / 2.0f, 1e-5f);
        EXPECT_EQ(FramesToComplete(), m.frames);
        EXPECT_EQ(T().LocalPosition(), end);
    }
}

// The parent sits at x = 10, which keeps world and local positions apart. The end point 11 is one
// unit away in the world, so at speed 1 the move lasts 8 frames; read as a local position it would
// be 11 units away.
TEST_F(TransformRoutineLerpsTest, EasedPositionWorksInTheWorldAndFirstMovesAFrameLater) {
    Engine::Node* parent = world.World().CreateNode("parent");
    parent->GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    target->SetParent(parent, false);
    T().SetLocalPosition(glm::vec3(0.0f));

    const Qev::EasingLerp quadIn(EasingLerps::Quad, EasingLerps::EaseIn);
    Start(TransformRoutineLerps::Position(target, glm::vec3(11.0f, 0.0f, 0.0f), 1.0f, quadIn, Callback()));
    // Starting the eased move leaves the node where it was. Halfway through, Quad In has covered
    // 0.5^2 = 0.25.
    EXPECT_EQ(T().Position().x, 10.0f);
    world.Step(4);  // half a second of a one-second move
    EXPECT_NEAR(T().Position().x, 10.25f, 1e-5f);
    EXPECT_EQ(FramesToComplete(), 8);
    EXPECT_EQ(T().LocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(TransformRoutineLerpsTest, PlainPositionStepsAtSpeedAndSnapsWhenClose) {
    Start(TransformRoutineLerps::Position(target, glm::vec3(1.005f, 0.0f, 0.0f), 1.0f, Callback()));
    world.Step(7);
    EXPECT_NEAR(T().Position().x, 1.0f, 1e-6f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FramesToComplete(), 8);
    EXPECT_EQ(T().Position().x, 1.005f);
}

TEST_F(TransformRoutineLerpsTest, EularRotateDurationAndWayRound) {
    // 90 degrees at 45 a second is 2 s, or 16 frames.
    Start(TransformRoutineLerps::EularRotate(target, glm::vec3(0.0f, 0.0f, 90.0f), 45.0f, Callback()));
    EXPECT_EQ(FramesToComplete(), 16);
    EXPECT_TRUE(SameRotation(T().Rotation(), glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, 90.0f)))));

    // 350 to 10: the duration comes from the unwrapped 340 degrees either way, 2 s at 170.
    struct Case {
        bool correctAngle;
        // The z angle after 8 of 16 frames. Corrected, 350 goes on to 370 and is at 360, the same
        // as 0, halfway. Uncorrected, it runs back from 350 to 10 and passes 180.
        float midway;
    };
    for (const Case c : {Case{true, 0.0f}, Case{false, 180.0f}}) {
        SCOPED_TRACE(c.correctAngle);
        calls = 0;
        // The start has to be read back as 350. Taken as -10 it would be 20 degrees from the end,
        // and the turn would be over in a single frame.
        T().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, 350.0f))));
        Start(TransformRoutineLerps::EularRotate(target, glm::vec3(0.0f, 0.0f, 10.0f), 170.0f, Callback(),
                                                 c.correctAngle));
        world.Step(8);
        EXPECT_TRUE(SameRotation(T().Rotation(), glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, c.midway)))));
        EXPECT_EQ(FramesToComplete(), 16);
    }
}

TEST_F(TransformRoutineLerpsTest, QuaternionRotateTakesTheTurnAngleOverSpeed) {
    // 270 degrees one way is a 90 degree turn the other: both last 2 s at 45.
    for (const float degrees : {90.0f, 270.0f}) {
        SCOPED_TRACE(degrees);
        calls = 0;
        T().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const glm::quat end = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
        Start(TransformRoutineLerps::QuaternionRotate(target, end, 45.0f, Callback()));
        world.Step(8);
        // glm::slerp also takes the shorter way, so it gives the midpoint for both angles.
        EXPECT_TRUE(SameRotation(T().Rotation(), glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), end, 0.5f)));
        EXPECT_EQ(FramesToComplete(), 16);
        // Compared exactly, signs included: the tween finishes on the given quaternion, even where
        // the short way round leads to its negative.
        EXPECT_EQ(T().Rotation(), end);
    }
}

TEST_F(TransformRoutineLerpsTest, WaitCallsBackAfterItsGameSeconds) {
    Start(TransformRoutineLerps::Wait(1.0f, Callback()));
    EXPECT_EQ(FramesToComplete(), 8);
}

// Each tween aimed at where the node already is.
const std::function<Engine::Routine(Engine::Node*, float, std::function<void()>)> kInPlace[] = {
    [](Engine::Node* n, float speed, std::function<void()> cb) {
        return TransformRoutineLerps::Scale(n, n->GetTransform().LocalScale(), speed, cb);
    },
    [](Engine::Node* n, float speed, std::function<void()> cb) {
        return TransformRoutineLerps::LocalPosition(n, n->GetTransform().LocalPosition(), speed, cb);
    },
    [](Engine::Node* n, float speed, std::function<void()> cb) {
        // The direction argument selects the eased overload; without it the call would go to the
        // one that steps at a fixed speed.
        return TransformRoutineLerps::Position(n, n->GetTransform().Position(), speed, cb, EasingLerps::EaseInOut);
    },
    [](Engine::Node* n, float speed, std::function<void()> cb) {
        return TransformRoutineLerps::EularRotate(n, n->GetTransform().EulerAngles(), speed, cb);
    },
    [](Engine::Node* n, float speed, std::function<void()> cb) {
        return TransformRoutineLerps::QuaternionRotate(n, n->GetTransform().Rotation(), speed, cb);
    },
};

// At speed 0 the duration is 0 / 0, which has to count as finished and not as endless.
TEST_F(TransformRoutineLerpsTest, NothingToCoverCompletesInTheStartCallAtAnySpeed) {
    T().SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    T().SetLocalScale(glm::vec3(2.0f));
    for (const float speed : {1.0f, 0.0f})
        for (std::size_t i = 0; i < std::size(kInPlace); ++i) {
            SCOPED_TRACE("tween " + std::to_string(i) + " speed " + std::to_string(speed));
            calls = 0;
            const Engine::RoutineHandle handle = Start(kInPlace[i](target, speed, Callback()));
            // No frame has been stepped since Start, so the callback can only have run inside the
            // start call.
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(handle.IsRunning());
        }
}

// A real distance at speed 0 gives an infinite duration, so the fraction stays 0. EXPECT_EQ also
// catches NaN, which is not equal to anything.
TEST_F(TransformRoutineLerpsTest, ZeroSpeedHoldsTheStartWithoutNotANumber) {
    for (const auto type : {EasingLerps::Elastic, EasingLerps::Bounce, EasingLerps::Quad}) {
        SCOPED_TRACE(type);
        T().SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
        Start(TransformRoutineLerps::LocalPosition(target, glm::vec3(5.0f), 0.0f, Callback(), EasingLerps::EaseIn,
                                                   type));
        Start(TransformRoutineLerps::Position(target, glm::vec3(5.0f), 0.0f, Callback(), EasingLerps::EaseOut,
                                              type));
        world.Step(20);
        EXPECT_EQ(T().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
        // These tweens never end by themselves, so without the stop they would go on writing to
        // the node during the next curve.
        runner->StopAllRoutines();
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(TransformRoutineLerpsTest, StoppingTheHandleLeavesTheValueAndSkipsTheCallback) {
    Engine::RoutineHandle handle =
        Start(TransformRoutineLerps::LocalPosition(target, glm::vec3(10.0f, 0.0f, 0.0f), 2.0f, Callback()));
    world.Step(10);
    ASSERT_TRUE(handle.IsRunning());
    handle.Stop();
    const glm::vec3 where = T().LocalPosition();
    EXPECT_NEAR(where.x, 2.5f, 1e-5f);
    // The full move lasts 40 frames, so 60 in all would have finished it if the stop had not held.
    world.Step(50);
    EXPECT_EQ(T().LocalPosition(), where);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsRunning());
}

// Six tweens share one target, and none is near its end after three frames, the shortest lasting
// several seconds.
TEST_F(TransformRoutineLerpsTest, DestroyedNodeEndsEveryTweenQuietly) {
    Start(TransformRoutineLerps::Scale(target, glm::vec3(5.0f), 1.0f, Callback()));
    Start(TransformRoutineLerps::LocalPosition(target, glm::vec3(5.0f), 1.0f, Callback()));
    Start(TransformRoutineLerps::Position(target, glm::vec3(5.0f), 1.0f, Callback()));
    Start(TransformRoutineLerps::Position(target, glm::vec3(5.0f), 1.0f, Callback(), EasingLerps::EaseInOut));
    Start(TransformRoutineLerps::EularRotate(target, glm::vec3(90.0f), 10.0f, Callback()));
    Start(TransformRoutineLerps::QuaternionRotate(target, glm::angleAxis(1.0f, glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f,
                                                  Callback()));
    world.Step(3);
    // Makes sure all six are still running, so the later count of 0 can only come from the
    // destroyed node.
    ASSERT_EQ(world.World().Routines().Count(), 6u);
    world.World().Destroy(target);
    world.Step(3);
    EXPECT_EQ(world.World().Routines().Count(), 0u);
    EXPECT_EQ(calls, 0);
}

}  // namespace
