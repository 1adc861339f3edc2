/*
 * Checks movers that swing between two ends: position, rotation, scale and hover. The world steps
 * by a fixed eighth of a second, so a leg of one second is eight frames and the positions can be
 * listed frame by frame and compared exactly. Moves and hovers are read from the node after each
 * frame, and the scale tests also count the running routines, since a scale swing is a chain of
 * them. How long each end is held differs between the movers, so one list of expected values can't
 * serve for another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "presentation/movement/BaseMoveBetweenTwoPoints.h"
#include "presentation/movement/BaseRotationBetweenTwoPoints.h"
#include "presentation/movement/BaseScaleBetweenTwoPoints.h"
#include "presentation/movement/SimpleConstantHover.h"
#include "support/TestWorld.h"

namespace {

using namespace Qev::Movement;
using Qev::EasingLerps;

// Eighths of a second add up exactly, so every step below is exact.
constexpr double kDt = 0.125;

class PingPongTest : public ::testing::Test {
protected:
    Engine::Node* MakeNode(glm::vec3 position = glm::vec3(0.0f)) {
        Engine::Node* node = world.World().CreateNode("Moving");
        node->GetTransform().SetPosition(position);
        return node;
    }
    // x of the node after each of the next frames.
    std::vector<float> XsOver(Engine::Node& node, int frames) {
        // The first entry is taken after a step, so it already shows what the mover did in its
        // first frame.
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            xs.push_back(node.GetTransform().Position().x);
        }
        return xs;
    }

    Testing::TestWorld world{kDt};
};

TEST_F(PingPongTest, AMoveGoesOutAndBackReplayingItsLegAndHoldingAFrameAtEachEnd) {
    Engine::Node* node = MakeNode({-20.0f, 0.0f, 0.0f});
    node->AddComponentWith<BaseMoveBetweenTwoPoints>([](BaseMoveBetweenTwoPoints& m) {
        m.Init({0, 0, 0}, {8, 0, 0}, EasingLerps::Lerp, EasingLerps::None, 1.0f, false);
    });
    // Eight frames a leg; the timer passes each end by a frame, and the lerp clamps that.
    const std::vector<float> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 1};
    // The node stood at -20, which appears nowhere in the list. Each end shows for four frames in
    // a row: 8 on frames 9 to 12 and 0 on frames 20 to 23.
    EXPECT_EQ(XsOver(*node, 24), expected) << "jumps to the first point on its first frame";
}

TEST_F(PingPongTest, AMoveFirstGlidesFromWhereItStoodThenRestartsItsTimer) {
    Engine::Node* node = MakeNode({-8.0f, 0.0f, 0.0f});
    auto* move = node->AddComponentWith<BaseMoveBetweenTwoPoints>([](BaseMoveBetweenTwoPoints& m) {
        m.pointOne = {0, 0, 0};
        m.pointTwo = {8, 0, 0};
        m.lerpSpeed = 1.0f;
    });
    // Starting 8 units off, the glide takes one second like any leg: -8 on the first frame and 0
    // on the ninth. After two more frames at 0 the leg towards 8 begins.
    const std::vector<float> expected = {-8, -7, -6, -5, -4, -3, -2, -1, 0, 0, 0, 1, 2};
    EXPECT_EQ(XsOver(*node, 13), expected);
    EXPECT_TRUE(move->hasHitPointOneYet);
    EXPECT_EQ(move->initialPosition, glm::vec3(-8.0f, 0.0f, 0.0f));
}

TEST_F(PingPongTest, ARotationLerpsItsAnglesAsStoredSo350To10GoesTheLongWay) {
    Engine::Node* node = MakeNode();
    node->AddComponentWith<BaseRotationBetweenTwoPoints>([](BaseRotationBetweenTwoPoints& r) {
        r.rotationOne = {0, 350, 0};
        r.rotationTwo = {0, 10, 0};
        r.lerpSpeed = 1.0f;
    });
    // The first frame shows the start of the leg, so five frames are 4 x 0.125 = 0.5 seconds. Half
    // way from 350 to 10 as plain numbers is 180; the short way round would give 0.
    world.Step(5);  // half way through the first leg
    const glm::quat half = node->GetTransform().Rotation();
    EXPECT_GT(std::abs(glm::dot(half, glm::quat(glm::radians(glm::vec3(0, 180, 0))))), 0.9999f);
}

TEST_F(PingPongTest, AScaleSwingsBetweenItsTwoSizesWithOneChainAtATime) {
    Engine::Node* node = MakeNode();
    auto* swing = node->AddComponentWith<BaseScaleBetweenTwoPoints>([](BaseScaleBetweenTwoPoints& s) {
        // The offset (3, 4, 0) has length 5, so at speed 5 a leg takes one second. It is added to
        // the start scale of 1, which gives the end (4, 5, 1).
        s.scaleOffSet = {3, 4, 0};
        s.speed = 5.0f;  // one-second legs
    });
    auto& routines = world.World().Routines();
    EXPECT_EQ(swing->endScale, glm::vec3(4, 5, 1));
    // It starts between frames, so each leg's first frame shows where the leg begins.
    world.Step(5);
    EXPECT_EQ(node->GetTransform().LocalScale(), glm::vec3(2.5f, 3, 1));
    // The ninth frame shows the far end, and the way back begins there without a pause, so four
    // frames later the scale is half way again.
    world.Step(4);
    EXPECT_EQ(node->GetTransform().LocalScale(), glm::vec3(4, 5, 1));
    world.Step(4);
    EXPECT_EQ(node->GetTransform().LocalScale(), glm::vec3(2.5f, 3, 1)) << "half way back";
    EXPECT_EQ(routines.Count(), 1u);

    // Two calls without a frame between them. If each only added its chain, two would run at once
    // and both would write the scale.
    swing->ScaleUp();
    swing->ScaleDown();
    EXPECT_EQ(routines.Count(), 1u) << "a new chain replaces the old";
    // Disabling ends the chain at once and enabling starts a single new one, with no frame stepped
    // in between.
    swing->SetEnabled(false);
    EXPECT_EQ(routines.Count(), 0u);
    swing->SetEnabled(true);
    EXPECT_EQ(routines.Count(), 1u);
}

TEST_F(PingPongTest, AScaleWithNothingToSwingBetweenNeverSpinsWithinAFrame) {
    Engine::Node* still = MakeNode();
    // With both ends equal a leg has no length and takes no time, so a chain that kept starting
    // legs without waiting would never leave the frame.
    still->AddComponent<BaseScaleBetweenTwoPoints>();  // no offset: both ends the same
    world.Step(3);
    EXPECT_EQ(still->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(world.World().Routines().Count(), 0u) << "nothing to swing: the chain ends";

    // Legs that take no time still wait a frame between them.
    Engine::Node* rushed = MakeNode();
    rushed->AddComponentWith<BaseScaleBetweenTwoPoints>([](BaseScaleBetweenTwoPoints& s) {
        s.scaleOffSet = {1, 0, 0};
        // A negative speed gives legs no time to wait for. That the step returns at all, with one
        // routine still alive, shows the chain gives up control between legs.
        s.speed = -1.0f;
    });
    world.Step(3);
    EXPECT_EQ(world.World().Routines().Count(), 1u);
}

TEST_F(PingPongTest, AHoverBobsBetweenItsStartAndItsDistanceAndTakesANegativeTimeAsPositive) {
    Engine::Node* up = MakeNode({0, 1, 0});
    Engine::Node* flipped = MakeNode({0, 1, 0});
    auto configure = [](float time) {
        // Captures the time by value, because the returned function runs after configure has ended
        // and its parameter is gone.
        return [time](SimpleConstantHover& h) {
            h.easingLerpType = EasingLerps::Lerp;
            h.hoverDistance = 4.0f;
            h.hoverTime = time;
        };
    };
    // Both nodes start at the same height and differ only in the sign of the time, so their lists
    // have to match value for value.
    up->AddComponentWith<SimpleConstantHover>(configure(1.0f));
    flipped->AddComponentWith<SimpleConstantHover>(configure(-1.0f));
    std::vector<float> ys, flippedYs;
    for (int i = 0; i < 18; ++i) {
        world.Step();
        ys.push_back(up->GetTransform().Position().y);
        flippedYs.push_back(flipped->GetTransform().Position().y);
    }
    // Up in a second, reflected at the top, down in a second; never below the start.
    const std::vector<float> expected = {1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 4.5f, 4, 3.5f, 3, 2.5f, 2, 1.5f, 1, 1.5f, 2};
    // Four units in one second are 0.5 a frame, and the first frame already moves: 1.5. The top at
    // 5 comes on frame 8 and the start height on frame 16, each for one frame only.
    EXPECT_EQ(ys, expected);
    EXPECT_EQ(flippedYs, expected);
}

}  // namespace
