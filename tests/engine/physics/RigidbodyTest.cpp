/*
 * Steps one body through a test world at a fixed 0.02 s and compares its velocity, position and
 * turn with closed-form results. Each test starts from a fresh world in which the physics system
 * is installed before the body is made; it then sets the body's fields and either steps frames or
 * reads the result back at once. The physics settings are shared by the whole program, so they are
 * reset before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

using Engine::ForceMode;
using Engine::Physics;
using Engine::Rigidbody;

namespace {

constexpr float kStep = 0.02f;

class RigidbodyTest : public ::testing::Test {
protected:
    RigidbodyTest() : world(kStep) {}
    void SetUp() override {
        Physics::ResetSettings();
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::PhysicsSystem::Install(world.World());
        node = world.World().CreateNode("body");
        body = node->AddComponent<Rigidbody>();
    }
    void TearDown() override { Physics::ResetSettings(); }
    Testing::TestWorld world;
    Engine::Node* node = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(RigidbodyTest, GravityIntegratesVelocityThenPositionEachFixedStep) {
    world.Step(10);  // one fixed step per frame
    const float g = -9.81f;
    // Ten steps give -1.962. The 55 below is 10 * 11 / 2, about -0.216 in all; moving before
    // adding gravity would give 45 instead.
    EXPECT_NEAR(body->velocity.y, g * kStep * 10, 1e-4f);
    // Semi-implicit: x_n = g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(node->GetTransform().Position().y, g * kStep * kStep * 55, 1e-4f);
}

TEST_F(RigidbodyTest, ForcesLastOneStepAndImpulsesActAtOnce) {
    body->useGravity = false;
    body->mass = 2.0f;
    body->AddForce({10, 0, 0});
    world.Step();
    EXPECT_NEAR(body->velocity.x, 10 / 2.0f * kStep, 1e-6f);
    world.Step();
    EXPECT_NEAR(body->velocity.x, 10 / 2.0f * kStep, 1e-6f) << "the force was used up";
    body->AddForce({0, 4, 0}, ForceMode::Impulse);
    // An impulse is divided by the mass, 4 / 2 = 2, and shows without a step.
    EXPECT_FLOAT_EQ(body->velocity.y, 2.0f);
    body->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(body->velocity.z, 3.0f);
    body->velocity = glm::vec3(0.0f);
    body->AddForce({0, 0, 5}, ForceMode::Acceleration);
    world.Step();
    EXPECT_NEAR(body->velocity.z, 5 * kStep, 1e-6f);
}

TEST_F(RigidbodyTest, DragSlowsByTheSameShareEveryStep) {
    body->useGravity = false;
    body->drag = 5.0f;
    body->velocity = {1, 0, 0};
    world.Step(2);
    // One step keeps 1 / 1.1 = 0.909 of the speed, two keep 0.826; taking away drag * dt each time
    // would leave 0.81.
    const float keep = 1.0f / (1.0f + 5.0f * kStep);
    EXPECT_NEAR(body->velocity.x, keep * keep, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicAndSwitchedOffBodiesStayPut) {
    body->isKinematic = true;
    body->velocity = {1, 1, 1};
    world.Step(5);
    EXPECT_EQ(node->GetTransform().Position(), glm::vec3(0.0f));
    body->isKinematic = false;
    body->SetEnabled(false);
    world.Step(5);
    EXPECT_EQ(node->GetTransform().Position(), glm::vec3(0.0f));
}

TEST_F(RigidbodyTest, SpinTurnsTheNode) {
    body->useGravity = false;
    body->angularDrag = 0.0f;
    // A quarter turn spread over ten steps, or 0.2 s.
    body->angularVelocity = {0, 0, glm::radians(90.0f) / (kStep * 10)};
    world.Step(10);
    const glm::vec3 right = node->GetTransform().Right();
    EXPECT_NEAR(right.x, 0.0f, 1e-4f);
    EXPECT_NEAR(right.y, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ABadMassCountsAsOne) {
    body->useGravity = false;
    body->mass = 0.0f;
    body->AddForce({0, 0, 1}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(body->velocity.z, 1.0f);
}

}  // namespace
