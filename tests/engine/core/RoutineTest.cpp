/*
 * Tests routines, the coroutines a component starts and the world resumes once a frame, after
 * OnFrame and before OnLateFrame. The small routines at the top report through pointers to the
 * fixture's counters, flags and log, and the tests step a world at 60 frames a second and compare
 * the results. They cover waiting, nesting, stopping, exceptions and the reuse of a finished
 * routine's place. A routine runs up to its first wait inside StartRoutine, so its first lines
 * carry the number of the frame that was current at the start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Probe.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/CountedAllocations.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Engine::Routine;
using Engine::RoutineHandle;
using EngineTests::AddProbe;
using EngineTests::CallLog;
using EngineTests::Probe;

// Adds the current frame number, so "child.end" logged in frame 2 becomes "child.end@2".
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Engine::Time::FrameCount()); }

// Sets a flag when the routine's frame is destroyed, finished or stopped.
struct Sentinel {
    // Points outside the coroutine frame, so the flag must outlive the routine. It can then be
    // read after the frame has gone.
    bool* gone;
    ~Sentinel() { *gone = true; }
};

// Writes the frame number only after the wait, so a value still at 0 means the routine has not
// resumed.
Routine MarkAfter(double seconds, bool real, std::uint64_t* frame) {
    if (real)
        co_await Engine::WaitRealSeconds(seconds);
    else
        co_await Engine::WaitSeconds(seconds);
    *frame = Engine::Time::FrameCount();
}

// Never ends by itself: the flag can only be set by something stopping the routine and destroying
// its frame.
Routine CountFrames(int* count, bool* gone) {
    Sentinel sentinel{gone};
    for (;;) {
        co_await Engine::NextFrame();
        ++*count;
    }
}

Routine Logged(CallLog* log, const char* name) {
    log->Add(At(name));
    co_await Engine::NextFrame();
    log->Add(At(name));
}

// With frames at 0 the loop is skipped, and the child ends without a single wait.
Routine Child(CallLog* log, int frames) {
    log->Add(At("child.begin"));
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    log->Add(At("child.end"));
}

Routine Middle(CallLog* log) {
    co_await Child(log, 1);
    log->Add(At("middle.end"));
}

Routine Parent(CallLog* log) {
    log->Add(At("parent.begin"));
    co_await Child(log, 2);
    log->Add(At("parent.mid"));
    co_await Child(log, 0);  // ends without waiting: the parent goes straight on
    co_await Middle(log);
    log->Add(At("parent.end"));
}

// With 0 it throws during the starting call itself, otherwise after that many frames, from inside
// the world's step.
Routine Throws(int framesFirst) {
    for (int i = 0; i < framesFirst; ++i) co_await Engine::NextFrame();
    throw std::runtime_error("bad reagent");
}

Routine ParentOfThrower(CallLog* log, bool* gone) {
    Sentinel sentinel{gone};
    co_await Throws(1);
    log->Add("parent.after");
    co_await Engine::NextFrame();
    log->Add("parent.later");
}

// The handle is the caller's variable, which is assigned only after StartRoutine returns. The
// first wait makes sure it is filled before it is used here.
Routine StopsItself(CallLog* log, RoutineHandle* self) {
    co_await Engine::NextFrame();
    self->Stop();
    // Stopping itself does not cut the running step short: this line still runs, and the routine
    // ends at its next wait.
    log->Add("stop asked");
    co_await Engine::NextFrame();
    log->Add("never");
}

class Routines : public ::testing::Test {
protected:
    void SetUp() override { owner = AddProbe(world.CreateNode("owner"), "owner", log); }

    // Declared before the world: routines still running at its end write here as they go.
    CallLog log;
    int count = 0;
    int otherCount = 0;
    int secondCount = 0;
    bool gone = false;
    bool secondGone = false;
    bool otherGone = false;
    Testing::TestWorld tw;
    Engine::World& world = tw.World();
    Probe* owner = nullptr;
};

struct WaitCase {
    const char* name;
    float timeScale;
    bool real;
    std::uint64_t frames;  // at 60 frames a second, one second of waiting
};
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, OneSecondTakesTheFramesTheClockSays) {
    const WaitCase& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    std::uint64_t resumedAt = 0;
    ASSERT_TRUE(owner->StartRoutine(MarkAfter(1.0, c.real, &resumedAt)));
    // Stops at the first resume. The limit of 200 leaves room for the slowest case, 120 frames,
    // and keeps a wait that never ends from hanging the test.
    for (int i = 0; i < 200 && resumedAt == 0; ++i) tw.Step();
    EXPECT_EQ(resumedAt, c.frames);
}

// Game time moves by the scale, so one second takes 60 / 0.5 = 120 frames at half speed and 60 / 2
// = 30 at double speed. Real time ignores the scale and takes 60 frames even when game time stands
// still.
INSTANTIATE_TEST_SUITE_P(Clock, RoutineWaits,
                         ::testing::Values(WaitCase{"GameTime", 1.0f, false, 60}, WaitCase{"GameTimeHalfSpeed", 0.5f, false, 120},
                                           WaitCase{"GameTimeDoubleSpeed", 2.0f, false, 30},
                                           WaitCase{"RealTimeHalfSpeed", 0.5f, true, 60},
                                           WaitCase{"RealTimeStopped", 0.0f, true, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, GameTimeStandsStillAtScaleZero) {
    Engine::Time::SetTimeScale(0.0f);
    std::uint64_t resumedAt = 0;
    auto handle = owner->StartRoutine(MarkAfter(0.5, false, &resumedAt));
    tw.Step(120);
    EXPECT_EQ(resumedAt, 0u);
    EXPECT_TRUE(handle.IsRunning());
    Engine::Time::SetTimeScale(1.0f);
    tw.Step(30);
    // The 120 frames at scale 0 add nothing to the wait. Half a second then takes 30 more frames,
    // so it resumes in frame 150.
    EXPECT_EQ(resumedAt, 150u);
}

TEST_F(Routines, NextFrameWaitsOneFrameEvenWhenStartedInsideOne) {
    owner->StartRoutine(CountFrames(&count, &gone));
    tw.Step(3);
    EXPECT_EQ(count, 3);

    owner->on["frame"] = [&](Probe& self) {
        // Starts the routine from OnFrame, before the routines of that same frame are resumed. It
        // must still wait for frame 5 and not run on in frame 4.
        if (self.frames == 4) self.StartRoutine(Logged(&log, "inner"));
    };
    log.Take();
    tw.Step(2);
    EXPECT_EQ(log.Take(), "owner.frame inner@4 owner.frame inner@5");
}

TEST_F(Routines, RoutinesResumeAfterFramesAndBeforeLateFrames) {
    owner->on["late"] = [&](Probe&) { log.Add("late"); };
    owner->StartRoutine(Logged(&log, "r"));
    log.Take();
    tw.Step();
    EXPECT_EQ(log.Take(), "owner.started owner.frame r@1 late");
}

TEST_F(Routines, WaitUntilChecksEveryFrameFromTheNext) {
    bool ready = true;
    int checks = 0;
    std::uint64_t resumedAt = 0;
    // Takes its pointers as parameters because a coroutine copies those into its frame. Captures
    // would stay behind in the lambda object.
    auto body = [](bool* r, int* n, std::uint64_t* at) -> Routine {
        co_await Engine::WaitUntil([r, n] {
            ++*n;
            return *r;
        });
        *at = Engine::Time::FrameCount();
    };
    owner->StartRoutine(body(&ready, &checks, &resumedAt));
    EXPECT_EQ(checks, 0) << "not asked inside the starting call";
    tw.Step();
    EXPECT_EQ(resumedAt, 1u);

    ready = false;
    checks = 0;
    resumedAt = 0;
    owner->StartRoutine(body(&ready, &checks, &resumedAt));
    tw.Step(4);
    EXPECT_EQ(checks, 4);
    ready = true;
    tw.Step(2);
    EXPECT_EQ(resumedAt, 6u);
    // Frames 2 to 5 each ask once and get false. Frame 6 makes the fifth check and resumes, and
    // frame 7 asks no more.
    EXPECT_EQ(checks, 5);
}

TEST_F(Routines, AwaitedRoutinesRunInsideTheirParent) {
    owner->StartRoutine(Parent(&log));
    tw.Step(5);
    // The first child waits two frames and ends in frame 2. The parent goes on in that same frame,
    // through the child that doesn't wait and into the one inside Middle, which needs one more
    // frame. Everything above it then ends in frame 3.
    EXPECT_EQ(log.Take(),
              "owner.allow owner.created owner.enabled parent.begin@0 child.begin@0 owner.started owner.frame "
              "owner.frame child.end@2 parent.mid@2 child.begin@2 child.end@2 child.begin@2 owner.frame child.end@3 "
              "middle.end@3 parent.end@3 owner.frame owner.frame");
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, StopByHandle) {
    RoutineHandle handle = owner->StartRoutine(CountFrames(&count, &gone));
    ASSERT_TRUE(handle.IsRunning());
    tw.Step(2);
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    // The frame is destroyed inside Stop, not at the next step.
    EXPECT_TRUE(gone);
    tw.Step(2);
    EXPECT_EQ(count, 2);
    handle.Stop();  // again: harmless
    owner->StopRoutine(handle);

    // A chain stopped while its child waits: neither goes on.
    RoutineHandle chain = owner->StartRoutine(Parent(&log));
    log.Take();
    tw.Step();
    chain.Stop();
    tw.Step(5);
    // Six frames and nothing else: stopping the parent also dropped the child it was waiting for,
    // so no "child.end" follows.
    EXPECT_EQ(log.Take(), "owner.frame owner.frame owner.frame owner.frame owner.frame owner.frame");
    EXPECT_EQ(world.Routines().Count(), 0u);
}

// The ways a component's routines can be ended from outside, each run through the same test below.
enum class Ending { Disabled, Destroyed, NodeDeactivated, ParentDeactivated, StopAll };
struct EndingCase {
    const char* name;
    Ending ending;
};
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class RoutineEndings : public Routines, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RoutineEndings, RoutinesEndWithTheirComponent) {
    Engine::Node* parent = world.CreateNode("parent");
    Engine::Node* node = parent->AddChild("child");
    Probe* probe = AddProbe(node, "c", log);
    // A routine on another component, there to show that the ending touches only the probe's own.
    owner->StartRoutine(CountFrames(&otherCount, &otherGone));
    RoutineHandle handle = probe->StartRoutine(CountFrames(&count, &gone));
    probe->StartRoutine(CountFrames(&secondCount, &secondGone));
    tw.Step();
    switch (GetParam().ending) {
        case Ending::Disabled: probe->SetEnabled(false); break;
        // Destroy alone would wait for the end of the next frame, and the checks below come before
        // that, so it is flushed here.
        case Ending::Destroyed: world.Destroy(probe); world.FlushDestroys(); break;
        case Ending::NodeDeactivated: node->SetActive(false); break;
        case Ending::ParentDeactivated: parent->SetActive(false); break;
        case Ending::StopAll: probe->StopAllRoutines(); break;
    }
    EXPECT_TRUE(gone);
    EXPECT_TRUE(secondGone);
    EXPECT_FALSE(handle.IsRunning());
    tw.Step(3);
    // After a destroy the probe pointer is no longer valid, so only the other endings try to bring
    // the component back.
    if (GetParam().ending != Ending::Destroyed) {
        probe->SetEnabled(true);
        node->SetActive(true);
        parent->SetActive(true);
    }
    tw.Step(2);
    EXPECT_EQ(count, 1) << "a stopped routine stays stopped when its component comes back";
    EXPECT_EQ(secondCount, 1);
    // All the steps together: 1 before the ending, 3 after it and 2 at the close.
    EXPECT_EQ(otherCount, 6) << "routines of other components go on";
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineEndings,
                         ::testing::Values(EndingCase{"Disabled", Ending::Disabled},
                                           EndingCase{"Destroyed", Ending::Destroyed},
                                           EndingCase{"NodeDeactivated", Ending::NodeDeactivated},
                                           EndingCase{"ParentDeactivated", Ending::ParentDeactivated},
                                           EndingCase{"StopAll", Ending::StopAll}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, ARoutineCanStopItself) {
    RoutineHandle handle;
    handle = owner->StartRoutine(StopsItself(&log, &handle));
    log.Take();
    tw.Step(4);
    // "stop asked" shows that the step ran on after Stop, and the missing "never" that it was not
    // resumed again.
    EXPECT_EQ(log.Take(), "owner.started owner.frame stop asked owner.frame owner.frame owner.frame");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, AnExceptionIsReportedAndEndsOnlyItsRoutine) {
    Testing::ReportCapture reports;
    owner->StartRoutine(CountFrames(&count, &gone));
    EXPECT_FALSE(owner->StartRoutine(Throws(0))) << "threw before its first wait";
    RoutineHandle later = owner->StartRoutine(Throws(2));
    EXPECT_TRUE(later.IsRunning());
    tw.Step(4);
    // One report comes from the routine that threw inside StartRoutine, the other from the one
    // that threw in its second frame. The counting routine beside them gets all four of its
    // frames.
    EXPECT_EQ(reports.Count("bad reagent", Engine::Severity::Error), 2u);
    EXPECT_FALSE(later.IsRunning());
    EXPECT_EQ(count, 4);
}

TEST_F(Routines, AnExceptionInAnAwaitedRoutineEndsTheWholeChain) {
    Testing::ReportCapture reports;
    // The child's exception comes out of the parent's co_await. Nothing catches it there, so the
    // parent ends too, logs no "parent.after" and destroys its sentinel.
    RoutineHandle handle = owner->StartRoutine(ParentOfThrower(&log, &gone));
    log.Take();
    tw.Step(3);
    EXPECT_EQ(log.Take(), "owner.started owner.frame owner.frame owner.frame");
    EXPECT_TRUE(reports.Has("bad reagent", Engine::Severity::Error));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(gone);
}

TEST_F(Routines, AThrowingConditionIsReportedAndEndsItsRoutine) {
    Testing::ReportCapture reports;
    auto body = [](CallLog* log) -> Routine {
        // The condition is first asked in the next frame, so starting succeeds and the exception
        // comes up while the world steps.
        co_await Engine::WaitUntil([]() -> bool { throw std::runtime_error("no dish"); });
        log->Add("after");
    };
    RoutineHandle handle = owner->StartRoutine(body(&log));
    log.Take();
    tw.Step(2);
    EXPECT_EQ(log.Take(), "owner.started owner.frame owner.frame");
    EXPECT_TRUE(reports.Has("no dish", Engine::Severity::Error));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ADisabledComponentCannotStartOne) {
    Testing::ReportCapture reports;
    owner->SetEnabled(false);
    EXPECT_FALSE(owner->StartRoutine(CountFrames(&count, &gone)));
    EXPECT_TRUE(reports.Has("can't start", Engine::Severity::Warning));
}

Routine EndsAtOnce(int* runs) {
    ++*runs;
    // The co_return makes this function a coroutine although it never waits.
    co_return;
}

Routine WaitsAFrame(int* runs) {
    co_await Engine::NextFrame();
    ++*runs;
}

Routine AwaitsAChild(int* runs) {
    co_await WaitsAFrame(runs);
    // Together with the child's own count this makes two runs for each start.
    ++*runs;
}

// Stops every routine of its owner when its frame goes, as a clean-up guard in a routine might.
struct StopsOwnerOnExit {
    Engine::Component* owner;
    // Runs while the routine's frame is being destroyed, so the stop reaches the owner's list of
    // routines in the middle of one of them ending.
    ~StopsOwnerOnExit() { owner->StopAllRoutines(); }
};

Routine GuardedByStop(Engine::Component* owner, int frames, int* count) {
    StopsOwnerOnExit guard{owner};
    for (int i = 0; i < frames; ++i) {
        co_await Engine::NextFrame();
        ++*count;
    }
}

// Ends in its first step, so its own handle comes back empty while the routine it started lives
// on.
Routine StartsAnotherThenEnds(Engine::Component* owner, CallLog* log) {
    (void)owner->StartRoutine(Logged(log, "inner"));
    co_return;
}

Routine StopsItsOwnerAtOnce(Engine::Component* owner, CallLog* log) {
    // Called before the first wait, while StartRoutine is still running this routine. The step
    // goes on to the wait below and no further.
    owner->StopAllRoutines();
    log->Add("after stop");
    co_await Engine::NextFrame();
    log->Add("never");
}

struct StartCase {
    const char* name;
    Routine (*body)(int*);
    // How much one start adds to the counter by the time it has ended, and below it how many
    // frames that takes.
    int runsPerStart;
    int framesToEnd;
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class RoutineStarts : public Routines, public ::testing::WithParamInterface<StartCase> {};

// A bar that shows its cycle on every change starts a routine over and over: once warm, none of
// that (the frame, the scheduler's entry, the owner's count) may reach the heap.
TEST_P(RoutineStarts, AWarmStartAllocatesNothing) {
    const StartCase& c = GetParam();
    owner->log = nullptr;  // its frames would count
    // A plain component with no probe actions or log, so that what is counted comes from the
    // routines.
    auto* holder = world.CreateNode("holder")->AddComponent<Engine::Component>();
    int runs = 0;
    auto round = [&] {
        // Three routines are alive at once where they wait, so a round needs several frames and
        // entries at the same time, not one used over and over.
        for (int i = 0; i < 3; ++i) (void)holder->StartRoutine(c.body(&runs));
        tw.Step(c.framesToEnd + 1);
    };
    // The first rounds may allocate. They leave behind the storage that the counted round has to
    // manage with.
    round();
    round();
    ASSERT_EQ(world.Routines().Count(), 0u);
    runs = 0;
    std::size_t made = 0;
    {
        RenderTesting::CountedAllocations counted;
        round();
        // Read while the counter is still in place. The checks come after the block, so their own
        // allocations are not counted.
        made = counted.Made();
    }
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(runs, 3 * c.runsPerStart) << "every routine still ran to its end";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoutineStarts,
                         ::testing::Values(StartCase{"EndsAtOnce", EndsAtOnce, 1, 0},
                                           StartCase{"WaitsAFrame", WaitsAFrame, 1, 1},
                                           StartCase{"AwaitsAChild", AwaitsAChild, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, AHandleToAFinishedRoutineNeverReachesTheNextOneInItsPlace) {
    int runs = 0;
    RoutineHandle old = owner->StartRoutine(WaitsAFrame(&runs));
    ASSERT_TRUE(old.IsRunning());
    tw.Step(2);
    ASSERT_EQ(runs, 1);
    // The only routine around: the next start takes over its entry.
    RoutineHandle next = owner->StartRoutine(CountFrames(&count, &gone));
    EXPECT_FALSE(old.IsRunning());
    EXPECT_FALSE(old);
    // The old handle refers to an entry now used by the counting routine, and stopping through it
    // must leave that one running.
    old.Stop();
    EXPECT_TRUE(next.IsRunning());
    tw.Step(2);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(gone);

    next.Stop();
    old = owner->StartRoutine(WaitsAFrame(&runs));
    // The same with the roles swapped: next was stopped before its place was taken, and a second
    // Stop through it must not reach the new routine.
    next.Stop();
    EXPECT_TRUE(old.IsRunning()) << "a stopped routine's handle does not stop its successor either";
}

TEST_F(Routines, WhatAFirstStepDoesToOtherRoutinesHolds) {
    // It starts another and ends: the other goes on, after those started before it.
    owner->StartRoutine(Logged(&log, "first"));
    EXPECT_FALSE(owner->StartRoutine(StartsAnotherThenEnds(owner, &log)));
    // The first logger and the one started from inside are waiting; the routine that started it
    // has already ended.
    EXPECT_EQ(world.Routines().Count(), 2u);
    owner->StartRoutine(Logged(&log, "last"));
    log.Take();
    tw.Step(2);
    EXPECT_EQ(log.Take(), "owner.started owner.frame first@1 inner@1 last@1 owner.frame");
    EXPECT_EQ(world.Routines().Count(), 0u);

    // It stops its owner's routines, itself among them.
    owner->StartRoutine(CountFrames(&count, &gone));
    EXPECT_FALSE(owner->StartRoutine(StopsItsOwnerAtOnce(owner, &log)));
    EXPECT_TRUE(gone);
    EXPECT_EQ(world.Routines().Count(), 0u);
    tw.Step(2);
    // "after stop" comes before both frames because it was logged during the starting call, and
    // "never" is missing because the routine was not resumed.
    EXPECT_EQ(log.Take(), "after stop owner.frame owner.frame");
    EXPECT_EQ(count, 0);
}

TEST_F(Routines, ARoutineWhoseEndStopsItsOwnersRoutinesEndsOnce) {
    for (bool stoppedFromOutside : {true, false}) {
        SCOPED_TRACE(stoppedFromOutside ? "stopped from outside" : "at its own end");
        count = 0;
        otherGone = false;
        // With 1000 frames to go the routine is still waiting when it is stopped after two steps.
        // With 2 it reaches its end in the second step by itself, and both runs count to 2.
        RoutineHandle handle = owner->StartRoutine(GuardedByStop(owner, stoppedFromOutside ? 1000 : 2, &count));
        owner->StartRoutine(CountFrames(&otherCount, &otherGone));
        tw.Step(2);
        if (stoppedFromOutside) handle.Stop();
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(otherGone) << "the guard stopped the owner's other routine";
        tw.Step(2);
        EXPECT_EQ(count, 2);
        // Nothing is left, although the guard asked to stop a routine that was already ending.
        EXPECT_EQ(world.Routines().Count(), 0u);
    }
}

// Routines run on the main thread, but a frame made on one thread and freed on another (each
// thread's kept frames go when it ends) must neither leak nor be freed twice.
TEST(RoutineFrames, AFrameMayEndOnAnotherThreadThanItsOwn) {
    int runs = 0;
    std::vector<Routine> madeElsewhere;
    std::thread maker([&] {
        for (int i = 0; i < 3; ++i) madeElsewhere.push_back(WaitsAFrame(&runs));
    });
    // The maker thread has ended before its three frames are destroyed here, so they outlive the
    // thread that made them.
    maker.join();
    madeElsewhere.clear();

    std::vector<Routine> madeHere;
    for (int i = 0; i < 3; ++i) madeHere.push_back(AwaitsAChild(&runs));
    // The opposite case: frames made on this thread are destroyed on another. The join keeps the
    // vector from being used by both threads at once.
    std::thread freer([&] { madeHere.clear(); });
    freer.join();
    EXPECT_EQ(runs, 0) << "a routine never started never ran";
}

}  // namespace
