/*
 * Checks ray and point queries against solid colliders, flat colliders and a mathematical plane.
 * The fixture's Box and Ball place solid shapes in a fresh world, and the queries run on them
 * directly without stepping a frame. A table of cases covers hits and misses for each kind of
 * solid shape. The other tests cover masks and distance limits, disabled or destroyed objects, the
 * order of hits and the split between 3D and 2D queries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Plane.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using Engine::Physics;
using Engine::Physics2D;
using Engine::Ray;
using Engine::RaycastHit;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    // Physics settings are static and outlive a test, so they are reset to keep one test from
    // affecting the next.
    void SetUp() override { Physics::ResetSettings(); }

    // The default size of 2 puts every face 1 away from the centre, which most distances below
    // rely on.
    Engine::BoxCollider* Box(const std::string& name, glm::vec3 at, glm::vec3 size = {2, 2, 2}, int layer = 0) {
        Engine::Node* n = world.World().CreateNode(name);
        n->GetTransform().SetPosition(at);
        n->layer = layer;
        return n->AddComponentWith<Engine::BoxCollider>([&](Engine::BoxCollider& b) { b.size = size; });
    }
    // The radius is the local one; the node's scale is applied on top, as the ScaledBall case
    // shows.
    Engine::SphereCollider* Ball(const std::string& name, glm::vec3 at, float radius) {
        Engine::Node* n = world.World().CreateNode(name);
        n->GetTransform().SetPosition(at);
        return n->AddComponentWith<Engine::SphereCollider>([&](Engine::SphereCollider& s) { s.radius = radius; });
    }

    Testing::TestWorld world;
};

// Starts at z = -10 and looks towards +z, so a surface at height z on the axis is 10 + z away.
const Ray kDownZ{{0, 0, -10}, {0, 0, 1}};

TEST_F(RaycastTest, TheClosestHitGivesPointNormalDistanceAndCollider) {
    // The farther box is created first, so a query that stopped at the first collider it found
    // would return the wrong one. The nearer box's front face is at z = -1, which is 9 away.
    Box("far", {0, 0, 5});
    auto* near = Box("near", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDownZ, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.GetNode()->GetName(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_EQ(hit.point, glm::vec3(0, 0, -1));
    EXPECT_EQ(hit.normal, glm::vec3(0, 0, -1));
}

TEST_F(RaycastTest, TheMaskAndTheDistanceLimitWhatIsHit) {
    // Layer names are shared by all tests, so they are reset before use and again at the end.
    Engine::Layers::ResetNames();
    ASSERT_TRUE(Engine::Layers::SetName(8, "LabStation"));
    auto* station = Box("station", {0, 0, 5}, {2, 2, 2}, 8);
    Box("wall", {0, 0, 0});
    const Engine::LayerMask stations = Engine::Layers::Bit(Engine::Layers::Named("LabStation"));
    RaycastHit hit;
    // The wall stands in front of the station, but the mask leaves out its layer, so the ray
    // passes through it.
    ASSERT_TRUE(Physics::Raycast(kDownZ, hit, Physics::kInfinity, stations));
    EXPECT_EQ(hit.collider, station);
    // The station's front face is at z = 4, which is 14 away. A limit of 13.9 falls short, while
    // one of exactly 14 still hits.
    EXPECT_FALSE(Physics::Raycast(kDownZ, hit, 13.9f, stations));
    EXPECT_TRUE(Physics::Raycast(kDownZ, hit, 14.0f, stations));
    EXPECT_FALSE(Physics::Raycast(kDownZ, 8.9f)) << "the wall's face is 9 away";
    EXPECT_FALSE(Physics::Raycast(kDownZ, Physics::kInfinity, Engine::Layers::kNone));
    // MaskOf joins one bit per name, here bit 8 and bit 0, so the order of the names does not
    // matter.
    EXPECT_EQ(Engine::Layers::MaskOf({"LabStation", "Default"}), Engine::Layers::Bit(8) | Engine::Layers::Bit(0));
    Engine::Layers::ResetNames();
}

// One row of the ray table. Distance and normal are compared just for rows that expect a hit, so
// rows that miss leave them at zero. The name becomes the test's suffix and must be unique.
struct ShapeCase {
    const char* name;
    enum Shape { Box, Sphere, TurnedBox, ScaledBall } shape;
    Ray ray;
    bool hits;
    float distance;
    glm::vec3 normal;
};
// Lets GoogleTest print a failing row by name instead of as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

// RaycastTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class RaycastShapes : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RaycastShapes, HitWhereTheSurfaceIs) {
    const ShapeCase& c = GetParam();
    switch (c.shape) {
        case ShapeCase::Box: Box("shape", {0, 0, 0}); break;
        case ShapeCase::Sphere: Ball("shape", {0, 0, 0}, 1.5f); break;
        case ShapeCase::TurnedBox: {
            auto* b = Box("shape", {0, 0, 0});
            // Rotating about y turns a vertical edge of the box towards the ray, so the ray meets
            // a slanted face.
            b->GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
            break;
        }
        case ShapeCase::ScaledBall: {
            auto* s = Ball("shape", {0, 0, 0}, 0.5f);
            // The scale differs on each axis, yet the collider must stay a sphere with a single
            // radius.
            s->GetTransform().SetLocalScale({1, 4, 2});
            break;
        }
    }
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
    // After a miss there is no distance or normal to compare.
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
}

// The distance from the centre of a 2 by 2 square to its corner. In the TurnedBox case the nearest
// edge lies at z = -1.414 and the face recedes by 0.5 at x = 0.5, so the distance is 10 - 1.414 +
// 0.5 = 9.086.
const float kDiagonal = std::sqrt(2.0f);
// The misses mark the limits: a ray at y = 1.01 passes just over a face ending at 1, a ray that
// starts inside a solid shape does not hit it, and a zero direction hits nothing. In
// BoxUnnormalisedRay the direction has length 3 but the distance is still 9, so distances are in
// world units and not multiples of the direction.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapes,
    ::testing::Values(
        ShapeCase{"BoxFront", ShapeCase::Box, kDownZ, true, 9.0f, {0, 0, -1}},
        ShapeCase{"BoxFromTheSide", ShapeCase::Box, {{-5, 0.5f, 0}, {1, 0, 0}}, true, 4.0f, {-1, 0, 0}},
        ShapeCase{"BoxEdgeMiss", ShapeCase::Box, {{0, 1.01f, -10}, {0, 0, 1}}, false, 0, {}},
        ShapeCase{"BoxBehindTheRay", ShapeCase::Box, {{0, 0, -10}, {0, 0, -1}}, false, 0, {}},
        ShapeCase{"BoxFromInside", ShapeCase::Box, {{0, 0, 0}, {0, 0, 1}}, false, 0, {}},
        ShapeCase{"BoxUnnormalisedRay", ShapeCase::Box, {{0, 0, -10}, {0, 0, 3}}, true, 9.0f, {0, 0, -1}},
        // Turned 45 degrees about y, the ray at x = 0.5 meets the face whose normal points right and forward.
        ShapeCase{"TurnedBox", ShapeCase::TurnedBox, {{0.5f, 0, -10}, {0, 0, 1}}, true, 10.5f - kDiagonal,
                  {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        ShapeCase{"Sphere", ShapeCase::Sphere, kDownZ, true, 8.5f, {0, 0, -1}},
        ShapeCase{"SphereMiss", ShapeCase::Sphere, {{0, 1.6f, -10}, {0, 0, 1}}, false, 0, {}},
        ShapeCase{"SphereFromInside", ShapeCase::Sphere, {{0, 0, 0}, {1, 0, 0}}, false, 0, {}},
        // The largest scale axis (4) sets the radius: 0.5 * 4 = 2.
        ShapeCase{"ScaledSphere", ShapeCase::ScaledBall, kDownZ, true, 8.0f, {0, 0, -1}},
        ShapeCase{"ZeroDirection", ShapeCase::Box, {{0, 0, -10}, {0, 0, 0}}, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, SwitchedOffCollidersAndInactiveNodesAreNotHit) {
    auto* box = Box("box", {0, 0, 0});
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kDownZ));
    // Switching back on between the checks proves that each miss comes from the state just set and
    // not from an earlier one.
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(kDownZ));
    box->GetNode().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kDownZ));
    box->GetNode().SetActive(true);
    world.World().Destroy(&box->GetNode());
    // The destroy is flushed before the next ray so that it has taken effect. After this the box
    // pointer must not be used.
    world.World().FlushDestroys();
    EXPECT_FALSE(Physics::Raycast(kDownZ));
}

TEST_F(RaycastTest, RaycastAllGivesEveryHitNearestFirst) {
    // Created out of order so that the result shows sorting by distance: a at 9, b at 10 + 2.5 =
    // 12.5 and c at 15. The limit of 15 includes c.
    Box("c", {0, 0, 6});
    Box("a", {0, 0, 0});
    Ball("b", {0, 0, 3}, 0.5f);
    const auto hits = Physics::RaycastAll(kDownZ, 15.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].GetNode()->GetName(), "a");
    EXPECT_EQ(hits[1].GetNode()->GetName(), "b");
    EXPECT_EQ(hits[2].GetNode()->GetName(), "c");
    EXPECT_EQ(Physics::RaycastAll(kDownZ, 14.9f).size(), 2u) << "c's face is 15 away";
}

TEST_F(RaycastTest, ThreeDQueriesSkipFlatCollidersAndTwoDQueriesSkipSolidOnes) {
    Engine::Node* flat = world.World().CreateNode("flat");
    // This flat box lies at the origin, right in the path of kDownZ, so the misses below come from
    // its kind and not from its position.
    flat->AddComponent<Engine::BoxCollider2D>();
    EXPECT_FALSE(Physics::Raycast(kDownZ));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5).empty());
    Box("solid", {5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    // GetRayIntersection is the 2D query that takes a 3D ray, and it does find the flat box.
    EXPECT_TRUE(Physics2D::GetRayIntersection(kDownZ));
}

TEST_F(RaycastTest, FlatRaysHitBoxesAndCirclesFromOutsideAndAtZeroFromInside) {
    Engine::Node* boxNode = world.World().CreateNode("box");
    boxNode->GetTransform().SetPosition({4, 0, 0});
    boxNode->AddComponentWith<Engine::BoxCollider2D>([](Engine::BoxCollider2D& b) { b.size = {2, 2}; });
    Engine::Node* circleNode = world.World().CreateNode("circle");
    circleNode->GetTransform().SetPosition({-4, 0, 0});
    circleNode->AddComponent<Engine::CircleCollider2D>();

    // The box is 2 wide and centred on x = 4, so its near side is at x = 3. The result converts to
    // true when something was hit.
    auto toBox = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(toBox);
    EXPECT_EQ(toBox.GetNode(), boxNode);
    EXPECT_FLOAT_EQ(toBox.distance, 3.0f);
    EXPECT_EQ(toBox.normal, glm::vec2(-1, 0));

    // The direction has length 2, but the distance is still 4 - 0.5 = 3.5, so it is normalised
    // first. A limit of 3.4 then falls just short.
    auto toCircle = Physics2D::Raycast({0, 0}, {-2, 0});
    ASSERT_TRUE(toCircle);
    EXPECT_EQ(toCircle.GetNode(), circleNode);
    EXPECT_FLOAT_EQ(toCircle.distance, 3.5f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 3.4f));

    // Unlike the 3D rays, a flat ray that starts inside a collider hits it at distance 0.
    auto inside = Physics2D::Raycast({4, 0.5f}, {0, 1});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 1}));
}

TEST_F(RaycastTest, OverlapPointFindsTheNearestFlatColliderToTheViewer) {
    Engine::Node* back = world.World().CreateNode("back");
    back->GetTransform().SetPosition({0, 0, 2});
    back->AddComponentWith<Engine::CircleCollider2D>([](Engine::CircleCollider2D& c) { c.radius = 1.0f; });
    Engine::Node* front = world.World().CreateNode("front");
    front->GetTransform().SetPosition({0, 0, -1});
    front->GetTransform().SetLocalEulerAngles({0, 0, 45});
    front->AddComponent<Engine::BoxCollider2D>();
    // Both shapes cover this point. The one with the smaller z wins, -1 against 2, as it is nearer
    // to a viewer looking along +z.
    EXPECT_EQ(&Physics2D::OverlapPoint({0.1f, 0.1f})->GetNode(), front);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}).size(), 2u);
    // The turned box reaches 0.707 along the axes but only 0.5 along its own diagonal.
    EXPECT_EQ(&Physics2D::OverlapPoint({0.45f, 0.45f})->GetNode(), back);
    // At 0.65 up the y axis the point is still inside the turned box, whose corner reaches 0.707.
    EXPECT_EQ(&Physics2D::OverlapPoint({0.0f, 0.65f})->GetNode(), front);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
    auto seen = Physics2D::GetRayIntersection(kDownZ);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen.GetNode(), front);
    // The front box lies at z = -1, so it is 10 - 1 = 9 from the ray's start.
    EXPECT_FLOAT_EQ(seen.distance, 9.0f);
}

TEST(PlaneTest, ARayMeetsThePlaneOnlyInFront) {
    // The normal comes first, then a point on the plane, which makes a floor at y = -2. A ray
    // going down from y = 3 meets it after 5. One going up moves away from it and one going
    // sideways runs parallel, so neither hits.
    const Engine::Plane floor({0, 1, 0}, {0, -2, 0});
    float enter = 0;
    EXPECT_TRUE(floor.Raycast({{0, 3, 0}, {0, -1, 0}}, enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    EXPECT_FALSE(floor.Raycast({{0, 3, 0}, {0, 1, 0}}, enter));
    EXPECT_FALSE(floor.Raycast({{0, 3, 0}, {1, 0, 0}}, enter));
}

}  // namespace
