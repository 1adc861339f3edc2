/*
 * Follows the scene loader frame by frame through a change of scene: it covers the screen, swaps
 * the scene, runs the caller's actions in the new one and uncovers again. Most tests use a fixture
 * that builds its own loader from the transition template over two tiny scenes, while the caption
 * test takes the loader the splash scene brings. The loader handles one load at a time and refuses
 * further requests until it is idle, so the tests step the world until then. How long a transition
 * waits is read from the animator's clips, and that rule has a test of its own.
 */
#include "shell/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "shell/scenes/SceneNames.h"
#include "shell/scenes/ShellTemplates.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::SceneManagement::SceneManager;

// These register at static initialisation, before any test runs. Each scene holds one node named
// after it, so finding "A" or "B" tells which scene's content is in the world.
const Engine::SceneRegistrar sceneA("LoaderTestA", [](Engine::World& w) { w.CreateNode("A"); });
const Engine::SceneRegistrar sceneB("LoaderTestB", [](Engine::World& w) { w.CreateNode("B"); });

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World& w = tw.World();
        ASSERT_TRUE(w.LoadScene("LoaderTestA"));
        Engine::Node* node = w.Instantiate(Vornel::Shell::ShellTemplates::kSceneTransition);
        ASSERT_NE(node, nullptr);
        // The animator is assigned in the callback, as part of adding the component, so the loader
        // has it by the first step.
        loader = node->AddComponentWith<SceneManager>(
            [&](SceneManager& m) { m.screenChangeAnimator = node->GetComponent<Engine::Animator>(); });
        tw.Step();
        ASSERT_TRUE(SceneManager::Exist());
        wait = SceneManager::TransitionWait(loader->screenChangeAnimator->GetController());
        // The tests look at the loader partway through this wait. At 60 frames a second 0.1 s is
        // just 6 frames, too few to tell "still waiting" from "done".
        ASSERT_GT(wait, 0.1f);
    }
    // Steps until the loader is idle again; the frames it took.
    int StepUntilIdle(int limit = 600) {
        int frames = 0;
        // The limit, ten seconds at 60 frames a second, turns a load that never finishes into a
        // failed check instead of an endless loop.
        while (loader->IsLoading() && frames < limit) {
            tw.Step();
            ++frames;
        }
        return frames;
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    // Not owned here. The component sits on the transition node, which carries over into the new
    // scene, so the pointer stays good after a load.
    SceneManager* loader = nullptr;
    float wait = 0.0f;
};

TEST_F(SceneManagerTest, CoversLoadsRunsTheActionsInTheNewSceneThenUncovers) {
    std::vector<std::string> seen;
    // The first action notes the scene, the animator's state and the loading flag at the moment it
    // runs; the second adds one word. The four strings, compared in order below, show that both
    // ran once, in sequence, behind the cover and in the new scene.
    loader->LoadScene("LoaderTestB", {[&] {
                          seen.push_back(tw.World().ActiveSceneName());
                          seen.push_back(loader->screenChangeAnimator->GetCurrentStateName());
                          seen.push_back(loader->IsLoading() ? "loading" : "idle");
                      },
                                      [&] { seen.push_back("second"); }});
    EXPECT_TRUE(loader->IsLoading()) << "true as soon as the call returns";
    // The call only starts the load: the old scene is still active until the world is stepped.
    EXPECT_EQ(tw.World().ActiveSceneName(), "LoaderTestA");

    // The "out" wait: loading until it has passed, idle right after.
    while (seen.empty()) tw.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"LoaderTestB", "Covered", "loading", "second"}));
    // After 80 percent of the wait the loader must still count as loading, although the scene and
    // the actions are already done.
    tw.StepSeconds(wait * 0.8);
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_EQ(loader->screenChangeAnimator->GetCurrentStateName(), "Out");
    StepUntilIdle();
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_NE(tw.World().Find("B"), nullptr);
    EXPECT_NE(tw.World().Find("SceneTransition"), nullptr) << "the loader carries over";
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(SceneManagerTest, ALoadAskedForWhileOneRunsIsRefusedAndLogged) {
    // The two actions add different amounts so the total tells which ran: 1 means just the first,
    // 10 just the refused one, 11 both.
    int actions = 0;
    loader->LoadScene("LoaderTestB", {[&] { ++actions; }});
    tw.Step(3);
    loader->LoadScene("LoaderTestA", {[&] { actions += 10; }});
    // Starting the routine directly goes round LoadScene, and it must be refused as well; with the
    // call above that makes the two logged refusals.
    loader->StartRoutine(loader->LoadSceneAsync("LoaderTestA"));
    StepUntilIdle();
    // Thirty frames past idle give a load that had been queued instead of refused time to show
    // itself.
    tw.Step(30);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(tw.World().ActiveSceneName(), "LoaderTestB");
    EXPECT_EQ(console.Count("Already loading a scene"), 2u);
}

