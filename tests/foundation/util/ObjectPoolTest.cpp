/*
 * Follows pooled nodes through their cycle: copies are made from a registered template, wait in a
 * queue, are handed out and are pushed back. The pool keeps waiting copies in objectPool and
 * handed-out ones in spawnedObjects, both keyed by template name, and the tests look into both
 * maps. A template needs a component with the pool interface to be accepted. Refused requests are
 * checked by their return value and by their console message.
 */
#include "foundation/util/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Qev::ObjectPool;

// Counts its Init and Terminate calls and remembers the template name that the pool stores in it.
class Pooled : public Engine::Component, public Qev::IPoolObject {
public:
    const std::string& Template() const override { return templateName; }
    void Template(const std::string& name) override { templateName = name; }
    void Init() override { ++inits; }
    void Terminate() override { ++terminates; }
    std::string templateName{};
    int inits = 0;
    int terminates = 0;
};

// Registered when the program's static objects are built, so both names are known before a test
// runs. The second template has no pool component on purpose.
const Engine::TemplateRegistrar pooledTemplate("PoolTest_Pooled", [](Engine::Node& root) { root.AddComponent<Pooled>(); });
const Engine::TemplateRegistrar plainTemplate("PoolTest_Plain", [](Engine::Node&) {});

class ObjectPoolTest : public ::testing::Test {
protected:
    // The step gives the new pool component a frame before a test uses it.
    void SetUp() override {
        pool = tw.World().CreateNode("Pool")->AddComponentWith<ObjectPool>([](ObjectPool& p) { p.doNotDestoryOnLoad = false; });
        tw.Step();
    }
    // Declared before the world, so it is destroyed after it and still captures what the world
    // prints while shutting down.
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, CopiesGoOutOldestFirstAndComeBackToTheEndOfTheQueue) {
    Engine::Node* shelf = tw.World().CreateNode("Shelf");
    ASSERT_TRUE(pool->CreateObjectForPool("PoolTest_Pooled", 2, shelf));
    ASSERT_EQ(pool->objectPool["PoolTest_Pooled"].sceneNodes.size(), 2u);
    // The front of the queue is the copy that must be handed out next.
    Engine::Node* first = pool->objectPool["PoolTest_Pooled"].sceneNodes.front().Get();
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->Parent(), shelf);

    // No parent is passed, so the copy leaves the shelf and becomes a root node, and it is
    // switched on.
    Engine::Node* out = pool->GetObjectFromPool("PoolTest_Pooled", false, false, nullptr, 1.0f, 2.0f, 0.0f);
    EXPECT_EQ(out, first);
    EXPECT_TRUE(out->IsActiveSelf());
    EXPECT_EQ(out->Parent(), nullptr);
    EXPECT_EQ(pool->spawnedObjects["PoolTest_Pooled"].size(), 1u);
    auto* pooled = out->GetComponent<Pooled>();
    EXPECT_EQ(pooled->Template(), "PoolTest_Pooled");
    EXPECT_EQ(pooled->inits, 2);  // once made for the pool, once handed out

    // A successful push sets the caller's pointer to null, so a second pointer is kept for the
    // checks that follow.
    Engine::Node* back = out;
    EXPECT_TRUE(pool->PushObjectToPool(back));
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(out->Parent(), shelf);
    // It goes behind the copy that is still waiting, so that one would be next out.
    EXPECT_EQ(pool->objectPool["PoolTest_Pooled"].sceneNodes.back().Get(), out);
    EXPECT_TRUE(pool->spawnedObjects["PoolTest_Pooled"].empty());

    // Pushed twice, it would be handed out twice.
    Engine::Node* again = out;
    // A refused push leaves the pointer as it was and the queue at two entries.
    EXPECT_FALSE(pool->PushObjectToPool(again));
    EXPECT_EQ(again, out);
    EXPECT_EQ(pool->objectPool["PoolTest_Pooled"].sceneNodes.size(), 2u);
    EXPECT_EQ(console.Count("already in the pool"), 1u);
}

TEST_F(ObjectPoolTest, AnEmptyQueueGivesNoneUnlessAskedToSpawn) {
    // Nothing has been created for this template yet, so there is no copy to hand out.
    EXPECT_EQ(pool->GetObjectFromPool("PoolTest_Pooled"), nullptr);
    EXPECT_EQ(console.Count("No objects left to spawn"), 1u);
    Engine::Node* made = pool->GetObjectFromPool("PoolTest_Pooled", false, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "PoolTest_Pooled");
    EXPECT_EQ(pool->spawnedObjects["PoolTest_Pooled"].size(), 1u);

    // A reference that turns false once its node is destroyed; the raw pointer could not be tested
    // after that.
    const Engine::Ref<Engine::Node> kept = made;
    // With these flags the handed-out copies are destroyed and not queued again. The step lets the
    // destruction take effect before the check.
    EXPECT_TRUE(pool->ReleaseAllItems("PoolTest_Pooled", true, true));
    tw.Step();
    EXPECT_FALSE(kept) << "destroyed";
    EXPECT_TRUE(pool->spawnedObjects["PoolTest_Pooled"].empty());
}

TEST_F(ObjectPoolTest, TemplatesWithoutThePoolInterfaceAreRefusedAndLeaveNothingBehind) {
    // The flag asks for a new copy to be made; the attempt fails and must not leave an entry among
    // the spawned objects.
    EXPECT_EQ(pool->GetObjectFromPool("PoolTest_Plain", true), nullptr);
    EXPECT_TRUE(pool->spawnedObjects["PoolTest_Plain"].empty());
    EXPECT_EQ(console.Count("Wrong object used"), 1u);
    // The request itself was fine: it stops at the first copy it cannot make.
    EXPECT_TRUE(pool->CreateObjectForPool("PoolTest_Plain", 3));
    // The count includes the one from above, so three requested copies added a single message.
    EXPECT_EQ(console.Count("Wrong object used"), 2u);
    EXPECT_TRUE(pool->objectPool["PoolTest_Plain"].sceneNodes.empty());

    EXPECT_FALSE(pool->CreateObjectForPool("PoolTest_Pooled", 0));
    EXPECT_FALSE(pool->CreateObjectForPool("", 2));
    EXPECT_EQ(console.Count("No templat set or no objects requested to spawn"), 2u);
    Engine::Node* plain = tw.World().CreateNode("Plain");
    EXPECT_FALSE(pool->PushObjectToPool(plain));
    // The pointer can still be used, which shows that a refused push neither clears it nor
    // destroys the node.
    EXPECT_EQ(plain->GetName(), "Plain");
    EXPECT_EQ(console.Count("Object trying to push is not a valid pool item"), 1u);
    EXPECT_FALSE(pool->ReleaseAllItems(""));
}

}  // namespace
