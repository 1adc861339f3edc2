/*
 * Pins down when components are allowed, created, enabled, started, given frames, disabled and
 * destroyed, and in what order. Probes write "label.step" into one shared log; a test changes
 * nodes or components, steps the world, and compares the text from Take, which also empties the
 * log for the next check. Changes to the active and enabled state act at once, while Destroy waits
 * for the end of a frame or for FlushDestroys. Many cases make their changes from inside a probe's
 * own step, where the world is in the middle of walking its components.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/core/World.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using EngineTests::AddProbe;
using EngineTests::CallLog;
using EngineTests::Probe;

class Lifecycle : public ::testing::Test {
protected:
    CallLog log;  // outlives the world, whose shutdown still logs
    Testing::TestWorld tw;
    // Bound to the world inside tw, so tw must be declared first: members are initialised in the
    // order of their declaration.
    Engine::World& world = tw.World();
};

TEST_F(Lifecycle, AddOnActiveNodeCreatesThenEnablesAtOnce) {
    Engine::Node* node = world.CreateNode("n");
    Probe* a = AddProbe(node, "a", log);
    // All three steps have run by the time AddProbe returns. Only the start waits for a frame, and
    // it comes once even though two frames follow.
    EXPECT_EQ(log.Take(), "a.allow a.created a.enabled");
    EXPECT_TRUE(a->IsActiveAndEnabled());
    tw.Step(2);
    EXPECT_EQ(log.Take(), "a.started a.frame a.frame");
}

TEST_F(Lifecycle, InactiveNodeDefersCreationUntilActive) {
    Engine::Node* parent = world.CreateNode("parent");
    parent->SetActive(false);
    Engine::Node* child = parent->AddChild("child");
    AddProbe(parent, "p", log);
    // The child is active itself, but its parent is not, and that is enough to hold its probe
    // back.
    Probe* c = AddProbe(child, "c", log);
    tw.Step();
    EXPECT_EQ(log.Take(), "");
    EXPECT_FALSE(c->HasBeenCreated());

    // A child that is itself inactive keeps waiting when the parent wakes.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log.Take(), "p.allow p.created p.enabled");
    child->SetActive(true);
    EXPECT_EQ(log.Take(), "c.allow c.created c.enabled");
    tw.Step();
    EXPECT_EQ(log.Take(), "p.started c.started p.frame c.frame");
}

TEST_F(Lifecycle, EnableAndDisableCallTheirSteps) {
    Engine::Node* node = world.CreateNode("n");
    Probe* a = AddProbe(node, "a", log);
    log.Take();
    a->SetEnabled(false);
    // Repeating the same setting logs nothing more: only a real change calls OnDisabled.
    a->SetEnabled(false);
    EXPECT_EQ(log.Take(), "a.disabled");
    tw.Step();
    EXPECT_EQ(log.Take(), "") << "a disabled component gets no frames, nor its start";
    a->SetEnabled(true);
    EXPECT_EQ(log.Take(), "a.enabled");
    // A component runs only when its node is active and it is enabled itself. Either switch going
    // off gives one "disabled", and "enabled" comes only once both are on again.
    node->SetActive(false);
    EXPECT_EQ(log.Take(), "a.disabled");
    a->SetEnabled(false);
    node->SetActive(true);
    EXPECT_EQ(log.Take(), "") << "the node woke but the component stays off";
    a->SetEnabled(true);
    EXPECT_EQ(log.Take(), "a.enabled");
}

TEST_F(Lifecycle, DisabledBeforeCreationIsCreatedButNotEnabled) {
    Engine::Node* node = world.CreateNode("n");
    node->SetActive(false);
    Probe* a = AddProbe(node, "a", log);
    a->SetEnabled(false);
    node->SetActive(true);
    // The enabled flag does not hold back creation, only the enabling step after it.
    EXPECT_EQ(log.Take(), "a.allow a.created");
    EXPECT_FALSE(a->IsActiveAndEnabled());
}

TEST_F(Lifecycle, StartedRunsOnceBeforeTheFirstFrame) {
    Engine::Node* node = world.CreateNode("n");
    Probe* a = AddProbe(node, "a", log);
    log.Take();
    tw.Step();
    // Switches both the component and its node off and on after the start has happened. The lines
    // this logs are thrown away, as only the absence of a second "started" matters.
    a->SetEnabled(false);
    a->SetEnabled(true);
    node->SetActive(false);
    node->SetActive(true);
    log.Take();
    tw.Step();
    EXPECT_EQ(log.Take(), "a.frame");

    // Enabled and disabled again before any frame: no start until it is really there for one.
    Probe* b = AddProbe(node, "b", log);
    b->SetEnabled(false);
    tw.Step();
    EXPECT_FALSE(b->HasStarted());
    b->SetEnabled(true);
    log.Take();
    tw.Step();
    // The pending start of b runs before the frame of a, because starts are all done before the
    // walk over frames begins.
    EXPECT_EQ(log.Take(), "b.started a.frame b.frame");
}

TEST_F(Lifecycle, FramesRunInTheOrderComponentsBecameEnabled) {
    Engine::Node* first = world.CreateNode("first");
    Engine::Node* second = world.CreateNode("second");
    Probe* a = AddProbe(first, "a", log);
    AddProbe(second, "b", log);
    AddProbe(first, "c", log);
    // Switching a off and on again moves it behind b and c, although it was added first.
    a->SetEnabled(false);
    a->SetEnabled(true);
    tw.Step();
    log.Take();
    tw.Step();
    EXPECT_EQ(log.Take(), "b.frame c.frame a.frame");
}

TEST_F(Lifecycle, StepsOfAFrameComeInOrder) {
    Engine::Node* node = world.CreateNode("n");
    Probe* a = AddProbe(node, "a", log, [&](Probe& p) {
        // Probe runs its "late" action without logging the step, so the action writes the line
        // itself.
        p.on["late"] = [&](Probe&) { log.Add("a.late"); };
        p.on["frame"] = [&](Probe& self) {
            // Destroys itself in its second frame. The destruction waits for the end of that
            // frame, so the late step still reaches it before "disabled" and "destroyed".
            if (self.frames == 2) world.Destroy(&self);
        };
    });
    Engine::Ref<Probe> ref(a);
    tw.Step();
    log.Take();
    tw.Step();
    EXPECT_EQ(log.Take(), "a.frame a.late a.disabled a.destroyed");
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentsAddedDuringTheWalkWaitForTheNextFrame) {
    Engine::Node* node = world.CreateNode("n");
    Probe* late = nullptr;
    AddProbe(node, "a", log, [&](Probe& p) {
        p.on["frame"] = [&](Probe& self) {
            // Adds the new components only in the first frame; without this check each later frame
            // would add more.
            if (self.frames != 1) return;
            late = AddProbe(&self.GetNode(), "b", log);
            Engine::Node* other = world.CreateNode("other");
            AddProbe(other, "c", log);
        };
    });
    log.Take();
    tw.Step();
    EXPECT_EQ(log.Take(), "a.started a.frame b.allow b.created b.enabled c.allow c.created c.enabled");
    tw.Step();
    EXPECT_EQ(log.Take(), "b.started c.started a.frame b.frame c.frame");
    ASSERT_NE(late, nullptr);
    // Two frames have passed, but b was added during the first and took part only in the second.
    EXPECT_EQ(late->frames, 1);
}

TEST_F(Lifecycle, RemovalsDuringTheWalkAreSafe) {
    Engine::Node* node = world.CreateNode("n");
    // Both pointers are filled in after the first probe is made. Its action captures them by
    // reference and reads them only when a frame runs, by which time they are set.
    Probe* b = nullptr;
    Probe* c = nullptr;
    AddProbe(node, "a", log, [&](Probe& p) {
        p.on["frame"] = [&](Probe& self) {
            if (self.frames != 1) return;
            world.Destroy(b);      // deferred: b still has this frame
            c->SetEnabled(false);  // at once: c is skipped
            world.Destroy(world.Find("gone"));
        };
    });
    b = AddProbe(node, "b", log);
    c = AddProbe(node, "c", log);
    AddProbe(world.CreateNode("gone"), "d", log);
    tw.Step();
    // In the frame part, c has started but gets no frame, while b and d still get theirs, though
    // both are already marked for destruction. Their "disabled" and "destroyed" lines follow after
    // the whole walk.
    EXPECT_EQ(log.Take(),
              "a.allow a.created a.enabled b.allow b.created b.enabled c.allow c.created c.enabled d.allow d.created "
              "d.enabled a.started b.started c.started d.started a.frame c.disabled b.frame d.frame b.disabled "
              "b.destroyed d.disabled d.destroyed");
    EXPECT_EQ(world.Find("gone"), nullptr);
    tw.Step();
    EXPECT_EQ(log.Take(), "a.frame");
}

// Components that leave a step alone stop being called for it; the others never miss one.
struct FrameCounter : Engine::Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};
// Overrides no step, so it stands for the components a frame has no need to call.
struct Idle : Engine::Component {};
struct LateCounter : Engine::Component {
    int late = 0;
    void OnLateFrame() override { ++late; }
};

TEST_F(Lifecycle, StepsGoOnlyToWhoUsesThemAndNeverMissOne) {
    Engine::Node* node = world.CreateNode("n");
    // Puts fifty idle components ahead of the counters, so the counters have to be found among
    // many that use no step.
    for (int i = 0; i < 50; ++i) world.CreateNode("idle" + std::to_string(i))->AddComponent<Idle>();
    auto* frames = node->AddComponent<FrameCounter>();
    auto* late = node->AddComponent<LateCounter>();
    tw.Step(3);
    EXPECT_EQ(frames->frames, 3);
    EXPECT_EQ(late->late, 3);
    frames->SetEnabled(false);
    tw.Step();
    frames->SetEnabled(true);
    // One enabled among components already known to be idle, and after holes were closed.
    auto* added = world.CreateNode("added")->AddComponent<FrameCounter>();
    tw.Step(2);
    // Three frames before it was disabled, none for the one it sat out, and two after: 5. The late
    // counter was on throughout and has 3 + 1 + 2 = 6.
    EXPECT_EQ(frames->frames, 5);
    EXPECT_EQ(added->frames, 2);
    EXPECT_EQ(late->late, 6);
}

TEST_F(Lifecycle, ConfigureRunsBeforeCreated) {
    Engine::Node* node = world.CreateNode("n");
    std::string seen;
    node->AddComponentWith<Probe>([&](Probe& p) {
        p.label = "configured";
        // Copies the label at the moment of creation, so the check shows that the configure
        // function had finished setting the probe up by then.
        p.on["created"] = [&](Probe& self) { seen = self.label; };
    });
    EXPECT_EQ(seen, "configured");
}

TEST_F(Lifecycle, HeldActivationWaitsForTheOutermostRelease) {
    Engine::Node* node = world.CreateNode("n");
    world.HoldActivation();
    Probe* a = AddProbe(node, "a", log);
    // Holds nest: the first release below only undoes this one, and the log stays empty until the
    // second.
    world.HoldActivation();
    AddProbe(node, "b", log);
    Probe* gone = AddProbe(node, "gone", log);
    Engine::Node* asleep = world.CreateNode("asleep");
    AddProbe(asleep, "asleep", log);
    // Still inactive when the hold ends, so its probe is not created then, just like one added to
    // a sleeping node without a hold.
    asleep->SetActive(false);
    a->label = "a2";  // a field set after adding, as a builder does
    // Destroyed before it was ever created, so it leaves no line in the log, not even "destroyed".
    world.Destroy(gone);
    world.FlushDestroys();
    world.ReleaseActivation();
    EXPECT_EQ(log.Take(), "");
    world.ReleaseActivation();
    // The label a2 appears from the first step on, which shows that even the "allow" question was
    // put off until the release.
    EXPECT_EQ(log.Take(), "a2.allow a2.created a2.enabled b.allow b.created b.enabled");
    world.ReleaseActivation();  // one too many is ignored
    world.HoldActivation();
    AddProbe(node, "c", log);
    world.ReleaseActivation();
    // After the surplus release, a matching hold and release still bring a new component up as
    // usual.
    EXPECT_EQ(log.Take(), "c.allow c.created c.enabled");
}

TEST_F(Lifecycle, RefusedCreationCancelsEveryLaterStep) {
    Testing::ReportCapture reports;
    Engine::Node* node = world.CreateNode("n");
    Probe* a = AddProbe(node, "a", log, [](Probe& p) { p.allowCreation = false; });
    EXPECT_EQ(log.Take(), "a.allow");
    tw.Step(2);
    // Neither switching the component nor its node off and on asks for permission again: the final
    // check finds no second "allow" in the log.
    a->SetEnabled(false);
    a->SetEnabled(true);
    node->SetActive(false);
    node->SetActive(true);
    // Starting a routine on a refused component gives an empty handle and a report rather than an
    // exception.
    EXPECT_FALSE(a->StartRoutine(Engine::Routine{}));
    EXPECT_TRUE(reports.Has("can't start"));
    world.SendAppPause(true);
    world.SendAppQuit();
    EXPECT_FALSE(a->HasBeenCreated());
    world.Destroy(node);
    tw.Step();
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Lifecycle, AppPauseAndQuitReachLiveComponents) {
    Engine::Node* node = world.CreateNode("n");
    AddProbe(node, "a", log);
    // This probe is created and then disabled, while the one on the sleeping node is never
    // created. Neither hears about pause or quit.
    AddProbe(node, "off", log)->SetEnabled(false);
    Engine::Node* asleep = world.CreateNode("asleep");
    asleep->SetActive(false);
    AddProbe(asleep, "asleep", log);
    AddProbe(node, "b", log);
    log.Take();
    world.SendAppPause(true);
    world.SendAppPause(false);
    world.SendAppQuit();
    // One notice reaches both live components before the next is sent, in the order they were
    // added.
    EXPECT_EQ(log.Take(), "a.paused b.paused a.resumed b.resumed a.quit b.quit");
}

TEST_F(Lifecycle, AppQuitSkipsComponentsDisabledMeanwhile) {
    Engine::Node* node = world.CreateNode("n");
    Probe* b = nullptr;
    // The quit action of a disables b before its turn, so b logs "disabled" but no "quit".
    AddProbe(node, "a", log, [&](Probe& p) { p.on["quit"] = [&](Probe&) { b->SetEnabled(false); }; });
    b = AddProbe(node, "b", log);
    log.Take();
    world.SendAppQuit();
    EXPECT_EQ(log.Take(), "a.quit b.disabled");
}

// ---------------------------------------------------------------- destroy

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    Engine::Node* node = world.CreateNode("n");
    Probe* a = AddProbe(node, "a", log);
    Engine::Ref<Probe> ref(a);
    Engine::Ref<Engine::Node> nodeRef(node);
    bool pendingSeen = false;
    AddProbe(node, "killer", log, [&](Probe& p) {
        p.on["frame"] = [&](Probe&) {
            world.Destroy(a);
            // Right after Destroy the reference still resolves and the component is pending but
            // not yet destroyed. The flag carries this out of the frame, since a itself is gone
            // when Step returns.
            pendingSeen = ref && a->IsPendingDestroy() && !a->IsDestroyed();
        };
    });
    tw.Step();
    EXPECT_TRUE(pendingSeen);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(nodeRef);
    // Only the killer is left on the node, so it is now the first Probe found.
    EXPECT_EQ(node->GetComponent<Probe>()->label, "killer");
    EXPECT_EQ(node->ComponentCount(), 1u);

    // Between frames it goes at the end of the next one, or when flushed.
    world.Destroy(node);
    EXPECT_TRUE(nodeRef);
    EXPECT_TRUE(node->IsPendingDestroy());
    world.FlushDestroys();
    EXPECT_FALSE(nodeRef);
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(Lifecycle, DestroyingANodeTakesItsSubtreeDisabledThenDestroyed) {
    Engine::Node* root = world.CreateNode("root");
    Engine::Node* child = root->AddChild("child");
    Engine::Node* grandchild = child->AddChild("grandchild");
    Engine::Node* sleeper = root->AddChild("sleeper");
    Engine::Node* never = root->AddChild("never");
    // Put to sleep before its probe is added, so that probe is never created and logs nothing when
    // the tree goes.
    never->SetActive(false);
    AddProbe(root, "r", log);
    AddProbe(child, "c", log);
    AddProbe(grandchild, "g", log);
    AddProbe(sleeper, "s", log);
    AddProbe(never, "n", log);
    // This probe was created and enabled first, so it logs "disabled" here, which the Take below
    // throws away. The destroy then adds only its "destroyed".
    sleeper->SetActive(false);
    log.Take();
    std::vector<Engine::Ref<Engine::Object>> refs = {root, child, grandchild, sleeper, never};
    world.Destroy(root);
    world.Destroy(child);  // already going with the tree
    world.FlushDestroys();
    // The whole subtree is disabled, parents before children, before the first component is
    // destroyed. In its OnDestroyed a component can therefore count on the others in its tree
    // being disabled already.
    EXPECT_EQ(log.Take(), "r.disabled c.disabled g.disabled r.destroyed c.destroyed g.destroyed s.destroyed");
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(world.LiveComponentCount(), 0u);
}

TEST_F(Lifecycle, DestroyDuringAnotherOnDestroyedGoesInTheSameFlush) {
    Engine::Node* a = world.CreateNode("a");
    Engine::Node* b = world.CreateNode("b");
    Engine::Node* c = world.CreateNode("c");
    // Starts a chain: destroying a asks for b, and destroying b asks for c. One flush follows it
    // to the end, finishing each node before it begins the next.
    AddProbe(a, "a", log, [&](Probe& p) { p.on["destroyed"] = [&](Probe&) { world.Destroy(b); }; });
    AddProbe(b, "b", log, [&](Probe& p) {
        p.on["destroyed"] = [&](Probe&) {
            world.Destroy(c);
            world.Destroy(b);  // already going
        };
    });
    AddProbe(c, "c", log);
    log.Take();
    world.Destroy(a);
    world.FlushDestroys();
    EXPECT_EQ(log.Take(), "a.disabled a.destroyed b.disabled b.destroyed c.disabled c.destroyed");
    EXPECT_TRUE(world.Roots().empty());
}

// Whatever a dying component makes on its own node goes with the node, and never runs.
TEST_F(Lifecycle, ThingsMadeOnADyingNodeGoWithIt) {
    Engine::Node* node = world.CreateNode("n");
    Engine::Ref<Probe> madeComponent;
    Engine::Ref<Engine::Node> madeChild;
    AddProbe(node, "a", log, [&](Probe& p) {
        // The node is already on its way out, so the probe added here is not even asked whether it
        // may be created: no "late" line reaches the log.
        p.on["disabled"] = [&](Probe& self) { madeComponent = AddProbe(&self.GetNode(), "late", log); };
        p.on["destroyed"] = [&](Probe& self) {
            madeChild = self.GetNode().AddChild("late child");
            AddProbe(madeChild.Get(), "lateChild", log);
        };
    });
    AddProbe(node, "b", log, [&](Probe& p) {
        p.on["destroyed"] = [&](Probe& self) {
            // Toggling a component that is being destroyed must not bring it back, so neither call
            // logs a step.
            self.SetEnabled(false);
            self.SetEnabled(true);
        };
    });
    log.Take();
    world.Destroy(node);
    world.FlushDestroys();
    EXPECT_EQ(log.Take(), "a.disabled b.disabled a.destroyed b.destroyed");
    EXPECT_FALSE(madeComponent);
    EXPECT_FALSE(madeChild);
    EXPECT_EQ(world.LiveComponentCount(), 0u);
    // Steps the world after the flush, when a leftover entry for any of the freed components would
    // be called.
    tw.Step(2);  // nothing freed is walked
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Lifecycle, DestroyAComponentAlone) {
    Engine::Node* node = world.CreateNode("n");
    Probe* a = AddProbe(node, "a", log);
    Probe* b = AddProbe(node, "b", log);
    log.Take();
    world.Destroy(a);
    // Asking twice still destroys once: the log shows a single "disabled" and "destroyed" pair.
    world.Destroy(a);
    world.FlushDestroys();
    EXPECT_EQ(log.Take(), "a.disabled a.destroyed");
    EXPECT_EQ(node->Components(), std::vector<Engine::Component*>{b});
}

TEST_F(Lifecycle, ShutdownDestroysEverything) {
    Engine::Node* a = world.CreateNode("a");
    Engine::Node* keep = world.CreateNode("keep");
    // The mark keeps a node through scene loads, but Shutdown takes it as well.
    keep->MarkSurviveSceneLoad();
    AddProbe(a, "a", log);
    AddProbe(keep->AddChild("inner"), "k", log);
    world.Destroy(a);  // pending as well
    log.Take();
    Engine::Ref<Engine::Node> keepRef(keep);
    world.Shutdown();
    EXPECT_EQ(log.Take(), "a.disabled a.destroyed k.disabled k.destroyed");
    EXPECT_FALSE(keepRef);
    EXPECT_TRUE(world.Roots().empty());
    EXPECT_EQ(world.Routines().Count(), 0u);
    tw.Step();  // still usable
    // A second shutdown of the now empty world finds nothing to do and logs nothing.
    world.Shutdown();
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Lifecycle, AThrowingStepIsReportedAndTheFrameGoesOn) {
    Testing::ReportCapture reports;
    Engine::Node* node = world.CreateNode("n");
    AddProbe(node, "a", log, [](Probe& p) { p.on["frame"] = [](Probe&) { throw std::runtime_error("boom"); }; });
    AddProbe(node, "b", log);
    log.Take();
    tw.Step();
    // Probe logs a step before running its action, so "a.frame" is there although that action
    // throws. The frame of b follows in the same step.
    EXPECT_EQ(log.Take(), "a.started b.started a.frame b.frame");
    EXPECT_TRUE(reports.Has("boom", Engine::Severity::Error));
}

TEST_F(Lifecycle, AThrowingStepNamesItsNodePathAndType) {
    Testing::ReportCapture reports;
    Engine::Node* node = world.CreateNode("Lab")->AddChild("Bench");
    AddProbe(node, "a", log, [](Probe& p) { p.on["frame"] = [](Probe&) { throw std::runtime_error("boom"); }; });
    tw.Step();
    // One step gives exactly one report. Its text names the step, the node's path from the root
    // and the component's type with its namespace.
    ASSERT_EQ(reports.Count("boom", Engine::Severity::Error), 1u);
    EXPECT_TRUE(reports.Has("OnFrame of 'Lab/Bench' (EngineTests::Probe) threw: boom", Engine::Severity::Error))
        << reports.entries.back().text;
    // An empty pair of quotes would mean that the report was written without a node path.
    EXPECT_FALSE(reports.Has("''", Engine::Severity::Error));
}

}  // namespace
