/*
 * Checks how a material held by a manager on a root node reaches a renderer on a child node
 * through a subscriber component. Build sets up the whole tree while activation is held, one world
 * step lets the material arrive, and the test then compares the renderer's shared materials. The
 * subscriber's index list selects the entries to replace, and an empty list replaces the single
 * material.
 */
#include "foundation/singleton/MaterialsSubscriber.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/singleton/MaterialsSubscriberObject.h"
#include "support/TestWorld.h"

namespace {

using Engine::Material;

struct Scene {
    Engine::SpriteRenderer* renderer = nullptr;
    Qev::MaterialsSubscriber* manager = nullptr;
};

// Activation is held until the tree is complete. Otherwise a component could become active before
// the renderer has its starting materials or before the subscriber has its indices.
Scene Build(Engine::World& world, Material* pushed, std::vector<Material*> start, std::vector<int> indices) {
    Scene scene;
    world.HoldActivation();
    Engine::Node* root = world.CreateNode("Root");
    // The item must be in place before activation, because the subscriber goes on using the
    // material it captured.
    scene.manager = root->AddComponentWith<Qev::MaterialsSubscriber>([&](auto& m) { m.item = pushed; });
    Engine::Node* child = root->AddChild("Cell");
    scene.renderer = child->AddComponent<Engine::SpriteRenderer>();
    scene.renderer->SetSharedMaterials(start);
    child->AddComponentWith<Qev::MaterialsSubscriberObject>([&](auto& s) { s.specificMaterials = indices; });
    world.ReleaseActivation();
    return scene;
}

TEST(MaterialsSubscriberTest, ListedIndicesAreReplacedAndTheOthersStay) {
    Testing::TestWorld test;
    auto* a = Engine::Assets::Create<Material>("A");
    auto* b = Engine::Assets::Create<Material>("B");
    auto* c = Engine::Assets::Create<Material>("C");
    auto* pushed = Engine::Assets::Create<Material>("Pushed");
    // Index 1 is listed twice, so the same entry is replaced twice by the same material. The
    // result is still {a, pushed, c}, which shows that duplicates do no harm.
    Scene scene = Build(test.World(), pushed, {a, b, c}, {1, 1});
    test.Step();
    EXPECT_EQ(scene.renderer->GetSharedMaterials(), (std::vector<Material*>{a, pushed, c}));
}

TEST(MaterialsSubscriberTest, NoIndicesReplaceTheSingleMaterialAndARaiseReappliesTheCapturedOne) {
    Testing::TestWorld test;
    auto* start = Engine::Assets::Create<Material>("Start");
    auto* pushed = Engine::Assets::Create<Material>("Pushed");
    Scene scene = Build(test.World(), pushed, {start}, {});
    test.Step();
    EXPECT_EQ(scene.renderer->GetSharedMaterial(), pushed);

    // The subscriber keeps what it captured; a later item is not picked up by a raise.
    scene.renderer->SetSharedMaterial(start);
    // Renderer and item now both hold start, so pushed can only return from what the subscriber
    // captured earlier.
    scene.manager->item = start;
    scene.manager->InvokeEvent();
    EXPECT_EQ(scene.renderer->GetSharedMaterial(), pushed);
}

TEST(MaterialsSubscriberTest, AnIndexPastTheListIsSkipped) {
    Testing::TestWorld test;
    auto* a = Engine::Assets::Create<Material>("A");
    auto* pushed = Engine::Assets::Create<Material>("Pushed");
    // The list has one entry, so 3 is out of range and 0 is valid. Putting the bad index first
    // shows that the subscriber carries on after skipping it.
    Scene scene = Build(test.World(), pushed, {a}, {3, 0});
    test.Step();
    EXPECT_EQ(scene.renderer->GetSharedMaterials(), (std::vector<Material*>{pushed}));
}

}  // namespace
