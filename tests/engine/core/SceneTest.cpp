/*
 * Checks how a world swaps scenes and builds templates, by comparing the exact trail of events
 * that probes leave in a log. The builders are registered once for the suite as plain functions,
 * so they reach the running test's log through the file-wide gLog, which SetUp sets before a
 * builder can run. Each test loads a scene or template, steps the test world where frames matter,
 * and inspects log.Take(). Taking also empties the log, so a bare Take() drops the events of the
 * setup before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Probe.h"
#include "engine/core/World.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using EngineTests::AddProbe;
using EngineTests::CallLog;
using EngineTests::Probe;

// Points into the current fixture, so it may be used only between SetUp and the end of that
// fixture's life.
CallLog* gLog = nullptr;

// Builders as the game's scenes write them: nodes, components, then editor-set fields.
void BuildAlpha(Engine::World& world) {
    Engine::Node* root = world.CreateNode("Alpha");
    Probe* probe = AddProbe(root, "alpha", *gLog);
    AddProbe(root->AddChild("Inner"), "inner", *gLog);
    probe->frames = 100;  // set after adding: OnCreated must already see it
    // The hook is installed after AddProbe and still runs, so creation waits at least until here.
    // Its entry lands right after alpha.created and reads frames at that moment.
    probe->on["created"] = [](Probe& self) { gLog->Add(std::string("alpha.frames=") += std::to_string(self.frames)); };
}

void BuildBeta(Engine::World& world) { AddProbe(world.CreateNode("Beta"), "beta", *gLog); }

// A later part of a scene's build hangs its nodes under one an earlier part made.
void BuildGamma(Engine::World& world) {
    world.CreateNode("Gamma")->AddChild("Layer");
    // A failed lookup adds no probe, so the test would see an empty trail instead of a crash.
    if (Engine::Node* layer = world.Find("Gamma/Layer")) AddProbe(layer->AddChild("Late"), "late", *gLog);
}

void BuildCrate(Engine::Node& root) {
    Probe* probe = AddProbe(&root, "crate", *gLog);
    AddProbe(root.AddChild("Lid"), "lid", *gLog);
    // The label prefixes the logged events, so the very first one, crate!.allow, already shows
    // whether the field was set in time.
    probe->label = "crate!";
}

// Member order matters: log comes before tw so that it outlives the world whose probes write to
// it, and world can be bound only once tw exists.
class Scenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::SceneRegistry::RegisterScene("EngineTest.Alpha", BuildAlpha);
        Engine::SceneRegistry::RegisterScene("EngineTest.Beta", BuildBeta);
        Engine::SceneRegistry::RegisterScene("EngineTest.Gamma", BuildGamma);
        Engine::SceneRegistry::RegisterTemplate("EngineTest.Crate", BuildCrate);
    }
    void SetUp() override { gLog = &log; }
    // Runs the last probes' events while the log is still alive. One test has already shut the
    // world down itself, so a second Shutdown has to do no harm.
    void TearDown() override { tw.World().Shutdown(); }

    CallLog log;
    Testing::TestWorld tw;
    Engine::World& world = tw.World();
};

TEST_F(Scenes, ABuilderFindsWhatTheSameSceneBuiltBefore) {
    ASSERT_TRUE(world.LoadScene("EngineTest.Gamma"));
    EXPECT_EQ(log.Take(), "late.allow late.created late.enabled");
    EXPECT_NE(world.Find("Gamma/Layer/Late"), nullptr);
}

TEST_F(Scenes, LoadBuildsTheSceneAndReplacesTheOldOne) {
    std::vector<std::string> loaded;
    auto sub = world.SceneLoaded().Add([&](const std::string& name) { loaded.push_back(name); });

    ASSERT_TRUE(world.LoadScene("EngineTest.Alpha"));
    EXPECT_EQ(world.ActiveSceneName(), "EngineTest.Alpha");
    EXPECT_EQ(log.Take(), "alpha.allow alpha.created alpha.frames=100 alpha.enabled inner.allow inner.created inner.enabled");
    ASSERT_NE(world.Find("Alpha/Inner"), nullptr);
    // Taken while the node lives; the Ref must read empty once the node is destroyed, which a raw
    // pointer could not show.
    Engine::Ref<Engine::Node> alpha(world.Find("Alpha"));

    Engine::Node* keeper = world.CreateNode("Keeper");
    AddProbe(keeper->AddChild("Deep"), "keeper", log);
    keeper->GetChild(0)->MarkSurviveSceneLoad();  // marks its root
    Engine::Node* loose = world.CreateNode("Loose");
    // This frame gets the started events out of the way. Without it keeper.started would turn up
    // in the trail of the last step below.
    tw.Step();
    log.Take();

    ASSERT_TRUE(world.LoadScene("EngineTest.Beta"));
    // The whole old scene is disabled before its first node is destroyed, and only then is the new
    // one created. Keeper leaves no entry, so it is not even disabled for a moment.
    EXPECT_EQ(log.Take(), "alpha.disabled inner.disabled alpha.destroyed inner.destroyed beta.allow beta.created beta.enabled");
    EXPECT_FALSE(alpha);
    EXPECT_EQ(world.Find("Loose"), nullptr);
    (void)loose;
    EXPECT_EQ(world.Find("Keeper/Deep"), keeper->GetChild(0));
    std::vector<std::string> roots;
    for (auto* r : world.Roots()) roots.push_back(r->GetName());
    // Survivors keep their place ahead of the new scene's roots, which is also why keeper.frame
    // comes before beta.frame below.
    EXPECT_EQ(roots, (std::vector<std::string>{"Keeper", "Beta"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"EngineTest.Alpha", "EngineTest.Beta"}));
    tw.Step();
    EXPECT_EQ(log.Take(), "beta.started keeper.frame beta.frame");
}

TEST_F(Scenes, LoadInsideAFrameHappensAtTheStartOfTheNext) {
    world.LoadScene("EngineTest.Beta");
    Probe* beta = world.Find("Beta")->GetComponent<Probe>();
    // Asks during beta's first frame. The next step removes beta before its frame event, so the
    // hook runs once.
    beta->on["frame"] = [&](Probe&) { world.LoadScene("EngineTest.Alpha"); };
    log.Take();
    tw.Step();
    EXPECT_EQ(log.Take(), "beta.started beta.frame");
    EXPECT_EQ(world.ActiveSceneName(), "EngineTest.Beta");
    tw.Step();
    EXPECT_EQ(world.ActiveSceneName(), "EngineTest.Alpha");
    EXPECT_EQ(world.Find("Beta"), nullptr);
    // One step does the whole swap and then runs a full frame of the new scene, started events
    // included.
    EXPECT_EQ(log.Take(),
              "beta.disabled beta.destroyed alpha.allow alpha.created alpha.frames=100 alpha.enabled inner.allow "
              "inner.created inner.enabled alpha.started inner.started alpha.frame inner.frame");
}

TEST_F(Scenes, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    world.LoadScene("EngineTest.Beta");
    auto op = world.LoadSceneAsync("EngineTest.Alpha");
    ASSERT_NE(op, nullptr);
    // Cleared before the first step, so the load cannot activate by itself.
    op->allowSceneActivation = false;
    int completions = 0;
    auto sub = op->completed.Add([&] { ++completions; });
    log.Take();

    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        tw.Step();
        progress.push_back(op->progress);
    }
    // The first step reaches 0.3 and the second 0.9, where it stays while activation is held back.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.ActiveSceneName(), "EngineTest.Beta");
    EXPECT_EQ(world.Find("Alpha"), nullptr) << "built but not yet part of the world";
    EXPECT_EQ(log.Take().find("alpha"), std::string::npos) << "nothing of the new scene runs before activation";

    op->allowSceneActivation = true;
    tw.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.ActiveSceneName(), "EngineTest.Alpha");
    EXPECT_NE(world.Find("Alpha/Inner"), nullptr);
    EXPECT_EQ(world.Find("Beta"), nullptr);
    // Further frames must not announce the completion again.
    tw.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Scenes, UnknownSceneIsReportedAndRefused) {
    Testing::ReportCapture reports;
    world.LoadScene("EngineTest.Beta");
    EXPECT_FALSE(world.LoadScene("EngineTest.Nowhere"));
    EXPECT_EQ(world.LoadSceneAsync("EngineTest.Nowhere"), nullptr);
    tw.Step(3);
    // One error from the direct load and one from the async load; the steps before it give a
    // wrongly queued load time to show itself.
    EXPECT_EQ(reports.Count("EngineTest.Nowhere", Engine::Severity::Error), 2u);
    EXPECT_EQ(world.ActiveSceneName(), "EngineTest.Beta");
    EXPECT_NE(world.Find("Beta"), nullptr);
}

TEST_F(Scenes, ShutdownDropsAPendingAsyncLoad) {
    auto op = world.LoadSceneAsync("EngineTest.Alpha");
    op->allowSceneActivation = false;
    // Going by the progress test above, two steps leave the scene built and waiting, so Shutdown
    // has to discard it without a single alpha event.
    tw.Step(2);
    world.Shutdown();
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(log.Take().find("alpha."), std::string::npos);
}

// A scene change asked for while one is under way waits for the next frame: nothing is destroyed twice.
TEST_F(Scenes, LoadAskedDuringASceneChangeWaitsForTheNextFrame) {
    world.LoadScene("EngineTest.Alpha");
    world.CreateNode("Extra");  // leaves with Alpha, after it
    bool asked = false;
    world.Find("Alpha")->GetComponent<Probe>()->on["destroyed"] = [&](Probe&) {
        // exchange returns the old value, so only the first destroyed event asks. The request
        // returns true although it is merely queued.
        if (!std::exchange(asked, true)) {
            EXPECT_TRUE(world.LoadScene("EngineTest.Beta"));
        }
    };
    log.Take();
    ASSERT_TRUE(world.LoadScene("EngineTest.Beta"));
    EXPECT_EQ(log.Take(), "alpha.disabled inner.disabled alpha.destroyed inner.destroyed beta.allow beta.created beta.enabled");
    EXPECT_EQ(world.Find("Extra"), nullptr);
    tw.Step();
    // The queued request is honoured even though Beta is already active: the first Beta is
    // destroyed and a new one is built, started and run within the step.
    EXPECT_EQ(log.Take(), "beta.disabled beta.destroyed beta.allow beta.created beta.enabled beta.started beta.frame");
    EXPECT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.ActiveSceneName(), "EngineTest.Beta");
}

TEST_F(Scenes, TemplatesAreBuiltByNameWithFieldsSetBeforeCreation) {
    Engine::Node* parent = world.CreateNode("Shelf");
    Engine::Node* crate = world.Instantiate("EngineTest.Crate", parent);
    ASSERT_NE(crate, nullptr);
    // The node is named after the template, since the builder receives a finished root and does
    // not name it.
    EXPECT_EQ(crate->GetName(), "EngineTest.Crate");
    EXPECT_EQ(crate->Parent(), parent);
    EXPECT_EQ(log.Take(), "crate!.allow crate!.created crate!.enabled lid.allow lid.created lid.enabled");

    Engine::Node* second = world.Instantiate("EngineTest.Crate");
    EXPECT_NE(second, crate);
    EXPECT_EQ(second->Parent(), nullptr);

    Testing::ReportCapture reports;
    EXPECT_EQ(world.Instantiate("EngineTest.Nothing"), nullptr);
    EXPECT_TRUE(reports.Has("EngineTest.Nothing", Engine::Severity::Error));
}

}  // namespace
