/*
 * Loads two scenes whose loaders ask for the same template and checks that it is built once and
 * outlives the scene change. The loaders share a static flag, which is how the second one knows
 * that the work is done.
 */
#include "foundation/singleton/RequireObjectLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace {

using Engine::SceneRegistry;
using Engine::World;

// Counts the matches because a lookup by name returns a single node and would hide a second copy.
int CountRoots(World& world, const std::string& name) {
    int count = 0;
    for (Engine::Node* root : world.Roots())
        if (root->GetName() == name) ++count;
    return count;
}

TEST(RequireObjectLoaderTest, TwoLoadersInTwoScenesCopyTheTemplatesOnce) {
    // The flag is static and outlives any world, so a value left by earlier code in the same
    // process would stop the first loader from copying.
    RequireObjectLoader::hasObjectsBeenLoaded = false;
    static int built = 0;
    // A static initialiser runs only once per process, so a repeated run of this test needs the
    // explicit zero.
    built = 0;
    SceneRegistry::RegisterTemplate("LoaderTest.Audio", [](Engine::Node& root) {
        ++built;
        root.AddChild("Speaker");
    });
    auto sceneWithLoader = [](World& w) {
        w.CreateNode("Loader")->AddComponentWith<RequireObjectLoader>(
            [](RequireObjectLoader& l) { l.requiredObjects = {"LoaderTest.Audio"}; });
    };
    SceneRegistry::RegisterScene("LoaderTest.Menu", sceneWithLoader);
    SceneRegistry::RegisterScene("LoaderTest.Lab", sceneWithLoader);
    Testing::TestWorld test;

    test.World().LoadScene("LoaderTest.Menu");
    test.Step();
    test.World().LoadScene("LoaderTest.Lab");
    test.Step();

    EXPECT_EQ(built, 1);
    // One build and one root together rule out both a second copy and a copy lost with the first
    // scene.
    EXPECT_EQ(CountRoots(test.World(), "LoaderTest.Audio"), 1);
    Engine::Node* copy = test.World().Find("LoaderTest.Audio");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->SurvivesSceneLoad());
    EXPECT_NE(copy->FindChild("Speaker"), nullptr);
    EXPECT_TRUE(RequireObjectLoader::hasObjectsBeenLoaded);
}

}  // namespace
