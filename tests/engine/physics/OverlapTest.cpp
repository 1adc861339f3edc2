/*
 * Checks which colliders a sphere query finds, the closest point on a collider and the bounds of a
 * rotated box. Colliders are placed with Add in a world made fresh for each test and are queried
 * straight away, with no frame step in between. Expected values follow from the default shapes: a
 * box with sides of 1 and a sphere of radius 0.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using Engine::Physics;

namespace {

class OverlapTest : public ::testing::Test {
protected:
    // Places a node first and then gives it a default collider, returned as the base type so that
    // boxes and spheres can be used alike.
    Engine::Collider* Add(const std::string& name, glm::vec3 at, const std::string& tag, bool sphere) {
        Engine::Node* n = world.World().CreateNode(name);
        n->GetTransform().SetPosition(at);
        n->tag = tag;
        if (sphere) return n->AddComponent<Engine::SphereCollider>();
        return n->AddComponent<Engine::BoxCollider>();
    }
    // Keeps the order of the query's result, so comparisons with it check the order as well as the
    // content.
    static std::vector<std::string> Names(const std::vector<Engine::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->GetNode().GetName());
        return out;
    }
    Testing::TestWorld world;
};

TEST_F(OverlapTest, OverlapSphereFindsWhatTouchesItAndTheCallerFiltersByTag) {
    Add("plane", {2.4f, 0, 0}, "CustomizeObjectDropPlane", false);   // its face at 1.9: inside radius 2
    Add("ball", {0, 2.6f, 0}, "CustomizeObjectDropPlane", true);     // surface at 2.1: outside
    Add("touching", {-2.5f, 0, 0}, "Untagged", false);               // face exactly at 2
    Add("inside", {0, 0, 0.5f}, "CustomizeObjectDropPlane", true);
    const auto found = Physics::OverlapSphere({0, 0, 0}, 2.0f);
    // Results come in creation order here, not by distance: "inside" is nearest but last. A face
    // exactly at the radius, -2.5 + 0.5 = -2, counts as touching.
    EXPECT_EQ(Names(found), (std::vector<std::string>{"plane", "touching", "inside"}));
    std::vector<std::string> tagged;
    for (auto* c : found)
        if (c->GetNode().tag == "CustomizeObjectDropPlane") tagged.push_back(c->GetNode().GetName());
    EXPECT_EQ(tagged, (std::vector<std::string>{"plane", "inside"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
}

TEST_F(OverlapTest, OverlapSphereHonoursTheMask) {
    auto* c = Add("a", {0, 0, 0}, "", false);
    // The layer changes after the collider was added, so the query has to use the node's current
    // layer.
    c->GetNode().layer = 3;
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1, Engine::Layers::Bit(2)).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, Engine::Layers::Bit(3)).size(), 1u);
}

TEST_F(OverlapTest, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
    auto* box = Add("box", {0, 0, 0}, "", false);
    box->GetTransform().SetLocalScale({2, 1, 1});  // spans x -1..1, y and z -0.5..0.5
    // The point is clamped on each axis to the box: x 5 becomes 1, y 3 becomes 0.5 and z stays 0.
    EXPECT_EQ(Physics::ClosestPoint({5, 3, 0}, *box), glm::vec3(1, 0.5f, 0));
    EXPECT_EQ(Physics::ClosestPoint({0.2f, 0.1f, 0}, *box), glm::vec3(0.2f, 0.1f, 0));
    auto* ball = Add("ball", {10, 0, 0}, "", true);
    // The point is straight above the centre, so the answer is one radius up, at y = 0.5.
    const glm::vec3 p = ball->ClosestPoint({10, 4, 0});
    EXPECT_NEAR(glm::length(p - glm::vec3(10, 0.5f, 0)), 0.0f, 1e-6f);
    EXPECT_EQ(ball->ClosestPoint({10.1f, 0, 0}), glm::vec3(10.1f, 0, 0));
}

TEST_F(OverlapTest, BoundsOfATurnedBoxHoldAllItsCorners) {
    auto* box = Add("box", {1, 2, 3}, "", false);
    box->GetTransform().SetLocalEulerAngles({0, 0, 45});
    const Engine::Bounds b = box->GetBounds();
    EXPECT_NEAR(glm::length(b.center - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // Turned 45 degrees, the half sides add up along x and y: 0.5 * 0.7071 + 0.5 * 0.7071 =
    // 0.7071, the root of 0.5. The turn is about z, so that extent stays 0.5.
    EXPECT_NEAR(b.extents.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(b.extents.y, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(b.extents.z, 0.5f, 1e-5f);
}

}  // namespace
