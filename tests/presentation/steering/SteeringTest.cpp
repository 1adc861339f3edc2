/*
 * Tests steering in two halves: an agent that sums the wishes of its behaviours and pushes a rigid
 * body, and a follower that visits a path's nodes in turn. Agent tests place a target or hand in a
 * contact, then read the wished velocity or the agent's own velocity after some frames. Path tests
 * use a mover that records its steering but never drives, so the test decides where it stands on
 * each frame. Both share one fixture, which installs physics before any body is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/steering/Arrive.h"
#include "presentation/steering/Avoid.h"
#include "presentation/steering/BasicPath.h"
#include "presentation/steering/BasicPathSteer.h"
#include "presentation/steering/TrackBasedSteeringAgent.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace Qev::AI;

class SteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        Engine::PhysicsSystem::Install(world.World());
    }

    // An agent at the origin with a weightless body; the behaviours come with it, as in a scene
    // (all on the node before any is created).
    template <class Behaviours>
    Engine::Node* MakeAgent(Behaviours&& behaviours, float mass = 1.0f) {
        // Nothing on the node starts until the release below, so the agent finds its behaviours
        // whatever the order in which they were added.
        world.World().HoldActivation();
        Engine::Node* node = world.World().CreateNode("Agent");
        body = node->AddComponent<Engine::Rigidbody>();
        body->useGravity = false;
        agent = node->AddComponentWith<TrackBasedSteeringAgent>([&](TrackBasedSteeringAgent& a) {
            a.mass = mass;
            a.maxVelocity = 2.0f;
        });
        behaviours(*node);
        world.World().ReleaseActivation();
        return node;
    }

    Testing::TestWorld world;
    // This and agent are null until MakeAgent has run, and point at the agent made last.
    Engine::Rigidbody* body = nullptr;
    TrackBasedSteeringAgent* agent = nullptr;
};

// Desired speed by distance, with slow radius 1 and stop radius 0.2; top speed 2.
TEST_F(SteeringTest, ArriveAsksForTopSpeedFarAwaySlowsInsideTheSlowRadiusAndStopsInsideTheStopRadius) {
    struct Case {
        float distance;
        float desired;
        bool atTarget;
    };
    // Between the two radii the speed rises evenly: at 0.6 it is 2 * (0.6 - 0.2) / (1 - 0.2) = 1.
    // At the slow radius itself it is already the full 2.
    const Case cases[] = {{10.0f, 2.0f, false}, {1.0f, 2.0f, false}, {0.6f, 1.0f, false}, {0.1f, 0.0f, true}, {0.0f, 0.0f, true}};
    Arrive* arrive = nullptr;
    Engine::Node* node = MakeAgent([&](Engine::Node& n) { arrive = n.AddComponent<Arrive>(); });
    world.Step();
    for (const Case& c : cases) {
        // A behaviour returns the change it wants, not the speed itself, so the agent has to be at
        // rest for the wish to equal the desired speed.
        agent->currentVelocity = glm::vec3(0.0f);
        arrive->targetPoint = node->GetTransform().Position() + glm::vec3(0.0f, 0.0f, c.distance);
        const glm::vec3 wish = arrive->GetVelocity();
        EXPECT_NEAR(glm::length(wish), c.desired, 1e-4f) << "at " << c.distance;
        if (c.desired > 0.0f) {
            EXPECT_GT(wish.z, 0.0f);
        }
        EXPECT_EQ(arrive->atTarget, c.atTarget) << "at " << c.distance;
    }
}

TEST_F(SteeringTest, TheAgentAddsTheWishLosesHalfToFrictionAndPushesItsBody) {
    Arrive* arrive = nullptr;
    MakeAgent([&](Engine::Node& n) {
        arrive = n.AddComponentWith<Arrive>([](Arrive& a) { a.targetPoint = {10.0f, 0.0f, 0.0f}; });
    });
    world.Step();
    EXPECT_EQ(agent->behaviours, std::vector<SteeringBehaviour*>{arrive});
    const glm::vec3 afterOne = agent->currentVelocity;
    // From rest the wish is 2 along x. The agent adds it and then loses half to friction, leaving
    // 1.
    EXPECT_NEAR(afterOne.x, 1.0f, 1e-5f);
    // The wish is now the 1 still missing; half of the 2 is lost again: it holds at half speed.
    world.Step(3);
    EXPECT_NEAR(agent->currentVelocity.x, 1.0f, 1e-5f);
    // The body took the pushes in its physics steps.
    EXPECT_GT(body->velocity.x, 0.0f);
}

TEST_F(SteeringTest, AMasslessAgentStaysWithinItsCapInsteadOfFlyingOff) {
    MakeAgent([](Engine::Node& n) { n.AddComponentWith<Arrive>([](Arrive& a) { a.targetPoint = {0.0f, 5.0f, 0.0f}; }); }, 0.0f);
    world.Step(3);
    EXPECT_TRUE(std::isfinite(agent->currentVelocity.y));
    // Mass 0 would make the acceleration infinite if the force were divided by it. The speed must
    // stay finite and sits at the cap of 2, not at the 1 that an agent of mass 1 settles on.
    EXPECT_NEAR(glm::length(agent->currentVelocity), 2.0f, 1e-4f);
}

TEST_F(SteeringTest, AvoidPushesAwayFromContactsWithListedObjectsForOneFrame) {
    Engine::Node* wall = world.World().CreateNode("Wall");
    auto* wallCollider = wall->AddComponent<Engine::SphereCollider>();
    Engine::Node* friendNode = world.World().CreateNode("Friend");
    auto* friendCollider = friendNode->AddComponent<Engine::SphereCollider>();
    Avoid* avoid = nullptr;
    Engine::Node* node = MakeAgent([&](Engine::Node& n) {
        avoid = n.AddComponentWith<Avoid>([&](Avoid& a) { a.objectsToAvoid.emplace_back(wall); });
    });
    world.Step();
    EXPECT_EQ(avoid->GetVelocity(), glm::vec3(0.0f));

    // Contacts are built by hand and passed straight to the handler, so the result doesn't depend
    // on the physics simulation.
    Engine::Collision bump;
    bump.collider = friendCollider;
    bump.contacts = {{{1.0f, 0.0f, 0.0f}, {}}};
    avoid->OnContactBegun(bump);
    EXPECT_TRUE(avoid->hitpointsInRange.empty()) << "not on the list";

    bump.collider = wallCollider;
    // Two points at the same distance above and below the agent's x axis: their y parts cancel,
    // leaving a push straight along -x at the top speed of 2.
    bump.contacts = {{{1.0f, 1.0f, 0.0f}, {}}, {{1.0f, -1.0f, 0.0f}, {}}};
    avoid->OnContactBegun(bump);
    const glm::vec3 push = avoid->GetVelocity();
    EXPECT_NEAR(push.x, -2.0f, 1e-5f);
    EXPECT_NEAR(push.y, 0.0f, 1e-5f);
    // Reading the push uses up the stored contacts, so a second read in the same frame already
    // gives zero.
    EXPECT_EQ(avoid->GetVelocity(), glm::vec3(0.0f)) << "one frame only";

    // A contact at the agent's very centre gives no direction, and no broken numbers.
    bump.contacts = {{node->GetTransform().Position(), {}}};
    avoid->OnContactBegun(bump);
    EXPECT_EQ(avoid->GetVelocity(), glm::vec3(0.0f));
}

// A mover that only records; the test moves it by hand.
class Mover : public BasicPathSteer {
public:
    // Starts outside the values the tests expect, so a Steer call that never reached VehicalSteer
    // can't pass for a 0.
    float lastSteer = 99.0f;
    int completed = 0;
    Engine::Subscription completion;

protected:
    void VehicalSteer(float steer) override { lastSteer = steer; }
    void MoveForward() override {}
};

class PathTest : public SteeringTest {
protected:
    Engine::Node* MakePath(int count) {
        Engine::Node* pathNode = world.World().CreateNode("Path");
        // Puts the nodes at x = 20, 40, 60 and so on. They are added before the path component, so
        // it finds them however early it looks.
        for (int i = 0; i < count; ++i)
            pathNode->AddChild("Node" + std::to_string(i))->GetTransform().SetPosition({20.0f * static_cast<float>(i + 1), 0, 0});
        pathNode->AddComponent<BasicPath>();
        return pathNode;
    }
    Mover* MakeMover() {
        Engine::Node* node = world.World().CreateNode("Car");
        auto* mover = node->AddComponent<Mover>();
        mover->completion = mover->onPathCompleted.Add([mover] { ++mover->completed; });
        return mover;
    }
};

TEST_F(PathTest, AFollowerVisitsTheNodesInOrderForEverAndRaisesCompletionAsItWraps) {
    Engine::Node* pathNode = MakePath(3);
    Mover* mover = MakeMover();
    world.Step();
    EXPECT_EQ(mover->path.Get(), pathNode->GetComponent<BasicPath>()) << "the scene's first path";
    EXPECT_EQ(mover->currentTarget, glm::vec3(20, 0, 0));
    EXPECT_EQ(mover->nextTarget, glm::vec3(40, 0, 0));

    std::vector<int> visited{mover->GetCurrentNodeNumber()};
    for (int leg = 0; leg < 4; ++leg) {
        // One unit beside the target, not on it: coming near is enough to count as a visit.
        mover->GetTransform().SetPosition(mover->currentTarget + glm::vec3(0, 0, 1));
        world.Step();
        visited.push_back(mover->GetCurrentNodeNumber());
        if (visited.back() == 0) {
            // Completion has been raised by the time the number is back at 0, not one leg later.
            EXPECT_EQ(mover->completed, 1);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(mover->completed, 1);
    // The follower now heads for node 1 at x = 40, so the previous target is node 0 and the next
    // is node 2.
    EXPECT_EQ(mover->GetPrevioustarget(), glm::vec3(20, 0, 0));
    EXPECT_EQ(mover->nextTarget, glm::vec3(60, 0, 0));

    // Steering: the target straight to its right.
    mover->GetTransform().SetPosition({40, 0, -10});
    mover->Steer();
    EXPECT_NEAR(mover->lastSteer, 0.0f, 1e-5f);
    // From here the target lies along +x, fully to the right, which gives the largest steer value
    // of 1.
    mover->GetTransform().SetPosition({30, 0, 0});
    mover->Steer();
    EXPECT_NEAR(mover->lastSteer, 1.0f, 1e-5f);
    // With no distance left there is no direction to steer in, and the result must be 0 rather
    // than NaN.
    mover->GetTransform().SetPosition(mover->currentTarget);
    mover->Steer();
    EXPECT_EQ(mover->lastSteer, 0.0f) << "on the target itself";
}

TEST_F(PathTest, AOneNodePathKeepsTheNextTargetAndThePreviousNodeIsTheOneBeforeTheLast) {
    Engine::Node* three = MakePath(3);
    // With three nodes this is index 3 - 2 = 1. A single node is its own previous one, and an
    // empty path gives null.
    EXPECT_EQ(three->GetComponent<BasicPath>()->GetPreviousNodeObject(), three->GetChild(1));
    Engine::Node* one = world.World().CreateNode("Short");
    one->AddChild("Only")->GetTransform().SetPosition({0, 0, 30});
    auto* shortPath = one->AddComponent<BasicPath>();
    EXPECT_EQ(shortPath->GetPreviousNodeObject(), one->GetChild(0));
    Engine::Node* none = world.World().CreateNode("Empty");
    EXPECT_EQ(none->AddComponent<BasicPath>()->GetPreviousNodeObject(), nullptr);

    Mover* mover = MakeMover();
    // Set before the first frame, so the follower keeps this path and doesn't take the scene's
    // first one, which has three nodes.
    mover->path = shortPath;
    // A marker no node stands on. Wrapping on a single node raises completion but finds no other
    // node to aim at next, so the marker must survive.
    mover->nextTarget = {7, 7, 7};
    world.Step();
    mover->GetTransform().SetPosition({0, 0, 30});
    world.Step();
    EXPECT_EQ(mover->completed, 1);
    EXPECT_EQ(mover->nextTarget, glm::vec3(7, 7, 7));
}

TEST_F(PathTest, AFollowerWithoutPathOrNodesStaysOffWithAWarning) {
    Testing::ConsoleCapture console;
    // No path exists in the world yet, so the search on the first frame finds nothing.
    Mover* lost = MakeMover();
    world.Step();
    EXPECT_FALSE(lost->IsEnabled());
    EXPECT_TRUE(console.Has("No path for"));

    Engine::Node* bare = world.World().CreateNode("Bare");
    auto* empty = bare->AddComponent<BasicPath>();
    Mover* stuck = MakeMover();
    // Here a path is given but has no children. The follower must switch off as well, with a
    // different warning.
    stuck->path = empty;
    world.Step(2);
    EXPECT_FALSE(stuck->IsEnabled());
    EXPECT_TRUE(console.Has("has no nodes"));
}

}  // namespace
