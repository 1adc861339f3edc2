/*
 * Moves colliders about and checks which enter, exit and contact callbacks fire, for whom and in
 * what order. Listeners write each callback as a line of text through a global pointer into the
 * running test's log, and a test drains that log after its steps, so each expectation covers only
 * what happened since the last drain. Nodes are moved by setting their positions, and one fixed
 * step per frame then finds the new pairs.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using Engine::Physics;

namespace {

// Null outside a running test, which makes listeners drop what they hear.
std::vector<std::string>* gLog = nullptr;

// Writes "<node> enter <other>", "<node> exit <other>", "<node> contact <other>".
class Listener : public Engine::Component, public Engine::PhysicsListener {
public:
    void OnVolumeEntered(Engine::Collider& other) override { Write("enter", other); }
    void OnVolumeExited(Engine::Collider& other) override { Write("exit", other); }
    void OnContactBegun(const Engine::Collision& c) override {
        Write("contact", *c.collider);
        lastContact = c;
    }
    // Kept so that a test can look at the contact points after the step is over.
    Engine::Collision lastContact;

private:
    void Write(const char* what, Engine::Collider& other) {
        if (gLog) gLog->push_back(GetNode().GetName() + " " + what + " " + other.GetNode().GetName());
    }
};

class VolumeTest : public ::testing::Test {
protected:
    // One fixed step per frame.
    VolumeTest() : world(0.02) {}
    void SetUp() override {
        Physics::ResetSettings();
        Engine::Time::SetFixedDeltaTime(0.02f);
        Engine::PhysicsSystem::Install(world.World());
        gLog = &log;
    }
    void TearDown() override {
        // `log` is declared after `world` and so is destroyed first; a callback fired while the
        // world goes down must not write to it.
        gLog = nullptr;
        Physics::ResetSettings();
    }

    // Makes a node with one box collider. The distances in the tests count on a box one unit wide,
    // so two unturned boxes in a row along x meet when their centres are less than 1 apart.
    Engine::Node* Body(const std::string& name, glm::vec3 at, bool trigger, bool listens = true) {
        Engine::Node* n = world.World().CreateNode(name);
        n->GetTransform().SetPosition(at);
        n->AddComponentWith<Engine::BoxCollider>([&](Engine::BoxCollider& b) { b.isTrigger = trigger; });
        if (listens) n->AddComponent<Listener>();
        return n;
    }
    // Hands over the lines and leaves the log empty, so a second call without new events returns
    // nothing.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Testing::TestWorld world;
    std::vector<std::string> log;
};

TEST_F(VolumeTest, BothSidesHearAnOverlapBeginAndEndOnce) {
    Engine::Node* zone = Body("zone", {0, 0, 0}, true);
    Engine::Node* thing = Body("thing", {5, 0, 0}, false);
    world.Step();
    EXPECT_TRUE(Take().empty());
    // Centres 0.8 apart: the boxes share a slab 0.2 thick.
    thing->GetTransform().SetPosition({0.8f, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter thing", "thing enter zone"}));
    world.Step(3);
    EXPECT_TRUE(Take().empty()) << "staying inside says nothing";
    // At 1.2 there is a gap of 0.2.
    thing->GetTransform().SetPosition({1.2f, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone exit thing", "thing exit zone"}));
    (void)zone;
}

TEST_F(VolumeTest, MovingFromOneVolumeIntoAnotherExitsBeforeItEnters) {
    Body("planeA", {0, 0, 0}, true, false);
    Body("planeB", {10, 0, 0}, true, false);
    Engine::Node* thing = Body("thing", {0, 0, 0}, false);
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"thing enter planeA"}));
    // One jump ends one overlap and begins another within the same step. The exit must come first,
    // or a listener that remembers its current volume would clear the new one.
    thing->GetTransform().SetPosition({10, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"thing exit planeA", "thing enter planeB"}));
}

TEST_F(VolumeTest, AColliderSwitchedOffOrDestroyedEndsItsOverlapsAtOnce) {
    Body("zone", {0, 0, 0}, true);
    Engine::Node* thing = Body("thing", {0.5f, 0, 0}, false, false);
    Engine::Node* other = Body("other", {-0.5f, 0, 0}, false, false);
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter thing", "zone enter other"}));
    // No step runs before the next check, so the exit has to come from switching the collider off
    // itself.
    thing->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone exit thing"}));
    world.World().Destroy(other);
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone exit other"}));
    // The zone and its collider are still there, so this counts overlaps being held, not
    // colliders.
    EXPECT_EQ(world.World().GetSystem<Engine::PhysicsSystem>()->VolumeCount(), 0u);
}

TEST_F(VolumeTest, IgnoredLayerPairsAndCollidersOfOneNodeNeverOverlap) {
    Engine::Node* zone = Body("zone", {0, 0, 0}, true);
    zone->layer = 4;
    Engine::Node* thing = Body("thing", {0, 0, 0}, false);
    thing->layer = 5;
    zone->AddComponent<Engine::SphereCollider>();  // on the zone's own node: no pair with it
    // Set as (5, 4) and read as (4, 5): the order of the two layers does not matter.
    Physics::IgnoreLayerCollision(5, 4);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 5));
    EXPECT_FALSE(Engine::Physics2D::GetIgnoreLayerCollision(4, 5)) << "2D keeps its own table";
    world.Step();
    EXPECT_TRUE(Take().empty());
    // Nothing moves after this, yet the pairs must begin on the next step.
    Physics::IgnoreLayerCollision(4, 5, false);
    world.Step();
    // Two colliders on the zone against one on the thing make two pairs, each heard by two nodes:
    // 2 * 2 = 4. Only the number is checked, not the kind of callback.
    EXPECT_EQ(Take().size(), 4u) << "both of the zone's colliders meet the thing, both ways";
}

TEST_F(VolumeTest, ContactsBeginOnceBetweenSolidsAndNeverWithTriggers) {
    Engine::Node* a = Body("a", {0, 0, 0}, false);
    Engine::Node* b = Body("b", {3, 0, 0}, false);
    world.Step();
    b->GetTransform().SetPosition({0.9f, 0, 0});
    world.Step(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a contact b", "b contact a"}));
    const auto& contact = a->GetComponent<Listener>()->lastContact;
    // Stops the test here if there is no contact point, as the first one is read below.
    ASSERT_EQ(contact.contacts.size(), 1u);
    EXPECT_EQ(contact.GetNode(), b);
    // Box a ends at 0.5 and box b starts at 0.4, so the middle of what they share is 0.45.
    EXPECT_NEAR(contact.contacts[0].point.x, 0.45f, 1e-5f) << "midway through the shared slab";
    EXPECT_NEAR(contact.contacts[0].normal.x, -1.0f, 1e-5f) << "from b towards a";
    // Parting writes no line, since the listener has no callback for it; the two lines counted
    // below are both from the new touch.
    b->GetTransform().SetPosition({3, 0, 0});
    world.Step();
    b->GetTransform().SetPosition({0.9f, 0, 0});
    world.Step();
    EXPECT_EQ(Take().size(), 2u) << "touching again begins again";
    // Changed while the two still touch, but they are moved apart before the next step, so the
    // next meeting begins afresh and is told as an overlap instead of a contact.
    b->GetComponent<Engine::BoxCollider>()->isTrigger = true;
    b->GetTransform().SetPosition({3, 0, 0});
    world.Step();
    b->GetTransform().SetPosition({0.9f, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter b", "b enter a"}));
}

TEST_F(VolumeTest, ShapesOverlapByTheirTrueOutlines) {
    // A turned box whose bounds reach the ball but whose faces do not.
    Engine::Node* box = Body("box", {0, 0, 0}, true);
    box->GetTransform().SetLocalEulerAngles({0, 0, 45});
    Engine::Node* ball = world.World().CreateNode("ball");
    // The turned box reaches 0.707 along x and y, but its face towards the ball is 0.5 from the
    // centre. The ball's centre is 0.877 away, so its near side is at 0.727 and misses.
    ball->GetTransform().SetPosition({0.62f, 0.62f, 0});
    ball->AddComponentWith<Engine::SphereCollider>([](Engine::SphereCollider& s) { s.radius = 0.15f; });
    world.Step();
    EXPECT_TRUE(Take().empty());
    // Now the centre is 0.566 away and the near side at 0.416, inside the face.
    ball->GetTransform().SetPosition({0.4f, 0.4f, 0});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"box enter ball"}));

    // Flat shapes pair with flat shapes only, whatever their depths.
    Engine::Node* flat = world.World().CreateNode("flat");
    flat->GetTransform().SetPosition({20, 0, 5});
    flat->AddComponentWith<Engine::BoxCollider2D>([](Engine::BoxCollider2D& b) { b.isTrigger = true; });
    flat->AddComponent<Listener>();
    Engine::Node* disc = world.World().CreateNode("disc");
    // Only 0.9 away along x but 8 apart in depth, which must not matter to flat shapes.
    disc->GetTransform().SetPosition({20.9f, 0, -3});
    disc->AddComponent<Engine::CircleCollider2D>();
    Engine::Node* solid = world.World().CreateNode("solid");
    // Exactly where the flat box is, so only its being a 3D shape keeps the two from pairing.
    solid->GetTransform().SetPosition({20, 0, 5});
    solid->AddComponent<Engine::BoxCollider>();
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"flat enter disc"}));
}

TEST_F(VolumeTest, ARigidBodyParentHearsForItsChildColliders) {
    Body("zone", {0, 0, 0}, true, false);
    Engine::Node* body = world.World().CreateNode("body");
    body->GetTransform().SetPosition({5, 0, 0});
    // Without this the body would fall between the steps.
    body->AddComponentWith<Engine::Rigidbody>([](Engine::Rigidbody& r) { r.useGravity = false; });
    body->AddComponent<Listener>();
    Engine::Node* part = body->AddChild("part");
    part->AddComponent<Engine::BoxCollider>();
    part->AddComponent<Listener>();
    Engine::Node* part2 = body->AddChild("part2");
    part2->AddComponent<Engine::SphereCollider>();
    world.Step();
    body->GetTransform().SetPosition({0, 0, 0});
    world.Step();
    // The box on `part` is heard by its own node and by the body above it; the sphere on `part2`,
    // which has no listener, by the body alone. Both sit at the body's origin and overlap from the
    // start, yet no line tells of it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"part enter zone", "body enter zone", "body enter zone"}))
        << "and two colliders of one body never pair with each other";
}

}  // namespace
