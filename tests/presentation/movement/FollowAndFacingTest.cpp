/*
 * Checks components that take their position or rotation from something else: a followed node, the
 * main camera, a surface nearby, random offsets or the keypad. Most tests set the source, step the
 * world one or two frames and compare the node with values worked out by hand. The followers snap
 * on their first frame and only then close a gap bit by bit, so their tests step once before they
 * open the gap. Directions are compared as axis vectors, which shows what a component aligns and
 * what it leaves free.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "presentation/movement/Billboarder.h"
#include "presentation/movement/FaceCamera.h"
#include "presentation/movement/LerpFollowPosition.h"
#include "presentation/movement/LerpFollowRotation.h"
#include "presentation/movement/RandomMotions.h"
#include "presentation/movement/Simple3DSpaceMovment.h"
#include "presentation/movement/SimpleRotateToMeshNormal.h"
#include "support/TestWorld.h"

namespace {

using namespace Qev::Movement;

// Compares by distance, so one tolerance covers all three axes together, and a failure prints both
// vectors instead of a bare number.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                                      << b.y << ", " << b.z << ")";
}

// Frames of a tenth of a second.
class FollowTest : public ::testing::Test {
protected:
    Testing::TestWorld world{0.1};
    // Uses the world in its initialiser, so it has to stay declared after it: members are built in
    // the order they are declared.
    Engine::Node* target = world.World().CreateNode("Target");
};

TEST_F(FollowTest, APositionFollowerSnapsToTheChosenAxesAtStartAndHoldsTheOthersAtZero) {
    target->GetTransform().SetPosition({4.0f, 7.0f, -3.0f});
    Engine::Node* node = world.World().CreateNode("Follower");
    node->GetTransform().SetPosition({1.0f, 1.0f, 1.0f});
    node->AddComponentWith<LerpFollowPosition>([&](LerpFollowPosition& f) {
        f.transformToFollow = target;
        // Only x is followed. The result takes x = 4 from the target, while y and z become 0
        // although neither the target nor the follower has 0 there.
        f.lerpPositionFollowAxes.x = true;
    });
    world.Step();
    ExpectNear(node->GetTransform().Position(), {4.0f, 0.0f, 0.0f});
    // Pushes the node off its unfollowed axes after the start, to show that they are written as 0
    // on later frames too and not just in the snap.
    node->GetTransform().SetPosition({4.0f, 5.0f, 5.0f});
    world.Step();
    ExpectNear(node->GetTransform().Position(), {4.0f, 0.0f, 0.0f});
}

// The share of the gap closed in one frame of 0.1 s, by speed and multiplier; a factor of 2 or
// more lands on the target instead of overshooting for ever.
TEST_F(FollowTest, EachFrameClosesItsShareOfTheGapAndAnOvershootingFactorLandsOnTheTarget) {
    struct Case {
        float speed;
        bool byDistance;
        float gap;
        float expectedLeft;
    };
    // The factor is speed x 0.1, multiplied by the gap as well when byDistance is set. The last
    // row gives 5 x 0.1 x 10 = 5, so it lands on the target.
    const Case cases[] = {
        {0.2f, true, 10.0f, 8.0f},    // 10 x 0.2 x 0.1 = 0.2 of the gap: 2 units
        {0.2f, false, 10.0f, 9.8f},   // 0.02 of the gap
        {15.0f, false, 10.0f, -5.0f}, // factor 1.5: overshoots, yet settles
        {20.0f, false, 10.0f, 0.0f},  // factor 2 would swing back and forth for ever
        {5.0f, true, 10.0f, 0.0f},    // factor 5 would fly off
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so the followers of earlier rows don't run along and each
        // one starts from the origin.
        Testing::TestWorld w{0.1};
        Engine::Node* goal = w.World().CreateNode("Goal");
        Engine::Node* node = w.World().CreateNode("Follower");
        auto* follow = node->AddComponentWith<LerpFollowPosition>([&](LerpFollowPosition& f) {
            f.transformToFollow = goal;
            f.lerpPositionFollowAxes = {true, true, true};
            f.lerpPositionFollowSpeed = c.speed;
            f.useDistancePositionLerpMultiplier = c.byDistance;
        });
        // The first frame uses up the snap while goal and follower are both at the origin. Only
        // then does the goal move, so the second frame shows exactly one share of the gap.
        w.Step();
        goal->GetTransform().SetPosition({c.gap, 0.0f, 0.0f});
        w.Step();
        // Measures what is left of the gap, with its sign. The row with factor 1.5 ends at x = 15,
        // 5 beyond the goal, which reads as -5.
        EXPECT_NEAR(c.gap - node->GetTransform().Position().x, c.expectedLeft, 1e-4f) << "speed " << c.speed;
        // The position the component keeps for itself must agree with the node's, since the next
        // frame's share is worked out from it.
        EXPECT_EQ(follow->position, node->GetTransform().Position());
    }
}

TEST_F(FollowTest, ARotationFollowerGoesTheShortWayRoundAndClampsAnOvershootingFactor) {
    // The result is what has to be added to a difference in angle, not the corrected angle: 340 -
    // 360 = -20 and -300 + 360 = 60. A difference of 270 gets 0 and stays as it is.
    EXPECT_EQ(LerpFollowRotation::CorrectFloat(340.0f), -360.0f);
    EXPECT_EQ(LerpFollowRotation::CorrectFloat(-300.0f), 360.0f);
    EXPECT_EQ(LerpFollowRotation::CorrectFloat(270.0f), 0.0f);

    target->GetTransform().SetRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0)));
    Engine::Node* node = world.World().CreateNode("Follower");
    auto* follow = node->AddComponentWith<LerpFollowRotation>([&](LerpFollowRotation& f) {
        f.transformToFollow = target;
        f.lerpRotationFollowAxes.y = true;
        f.useDistanceRotationLerpMultiplier = false;
        f.lerpRotationFollowSpeed = 5.0f;  // half the gap a frame
    });
    world.Step();
    // Writes the stored angles directly, after the snap, so that the gap crosses zero: 10 - 350 =
    // -340, and the correction of 360 makes it 20.
    follow->rotation = {0.0f, 350.0f, 0.0f};
    EXPECT_EQ(follow->CorrectRotationDifference(follow->GetTargetRotation() - follow->rotation), glm::vec3(0, 20, 0));
    world.Step();
    // From 350 half of 20 onwards is 0 degrees, not 180.
    EXPECT_GT(std::abs(glm::dot(node->GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 0.9999f);

    follow->lerpRotationFollowSpeed = 30.0f;  // factor 3
    // The gap is now 40 degrees and the factor 30 x 0.1 = 3, which unclamped would turn by 120.
    // The follower has to stop at 40.
    target->GetTransform().SetRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)));
    world.Step();
    EXPECT_NEAR(follow->rotation.y, 40.0f, 1e-3f);
}

class FacingTest : public ::testing::Test {
protected:
    // Gives every camera the same tag, so a test can have two main cameras and remove one to see
    // who takes over.
    Engine::Node* MakeCamera(const std::string& name, glm::quat rotation) {
        Engine::Node* cam = world.World().CreateNode(name);
        cam->tag = "MainCamera";
        cam->AddComponent<Engine::Camera>();
        cam->GetTransform().SetRotation(rotation);
        return cam;
    }
    Testing::TestWorld world;
};

TEST_F(FacingTest, ABillboardFacesAsTheCameraDoesAndTakesTheNextCameraWhenItsOwnGoes) {
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Engine::Node* first = MakeCamera("First", turned);
    Engine::Node* board = world.World().CreateNode("Board");
    auto* billboard = board->AddComponent<Billboarder>();
    world.Step();
    EXPECT_EQ(billboard->target.Get(), first);
    // Compares directions, not places: the board looks the same way as the camera and doesn't turn
    // towards the point where it stands.
    ExpectNear(board->GetTransform().Forward(), first->GetTransform().Forward());

    // A roll about z leaves the forward axis where it was, so only the comparison of the up axes
    // below can show that the full rotation is matched.
    const glm::quat rolled = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    Engine::Node* second = MakeCamera("Second", rolled);
    // The second camera is made before the first is destroyed, so there is one to change to when
    // the board's own target goes.
    world.World().Destroy(first);
    billboard->matchTargetRotation = true;
    world.Step(2);
    EXPECT_EQ(billboard->target.Get(), second);
    ExpectNear(board->GetTransform().Forward(), second->GetTransform().Forward());
    ExpectNear(board->GetTransform().Up(), second->GetTransform().Up());
}

TEST_F(FacingTest, FaceCameraPointsTheChosenAxisAgainstOrAlongTheCameras) {
    Engine::Node* cam = MakeCamera("Camera", glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    Engine::Node* node = world.World().CreateNode("Sign");
    auto* face = node->AddComponent<FaceCamera>();
    world.Step();
    // Without any settings it is the forward axis, pointing against the camera's.
    ExpectNear(node->GetTransform().Forward(), -cam->GetTransform().Forward());
    // Both fields are changed on the running component and count from the next frame. The flag
    // stays false for the up axis as well, so that one points along the camera's too.
    face->axisToFollow = FaceCamera::AxisToFollow::Right;
    face->negative = false;
    world.Step();
    ExpectNear(node->GetTransform().Right(), cam->GetTransform().Right());
    face->axisToFollow = FaceCamera::AxisToFollow::Up;
    world.Step();
    ExpectNear(node->GetTransform().Up(), cam->GetTransform().Up());
}

TEST(RandomMotionsTest, WithoutAnyAllowFlagItNeverMoves) {
    Testing::TestWorld world;
    // A fixed seed makes the random values the same on each run, so a failure can be repeated.
    Engine::Random::InitState(7);
    Engine::Node* node = world.World().CreateNode("Leaf");
    node->GetTransform().SetLocalPosition({1, 2, 3});
    // Every offset is large and only the allow flags are left alone, so if the node stays still it
    // is because of the flags and not for want of range.
    node->AddComponentWith<RandomMotions>([](RandomMotions& m) {
        m.MaxPositionOffsets = {5, 5, 5};
        m.MaxRotationOffsets = {90, 90, 90};
        m.MaxScaleOffsets = {1, 1, 1};
    });
    world.Step(120);
    // Compared exactly: even a tiny drift within 120 frames would fail.
    EXPECT_EQ(node->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(node->GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(node->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST(RandomMotionsTest, WandersWithinItsOffsetsAroundTheStartAndScalesEveryAxisAlike) {
    Testing::TestWorld world{0.05};
    Engine::Random::InitState(11);
    Engine::Node* node = world.World().CreateNode("Leaf");
    node->GetTransform().SetLocalPosition({1, 2, 3});
    node->GetTransform().SetLocalScale({2, 2, 2});
    auto* motions = node->AddComponentWith<RandomMotions>([](RandomMotions& m) {
        m.AllowPositionMovement = true;
        // The zero for y makes that axis a control. It has to stay at exactly 2, while x and z may
        // wander by 1 and 2.
        m.MaxPositionOffsets = {1, 0, 2};
        m.AllowScaleMovement = true;
        // Only the x offset sets the range of the scale. The larger values for y and z would break
        // the limit of 0.5 below if they were used, because all axes must come out equal.
        m.MaxScaleOffsets = {0.5f, 3, 3};
        m.MinPosSpeed = m.MinScaleSpeed = 2.0f;
        m.MaxPosSpeed = m.MaxScaleSpeed = 4.0f;
    });
    world.Step();
    // The start is read from the node in the first frame, and the limits in the loop are measured
    // from it.
    EXPECT_EQ(motions->StartPosition, glm::vec3(1, 2, 3));
    // A node that never moved would pass every limit in the loop, so the test also asks for
    // movement at least once.
    bool moved = false;
    for (int i = 0; i < 200; ++i) {
        world.Step();
        const glm::vec3 p = node->GetTransform().LocalPosition();
        const glm::vec3 s = node->GetTransform().LocalScale();
        // The small extra is room for rounding at the very edge of the range.
        EXPECT_LE(std::abs(p.x - 1.0f), 1.0f + 1e-4f);
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_LE(std::abs(p.z - 3.0f), 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(s.x, s.y);
        EXPECT_FLOAT_EQ(s.x, s.z);
        EXPECT_LE(std::abs(s.x - 2.0f), 0.5f + 1e-4f);
        moved = moved || p != glm::vec3(1, 2, 3);
        EXPECT_GE(motions->CurrentPosSpeed, 2.0f);
        EXPECT_LE(motions->CurrentPosSpeed, 4.0f);
    }
    EXPECT_TRUE(moved);
}

class MeshNormalTest : public ::testing::Test {
protected:
    // The fixed step is shared by the whole process, and other tests set it to different values,
    // so it is set here for every test.
    void SetUp() override { Engine::Time::SetFixedDeltaTime(1.0f / 60.0f); }
    // Makes a tagged box in the fixture's world. The tag decides whether the component accepts the
    // surface, so it is a parameter.
    Engine::Node* Plane(const std::string& tag, glm::vec3 at, glm::vec3 size) {
        Engine::Node* plane = world.World().CreateNode("Plane");
        plane->tag = tag;
        plane->GetTransform().SetPosition(at);
        plane->AddComponent<Engine::BoxCollider>()->size = size;
        return plane;
    }
    Testing::TestWorld world;
};

TEST_F(MeshNormalTest, LeansForwardAlongTheSurfaceNormalWithTheRightAxisLevel) {
    // A wall whose face looks along +x, the node half a unit in front of it.
    Engine::Node* wall = Plane("CustomizeObjectDropPlane", {0, 0, 0}, {1, 4, 4});
    Engine::Node* node = world.World().CreateNode("Poster");
    node->GetTransform().SetPosition({1.0f, 0.3f, 0.2f});
    // Starts from a skewed rotation, so that none of the axes checked below is right by chance.
    node->GetTransform().SetRotation(glm::angleAxis(glm::radians(50.0f), glm::normalize(glm::vec3(1, 1, 0))));
    auto* lean = node->AddComponent<SimpleRotateToMeshNormal>();
    world.Step(2);
    EXPECT_TRUE(lean->hittingSuitableObject);
    EXPECT_EQ(lean->collidingObject.Get(), wall);
    // The wall's face at x = 0.5 has the normal +x, and forward takes it. With forward along x and
    // the right axis level, up can only be world y or its opposite, so the last check settles
    // which.
    ExpectNear(node->GetTransform().Forward(), {1, 0, 0});
    EXPECT_NEAR(node->GetTransform().Right().y, 0.0f, 1e-4f);
    ExpectNear(node->GetTransform().Up(), {0, 1, 0});
}

TEST_F(MeshNormalTest, UntaggedOrInsideSurfacesLeaveTheRotationAndAFloorSkipsOnlyTheLevelling) {
    // The same wall and nearly the same place as in the test above, with only the tag different,
    // so the tag alone explains why nothing turns.
    Plane("Untagged", {0, 0, 0}, {1, 4, 4});
    Engine::Node* node = world.World().CreateNode("Poster");
    node->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    const glm::quat start = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1));
    node->GetTransform().SetRotation(start);
    auto* lean = node->AddComponent<SimpleRotateToMeshNormal>();
    world.Step(2);
    EXPECT_FALSE(lean->hittingSuitableObject);
    // Exact equality shows that the rotation was not even recalculated, since doing so could
    // change the last digits.
    EXPECT_EQ(node->GetTransform().Rotation(), start);

    // At the very centre of a tagged box: no normal, nothing turned, nothing broken.
    Plane("CustomizeObjectDropPlane", {1.0f, 0.0f, 0.0f}, {1, 1, 1});
    world.Step(2);
    EXPECT_FALSE(lean->hittingSuitableObject);
    EXPECT_EQ(node->GetTransform().Rotation(), start);

    // Over a floor the forward points straight up; there is no level right axis to turn to.
    Testing::TestWorld other;
    Engine::Node* floor = other.World().CreateNode("Floor");
    floor->tag = "CustomizeObjectDropPlane";
    // The floor's top is at y = 0.5, half a unit below the rug, and its normal is +y.
    floor->AddComponent<Engine::BoxCollider>()->size = {4, 1, 4};
    Engine::Node* rug = other.World().CreateNode("Rug");
    rug->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    auto* down = rug->AddComponent<SimpleRotateToMeshNormal>();
    other.Step(2);
    EXPECT_TRUE(down->hittingSuitableObject);
    ExpectNear(rug->GetTransform().Forward(), {0, 1, 0});
    // With forward straight up, its cross product with world up is a zero vector, and normalising
    // that gives NaN. One NaN in the rotation would spoil every axis of the node.
    const glm::quat r = rug->GetTransform().Rotation();
    EXPECT_FALSE(std::isnan(r.w) || std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z));
}

TEST(KeypadFlightTest, TheFirstKeyOfAPairWinsAndUpIsTheWorlds) {
    Testing::TestWorld world{0.1};
    world.UseInput();
    Engine::Node* cam = world.World().CreateNode("Camera");
    cam->AddComponent<Engine::Camera>();
    cam->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    cam->AddComponent<Simple3DSpaceMovment>();
    world.Step();
    // Left, right and up are held in one frame. Left beats right instead of cancelling it out,
    // while up belongs to another pair and adds to the move.
    Engine::Input::InjectKey(Engine::KeyCode::Keypad4, true);
    Engine::Input::InjectKey(Engine::KeyCode::Keypad6, true);
    Engine::Input::InjectKey(Engine::KeyCode::Keypad8, true);
    world.Step();
    // Turned a quarter about y, its right is world -z: left is +z. Up adds world y.
    ExpectNear(cam->GetTransform().Position(), {0.0f, 0.5f, 0.5f});
    Engine::Input::InjectKey(Engine::KeyCode::Keypad4, false);
    Engine::Input::InjectKey(Engine::KeyCode::Keypad6, false);
    Engine::Input::InjectKey(Engine::KeyCode::Keypad8, false);
    world.Step();
    // The position stays where it was as soon as the keys are up, so there is no gliding on.
    ExpectNear(cam->GetTransform().Position(), {0.0f, 0.5f, 0.5f});
}

}  // namespace
