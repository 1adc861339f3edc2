/*
 * Checks three components that make or remove nodes over time: a spawner that copies templates at
 * a fixed rate, one that lays out a single batch along a box, and a timer that destroys its own
 * node. The templates are registered under names and rename their root to one letter, so a test
 * can tell from a node's name which template it came from. A recording subclass notes each copy in
 * order, and the world is stepped by known frame times so that due times can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "presentation/spawn/BaseObjectSpawner.h"
#include "presentation/spawn/DestroyAfterGivenTime.h"
#include "presentation/spawn/DistrobutionSpawner.h"
#include "support/TestWorld.h"

namespace {

using namespace Qev;

// A rotation of the template's own, unlike the spawner's, so the test can tell whether a copy
// combines both or loses one.
const glm::quat kTemplateTilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));

const Engine::TemplateRegistrar registerA("SpawnTest_A", [](Engine::Node& root) { root.SetName("A"); });
const Engine::TemplateRegistrar registerB("SpawnTest_B", [](Engine::Node& root) {
    root.SetName("B");
    root.GetTransform().SetLocalRotation(kTemplateTilt);
});
const Engine::TemplateRegistrar registerC("SpawnTest_C", [](Engine::Node& root) { root.SetName("C"); });

// A spawner that notes the names of what it made.
class RecordingSpawner : public BaseObjectSpawner {
public:
    std::vector<std::string> made;

protected:
    void OnObjectSpawned(Engine::Node& spawned) override { made.push_back(spawned.GetName()); }
};

class SpawnerTest : public ::testing::Test {
protected:
    RecordingSpawner* MakeSpawner(std::vector<std::string> templates, ArraySpawnTypes method) {
        Engine::Node* node = world.World().CreateNode("Spawner");
        // Neither position nor rotation is neutral, so a copy left at the origin or unrotated is
        // noticed.
        node->GetTransform().SetPosition({3, 4, 5});
        node->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        return node->AddComponentWith<RecordingSpawner>([&](RecordingSpawner& s) {
            s.objectsToSpawn = std::move(templates);
            s.arraySpawnMethod = method;
            s.spawnRate = 0.5f;
        });
    }
    Testing::TestWorld world{0.1};
};

TEST_F(SpawnerTest, InOrderCopiesEachTemplateInTurnOncePerPeriodAtItsOwnPlace) {
    auto* spawner = MakeSpawner({"SpawnTest_A", "SpawnTest_B", "SpawnTest_C"}, ArraySpawnTypes::InOrder);
    world.Step();
    ASSERT_EQ(spawner->made, std::vector<std::string>{"A"}) << "the first copy comes on the first frame";
    // Due strictly after each half second: with frames of 0.1 s, at 0.1, 0.7, 1.3, 1.9 and 2.5 s.
    world.Step(24);
    EXPECT_EQ(spawner->made, (std::vector<std::string>{"A", "B", "C", "A", "B"}));

    Engine::Node* b = world.World().Find("B");
    ASSERT_NE(b, nullptr);
    // Copies are roots of the world, not children of the spawner, so they don't move with it
    // later.
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_NEAR(glm::distance(b->GetTransform().Position(), glm::vec3(3, 4, 5)), 0.0f, 1e-5f);
    // The template's rotation is applied within the spawner's. The order matters, as the two turn
    // about different axes.
    const glm::quat expected = spawner->GetTransform().Rotation() * kTemplateTilt;
    // A quaternion and its negative describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_GT(std::abs(glm::dot(b->GetTransform().Rotation(), expected)), 0.9999f);
}

TEST_F(SpawnerTest, ASlowFrameMakesOneCopyAndTheNextIsDueAPeriodLater) {
    auto* spawner = MakeSpawner({"SpawnTest_A"}, ArraySpawnTypes::InOrder);
    world.Step();
    // One frame of 3 s covers six periods, yet only one copy is made: missed periods aren't caught
    // up.
    world.World().Step(3.0);
    EXPECT_EQ(spawner->made.size(), 2u);
    // The next period counts from the slow frame: 0.4 s later nothing is due yet, and at 0.6 s the
    // third copy has come.
    world.Step(4);
    EXPECT_EQ(spawner->made.size(), 2u);
    world.Step(2);
    EXPECT_EQ(spawner->made.size(), 3u);
}

TEST_F(SpawnerTest, RandomOverOneTemplateAlwaysCopiesItAndOverSeveralPicksAmongThem) {
    // A fixed seed makes the picks repeatable, so that all three names are sure to turn up or not
    // in each run alike.
    Engine::Random::InitState(3);
    auto* single = MakeSpawner({"SpawnTest_C"}, ArraySpawnTypes::Random);
    auto* several = MakeSpawner({"SpawnTest_A", "SpawnTest_B", "SpawnTest_C"}, ArraySpawnTypes::Random);
    world.Step(60);
    EXPECT_EQ(single->spawnID, 0);
    for (const std::string& name : single->made) EXPECT_EQ(name, "C");
    std::set<std::string> seen(several->made.begin(), several->made.end());
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SpawnerTest, NoTemplatesMakeNothingAndAnIndexPastTheEndWrapsRound) {
    auto* empty = MakeSpawner({}, ArraySpawnTypes::InOrder);
    world.Step(5);
    EXPECT_TRUE(empty->made.empty());
    EXPECT_EQ(empty->SpawnNextObject(), nullptr);

    auto* spawner = MakeSpawner({"SpawnTest_A", "SpawnTest_B", "SpawnTest_C"}, ArraySpawnTypes::InOrder);
    spawner->spawnRate = 100.0f;
    spawner->spawnID = 4;
    // Index 4 wraps to 4 % 3 = 1, which is template B, and the index then moves on to 2.
    Engine::Node* copy = spawner->SpawnNextObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "B");
    EXPECT_EQ(spawner->spawnID, 2);
}

class DistributionTest : public SpawnerTest {
protected:
    DistrobutionSpawner* MakeBatch(int divisions) {
        Engine::Node* node = world.World().CreateNode("Shelf");
        node->GetTransform().SetPosition({10, 0, 0});
        auto* box = node->AddComponent<Engine::BoxCollider>();
        // Around x = 10 this box reaches from 6 to 14 in x, -1 to 1 in y and -2 to 2 in z, which
        // gives the corners checked below.
        box->size = {8, 2, 4};
        return node->AddComponentWith<DistrobutionSpawner>([&](DistrobutionSpawner& s) {
            s.objectsToSpawn = {"SpawnTest_A"};
            s.spawnVolume = box;
            s.numberOfDivisions = divisions;
        });
    }
};

TEST_F(DistributionTest, LaysTheBatchAtEvenStepsAlongTheTopFrontEdgeAndNothingMore) {
    DistrobutionSpawner* batch = MakeBatch(3);
    // Three seconds, far longer than the batch needs, to show that it isn't repeated.
    world.Step(30);
    EXPECT_EQ(batch->cornerPoints[0], glm::vec3(14, 1, 2));
    EXPECT_EQ(batch->cornerPoints[1], glm::vec3(6, 1, 2));
    EXPECT_EQ(batch->cornerPoints[7], glm::vec3(6, -1, -2));
    EXPECT_EQ(batch->GetBoundLeft(), glm::vec3(6, -1, -2));
    std::vector<float> xs;
    for (Engine::Node* root : world.World().Roots())
        if (root->GetName() == "A") xs.push_back(root->GetTransform().Position().x);
    ASSERT_EQ(xs.size(), 3u);
    // Three divisions cut the 8 wide edge into four steps of 2, starting from x = 14, and both
    // corners stay empty: 12, 10, 8.
    EXPECT_FLOAT_EQ(xs[0], 12.0f);
    EXPECT_FLOAT_EQ(xs[1], 10.0f);
    EXPECT_FLOAT_EQ(xs[2], 8.0f);
}

TEST_F(DistributionTest, NoDivisionsMakeNothingAndAPointInABoxStaysInIt) {
    MakeBatch(0);
    world.Step(10);
    EXPECT_EQ(world.World().Find("A"), nullptr);
    for (int i = 0; i < 50; ++i) {
        // The second argument is the full size, not the half size, so the limits below are 1, 2
        // and 3 from the centre.
        const glm::vec3 p = DistrobutionSpawner::RandomPointInBox({1, 2, 3}, {2, 4, 6});
        EXPECT_LE(std::abs(p.x - 1.0f), 1.0f);
        EXPECT_LE(std::abs(p.y - 2.0f), 2.0f);
        EXPECT_LE(std::abs(p.z - 3.0f), 3.0f);
    }
}

TEST(DestroyAfterGivenTimeTest, TheNodeGoesAfterItsLifetimeEvenWithTheComponentSwitchedOff) {
    Testing::TestWorld world{0.25};
    Engine::Node* node = world.World().CreateNode("Spark");
    auto* timer = node->AddComponentWith<DestroyAfterGivenTime>([](DestroyAfterGivenTime& d) {
        d.lifetime = Qev::Variables::FloatReference(1.5f);
    });
    // A Ref turns false when its node is destroyed, which the raw pointer couldn't show.
    Engine::Ref<Engine::Node> ref(node);
    timer->SetEnabled(false);
    world.Step(5);
    EXPECT_TRUE(ref) << "1.25 s";
    // Seven frames make 1.75 s, past the 1.5 s lifetime.
    world.Step(2);
    EXPECT_FALSE(ref);
}

}  // namespace