TEST_F(SceneManagerTest, ASceneTheBuildCannotLoadKeepsTheCurrentSceneAndRunsNoAction) {
    bool ran = false;
    loader->LoadScene("NoSuchScene", {[&] { ran = true; }});
    // The refusal is immediate: the loader is idle as soon as the call returns, with no cover to
    // wait out.
    EXPECT_FALSE(loader->IsLoading());
    tw.Step(60);
    EXPECT_FALSE(ran);
    EXPECT_EQ(tw.World().ActiveSceneName(), "LoaderTestA");
    EXPECT_NE(tw.World().Find("A"), nullptr);
    EXPECT_EQ(console.Count("NoSuchScene Needs to be added to the scene build settings", Engine::ConsoleEntry::Error), 1u);
}

TEST(SceneTransitionWait, IsTheSecondClipAndCopesWithFewerClips) {
    Testing::TestWorld tw;
    auto* full = Engine::Assets::Load<Engine::AnimatorController>(Vornel::Shell::ShellTemplates::Anim::kSceneTransition);
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->AnimationClips().size(), 2u);
    EXPECT_FLOAT_EQ(SceneManager::TransitionWait(full), full->AnimationClips()[1]->GetLength());

    // A controller with a single state borrows the first real clip, so there is no second one to
    // pick and the wait falls back to that clip's length. With no clips, or no controller at all,
    // the wait is 0.
    auto* one = Engine::Assets::Create<Engine::AnimatorController>("OneClip");
    one->states.resize(1);
    one->states[0].name = "Only";
    one->states[0].clip = full->AnimationClips()[0];
    EXPECT_FLOAT_EQ(SceneManager::TransitionWait(one), full->AnimationClips()[0]->GetLength());
    EXPECT_FLOAT_EQ(SceneManager::TransitionWait(Engine::Assets::Create<Engine::AnimatorController>("NoClip")), 0.0f);
    EXPECT_FLOAT_EQ(SceneManager::TransitionWait(nullptr), 0.0f);
}

}  // namespace

namespace {

// The cover says where it leads: the way back to the menu never claims to load the lab.
TEST(SceneTransitionCaption, NamesTheSceneItLeadsTo) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kSplash));
    tw.Step();
    ASSERT_TRUE(SceneManager::Exist());
    // The reference is kept across all the loads below, which works because the loader survives
    // each change of scene.
    SceneManager& loader = *SceneManager::instance;
    ASSERT_TRUE(loader.screenChangeCaption) << "the splash hands the cover's line to the loader";
    const std::pair<const char*, const char*> cases[] = {{Vornel::SceneNames::kLab, "Opening the lab..."},
                                                         {Vornel::SceneNames::kMainMenu, "Opening the menu..."},
                                                         {Vornel::SceneNames::kCustomization, "Finding you a lab coat..."},
                                                         {Vornel::SceneNames::kConcepts, "Opening the gallery..."}};
    for (const auto& [scene, caption] : cases) {
        SCOPED_TRACE(scene);
        while (loader.IsLoading()) tw.Step();
        // Asked for only once the loader is idle, since a refused request would leave the earlier
        // caption standing. One step is enough for the new text, so it is read while the load is
        // still under way.
        loader.LoadScene(scene);
        tw.Step();
        EXPECT_EQ(loader.screenChangeCaption->text, caption);
    }
}

}  // namespace
