/*
 * Drives a small popup scene frame by frame and checks what the animator does to node activity,
 * transforms, colours, states and events. The fixture builds the world, loads the controller and
 * adds the animator in that order; tests then set triggers or parameters, step frames and read the
 * state back. Its frame of 0.125 s is exact in binary, so eight frames end the one-second open
 * clip exactly. Parameterised suites repeat the event checks with other frame lengths. The last
 * tests fill clips and controllers from JSON text, to cover broken data and parameter conditions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Animatable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Engine::Animator;
using Engine::AnimatorController;

// Keeps the last alpha written, so a test can read from the field what the animator set. When a
// node has both this and a tint, alpha is expected here and the tint is left alone.
class FakeGroup : public Engine::Component, public Engine::AlphaTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float alpha = 1.0f;
};

// Starts white, so each channel reads 1 until a clip changes it. Tests rely on that to show that a
// channel was left alone.
class FakeTint : public Engine::Component, public Engine::ColorTarget {
public:
    Engine::Color GetColor() const override { return color; }
    void SetColor(const Engine::Color& c) override { color = c; }
    Engine::Color color = Engine::Color::White();
};

// A popup: the animator on the root, a panel with a group alpha and a tint, a title with a tint.
struct Popup {
    // Children and their targets come first, the animator last: once it has its controller it
    // takes the default pose without waiting for a frame, and that pose switches off Panel, which
    // must exist by then.
    Popup(Engine::World& world, AnimatorController* controller) {
        root = world.CreateNode("Popup");
        panel = root->AddChild("Panel");
        title = panel->AddChild("Title");
        group = panel->AddComponent<FakeGroup>();
        panelTint = panel->AddComponent<FakeTint>();
        titleTint = title->AddComponent<FakeTint>();
        animator = root->AddComponentWith<Animator>([&](Animator& a) { a.SetController(controller); });
    }
    // Plain pointers to objects held by the world. They are not cleared by a Destroy, so a test
    // that destroys a node must stop using the matching fields.
    Engine::Node* root = nullptr;
    Engine::Node* panel = nullptr;
    Engine::Node* title = nullptr;
    FakeGroup* group = nullptr;
    FakeTint* panelTint = nullptr;
    FakeTint* titleTint = nullptr;
    Animator* animator = nullptr;
};

// Call this before PopupController, whose short path is looked up under the asset root set here.
// frameDelta is the length of one Step in seconds.
std::unique_ptr<Testing::TestWorld> MakeWorld(double frameDelta) {
    auto tw = std::make_unique<Testing::TestWorld>(frameDelta);
    tw->UseAssetRoot(VORNEL_TEST_ASSETS);
    return tw;
}

AnimatorController* PopupController() { return Engine::Assets::Load<AnimatorController>("anim/Popup"); }

// Counts an event and remembers the frames it came in.
struct EventLog {
    // The callback captures this, so a log must not be copied or moved while its subscriptions
    // live; the callbacks would go on writing to the old object. The name is captured by value
    // because the reference may not outlive the call.
    void Listen(Animator& animator, const std::string& name) {
        subscriptions.push_back(animator.RegisterEvent(name, [this, name] {
            names.push_back(name);
            frames.push_back(Engine::Time::FrameCount());
        }));
    }
    std::size_t Count(const std::string& name) const { return static_cast<std::size_t>(std::count(names.begin(), names.end(), name)); }
    // names and frames grow together: the same index in both belongs to one callback, in the order
    // the callbacks ran.
    std::vector<std::string> names;
    std::vector<std::uint64_t> frames;
    // Declared last, so it is destroyed before the vectors that the callbacks write to.
    std::vector<Engine::Subscription> subscriptions;
};

class AnimatorTest : public ::testing::Test {
protected:
    // The order of these members matters. They are initialised from top to bottom, so the world
    // and its asset root exist before the controller is loaded and the popup is built, and on
    // teardown the world goes last.
    std::unique_ptr<Testing::TestWorld> tw = MakeWorld(0.125);
    Popup popup{tw->World(), PopupController()};
    Animator& anim = *popup.animator;
};

TEST_F(AnimatorTest, DefaultStateIsPosedAtOnce) {
    ASSERT_NE(anim.GetController(), nullptr);
    EXPECT_EQ(anim.GetCurrentStateName(), "Hidden");
    // Before any frame: the hidden pose has switched the panel off.
    EXPECT_FALSE(popup.panel->IsActiveSelf());
}

TEST_F(AnimatorTest, TriggerOpensThenClipEndMovesOn) {
    std::vector<std::string> entered;
    auto sub = anim.StateChanged().Add([&](const std::string& s) { entered.push_back(s); });

    anim.SetTrigger("PopUp");
    tw->Step();
    EXPECT_EQ(anim.GetCurrentStateName(), "Open");
    EXPECT_TRUE(popup.panel->IsActiveSelf());
    // The frame that takes the transition also plays the new state: its whole 0.125 s goes into
    // the one-second clip, hence 0.125 and not 0.
    EXPECT_NEAR(anim.GetNormalisedTime(), 0.125f, 1e-6f);

    tw->Step(3);  // 0.5 s into the clip
    // Alpha goes to the group; the panel's own tint keeps its alpha.
    EXPECT_NEAR(popup.group->alpha, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(popup.panelTint->color.a, 1.0f);
    // Colour and scale on the grandchild path.
    EXPECT_NEAR(popup.titleTint->color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(popup.titleTint->color.b, 0.5f, 1e-5f);
    EXPECT_NEAR(popup.titleTint->color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(popup.title->GetTransform().LocalScale().x, 2.0f, 1e-5f);

    // Frames five to eight take the clip from 0.5 s to 1.0 s. Reaching the end exactly is enough
    // to leave the state; no extra frame is needed.
    tw->Step(4);  // exactly the clip's end
    EXPECT_EQ(anim.GetCurrentStateName(), "Idle");
    // The end pose of the open clip was applied before leaving it.
    EXPECT_FLOAT_EQ(popup.group->alpha, 1.0f);
    EXPECT_NEAR(popup.title->GetTransform().LocalScale().x, 1.0f, 1e-5f);
    // The default state was entered before the listener was added, so Hidden is not in the list.
    EXPECT_EQ(entered, (std::vector<std::string>{"Open", "Idle"}));
}

TEST_F(AnimatorTest, AlphaFallsBackToTheColourTarget) {
    // Without a group, alpha goes into the tint's colour.
    tw->World().Destroy(popup.group);
    // Carries the destroy out now, before any frame runs. The group was still there when the
    // animator was created, so the fallback has to be found after that moment.
    tw->World().FlushDestroys();
    anim.SetTrigger("PopUp");
    tw->Step(2);
    // Two frames are 0.25 s into the fade from 0 to 1. Only the alpha channel is replaced; red
    // keeps its starting value.
    EXPECT_NEAR(popup.panelTint->color.a, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(popup.panelTint->color.r, 1.0f);
}

TEST_F(AnimatorTest, UnknownNamesAreIgnored) {
    Testing::ReportCapture reports;
    anim.SetTrigger("Nope");
    anim.SetTrigger("Nope");
    anim.ResetTrigger("Nope");
    anim.SetFloat("Nope", 1.0f);
    anim.SetFloat("Shake", 1.0f);  // a trigger, not a float
    // Three frames are 0.375 s, less than the 0.5 s shake, so a shake set off by the wrong kind of
    // call would still show in the state name.
    tw->Step(3);
    EXPECT_EQ(anim.GetCurrentStateName(), "Hidden");
    // Two sets and a reset of the same unknown trigger share one debug report; repeated calls add
    // no more.
    EXPECT_EQ(reports.Count("trigger 'Nope'", Engine::Severity::Debug), 1u);
    EXPECT_EQ(reports.Problems(), 0u);

    anim.Play("Nowhere");
    EXPECT_EQ(anim.GetCurrentStateName(), "Hidden");
    EXPECT_TRUE(reports.Has("no state 'Nowhere'"));

    // The shake clip names a child that is not there: skipped, reported once.
    anim.SetTrigger("Shake");
    // The shake lasts four frames, so its clip is applied several times here and the missing path
    // must still give a single report.
    tw->Step(8);
    EXPECT_EQ(reports.Count("Missing/Child", Engine::Severity::Debug), 1u);
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedOrReset) {
    // "Close" only leads out of Idle; set early it waits and fires there at once.
    anim.SetTrigger("Close");
    anim.SetTrigger("PopUp");
    // Seven frames are 0.875 s, one short of the clip's end, so Close has had no chance to act
    // yet.
    tw->Step(7);
    EXPECT_EQ(anim.GetCurrentStateName(), "Open");
    tw->Step();  // the clip ends; Idle takes the waiting trigger in the same frame
    EXPECT_EQ(anim.GetCurrentStateName(), "Hidden");

    // Reset before it can be used, it is gone.
    anim.SetTrigger("Close");
    anim.ResetTrigger("Close");
    anim.SetTrigger("PopUp");
    // Eight frames end the open clip and two more run in Idle, so a Close that had survived the
    // reset would have led on to Hidden.
    tw->Step(10);
    EXPECT_EQ(anim.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTriggerRestartsItsState) {
    anim.SetTrigger("Shake");
    tw->Step(2);  // 0.25 s: the peak of the shake
    EXPECT_EQ(anim.GetCurrentStateName(), "Shake");
    EXPECT_NEAR(popup.panel->GetTransform().LocalPosition().x, 10.0f, 1e-4f);
    anim.SetTrigger("Shake");
    tw->Step();
    // One frame of 0.125 s in a clip of 0.5 s gives 0.25. Without the restart the clip would stand
    // at 0.375 s, which is 0.75.
    EXPECT_NEAR(anim.GetNormalisedTime(), 0.25f, 1e-6f);  // started over
    tw->Step(3);
    EXPECT_EQ(anim.GetCurrentStateName(), "Idle");
    EXPECT_NEAR(popup.panel->GetTransform().LocalPosition().x, 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, PlayJumpsAndSpeedParameterScales) {
    // Play applies the pose inside the call, so the rotation can be checked before any frame has
    // run.
    anim.Play("Idle", 0.5f);
    EXPECT_EQ(anim.GetCurrentStateName(), "Idle");
    EXPECT_NEAR(popup.root->GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
    anim.SetFloat("PulseSpeed", 2.0f);
    EXPECT_FLOAT_EQ(anim.GetFloat("PulseSpeed"), 2.0f);
    tw->Step();
    // The parameter multiplies the frame: 0.5 + 0.125 * 2 = 0.75 in a clip of one second.
    EXPECT_NEAR(anim.GetNormalisedTime(), 0.75f, 1e-6f);
    anim.speed = 0.5f;
    tw->Step();
    // The parameter and the animator's own speed multiply each other: 0.125 * 2 * 0.5 adds 0.125.
    EXPECT_NEAR(anim.GetNormalisedTime(), 0.875f, 1e-6f);
    // Setting the time also poses at once: a quarter of the clip gives half the angle seen at the
    // middle.
    anim.SetNormalisedTime(0.25f);
    EXPECT_NEAR(popup.root->GetTransform().LocalEulerAngles().z, 22.5f, 1e-3f);
}

TEST_F(AnimatorTest, ClipLengthsAndOrder) {
    std::vector<std::string> names;
    for (auto* clip : anim.AnimationClips()) names.push_back(clip->GetName());
    // These are clip names, not state names, and the default state's clip is not moved to the
    // front.
    EXPECT_EQ(names, (std::vector<std::string>{"PopupOpen", "PopupHidden", "PopupIdle", "PopupShake"}));
    EXPECT_FLOAT_EQ(anim.GetClipLength("PopupOpen"), 1.0f);
    EXPECT_FLOAT_EQ(anim.GetClipLength("PopupShake"), 0.5f);
    // Without a length the last key decides; a single key at 0 gives 0.
    EXPECT_FLOAT_EQ(anim.GetClipLength("PopupHidden"), 0.0f);
    // Clip names are matched with their case, and a failed lookup gives null.
    EXPECT_EQ(anim.GetClip("popupopen"), nullptr);
    Testing::ReportCapture reports;
    EXPECT_FLOAT_EQ(anim.GetClipLength("Nope"), 0.0f);
    EXPECT_TRUE(reports.Has("no clip 'Nope'"));
}

TEST_F(AnimatorTest, RebindFindsRebuiltChildrenAndStartsOver) {
    anim.SetTrigger("PopUp");
    tw->Step(2);
    tw->World().Destroy(popup.panel);
    // From here on the test uses the local panel and group, because the popup's fields still point
    // to what was destroyed.
    tw->World().FlushDestroys();
    Engine::Node* panel = popup.root->AddChild("Panel");
    auto* group = panel->AddComponent<FakeGroup>();
    // A value the open clip would not write at this point: after three frames its alpha is 0.375,
    // so a write to the new group would show.
    group->alpha = 0.9f;
    tw->Step();
    EXPECT_FLOAT_EQ(group->alpha, 0.9f);  // still bound to the old panel

    // Rebind looks the paths up again and goes back to the default state, whose pose is applied
    // inside the call: the new panel is off before any frame runs.
    anim.Rebind();
    EXPECT_EQ(anim.GetCurrentStateName(), "Hidden");
    EXPECT_FALSE(panel->IsActiveSelf());
    anim.SetTrigger("PopUp");
    tw->Step(2);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_NEAR(group->alpha, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, SwitchingOffStartsOverWithDefaults) {
    anim.SetTrigger("PopUp");
    anim.SetFloat("PulseSpeed", 3.0f);
    tw->Step(2);
    // Nothing leads out of Open by this trigger, so it is still waiting when the root is switched
    // off.
    anim.SetTrigger("Close");
    popup.root->SetActive(false);
    popup.root->SetActive(true);
    EXPECT_EQ(anim.GetCurrentStateName(), "Hidden");
    EXPECT_FALSE(popup.panel->IsActiveSelf());
    // Back to the controller's default of 1, not the 3 set above.
    EXPECT_FLOAT_EQ(anim.GetFloat("PulseSpeed"), 1.0f);
    // The close trigger went with the rest: opening runs through to Idle and stays there.
    anim.SetTrigger("PopUp");
    tw->Step(10);
    EXPECT_EQ(anim.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeIsStopped) {
    // Both popups use the same controller, yet each animator keeps its own state, time and update
    // mode.
    Popup other(tw->World(), PopupController());
    other.animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    anim.Play("Idle");
    other.animator->Play("Idle");
    Engine::Time::SetTimeScale(0.0f);
    tw->Step(4);
    EXPECT_FLOAT_EQ(anim.GetNormalisedTime(), 0.0f);
    EXPECT_NEAR(other.animator->GetNormalisedTime(), 0.5f, 1e-6f);
    // The time scale is global and would carry over into later code. The checks above are EXPECT,
    // which does not leave the test early, so this line is reached even when one fails.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, EventCallbackMayChangeOrStopTheAnimator) {
    // The callback runs in the middle of the animator's own update and replaces the state while
    // the open clip is still being advanced.
    auto sub = anim.RegisterEvent("OnHalfway", [&] { anim.Play("Shake"); });
    anim.SetTrigger("PopUp");
    tw->Step(4);
    // The rest of that frame was dropped: the shake starts from its beginning.
    EXPECT_EQ(anim.GetCurrentStateName(), "Shake");
    EXPECT_FLOAT_EQ(anim.GetNormalisedTime(), 0.0f);

    Popup other(tw->World(), PopupController());
    auto off = other.animator->RegisterEvent("OnHalfway", [&] { other.root->SetActive(false); });
    other.animator->SetTrigger("PopUp");
    // The event comes in the fourth frame and switches the root off; the two frames after it must
    // not wake the animator again.
    tw->Step(6);
    EXPECT_FALSE(other.animator->IsActiveAndEnabled());
    EXPECT_EQ(other.animator->GetCurrentStateName(), "Hidden");
}

TEST_F(AnimatorTest, EveryRegistrationRunsAndDroppedOnesStop) {
    int a = 0;
    int b = 0;
    auto first = anim.RegisterEvent("OnOpened", [&] { ++a; });
    auto second = anim.RegisterEvent("OnOpened", [&] { ++b; });
    // Dropped before the trigger is set, so b must stay 0, while the other registration under the
    // same name still runs.
    second.Reset();
    anim.SetTrigger("PopUp");
    tw->Step(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

// ---------------------------------------------------------------- event timing

struct TimingCase {
    const char* name;
    double frameDelta;
    std::uint64_t halfwayFrame;  // the frame (counted from the trigger's) that crosses 0.5 s
    bool pulseInThatFrame;       // the frame also runs past the clip into Idle's event
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimingCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class EventTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(EventTiming, FiresOnceInTheFrameThatCrossesIt) {
    auto tw = MakeWorld(GetParam().frameDelta);
    Popup popup(tw->World(), PopupController());
    EventLog log;
    log.Listen(*popup.animator, "OnHalfway");
    log.Listen(*popup.animator, "OnOpened");
    log.Listen(*popup.animator, "OnPulse");
    popup.animator->SetTrigger("PopUp");
    // Taken before the first step, so a halfwayFrame of 1 means the first frame stepped.
    const std::uint64_t halfway = Engine::Time::FrameCount() + GetParam().halfwayFrame;
    tw->StepSeconds(3.5);
    // These must be ASSERT: they end the test before the log is indexed below when events are
    // absent.
    ASSERT_EQ(log.Count("OnHalfway"), 1u);
    ASSERT_EQ(log.Count("OnOpened"), 1u);
    EXPECT_EQ(log.frames[0], halfway);
    EXPECT_EQ(log.names[0], "OnHalfway");
    EXPECT_EQ(log.names[1], "OnOpened");
    ASSERT_GE(log.names.size(), 3u);
    EXPECT_EQ(log.names[2], "OnPulse");
    // With a frame of 1.5 s, 1.0 s finishes the open clip and the remaining 0.5 s goes into Idle,
    // far enough to reach its event in the same frame.
    EXPECT_EQ(log.frames[2] == halfway, GetParam().pulseInThatFrame);
}

// Unlike 0.125, the steps 0.1 and 0.3 have no exact binary form, so these rows also check that
// rounding neither loses nor doubles an event.
INSTANTIATE_TEST_SUITE_P(Frames, EventTiming,
                         ::testing::Values(TimingCase{"EighthSecond", 0.125, 4, false},
                                           TimingCase{"TenthSecond", 0.1, 5, false},
                                           TimingCase{"ThreeTenths", 0.3, 2, false},
                                           TimingCase{"OneFrameAcrossTheEvent", 0.7, 1, false},
                                           // Clip end and the Idle clip's event within one frame.
                                           TimingCase{"OneFrameAcrossEverything", 1.5, 1, true}));

// pulses is the number of passes through the one-second Idle clip: frames * frameDelta *
// pulseSpeed. For DoubleSpeed that is 24 * 0.125 * 2 = 6.
struct LoopCase {
    const char* name;
    double frameDelta;
    int frames;
    float pulseSpeed;
    std::size_t pulses;
};
void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

class LoopEvents : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopEvents, FireOncePerPass) {
    auto tw = MakeWorld(GetParam().frameDelta);
    Popup popup(tw->World(), PopupController());
    EventLog log;
    log.Listen(*popup.animator, "OnPulse");
    // Jumps straight into the loop, so no time is spent in the open clip and every stepped second
    // counts.
    popup.animator->Play("Idle");
    popup.animator->SetFloat("PulseSpeed", GetParam().pulseSpeed);
    tw->Step(GetParam().frames);
    EXPECT_EQ(log.Count("OnPulse"), GetParam().pulses);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopEvents,
                         ::testing::Values(LoopCase{"ThreeSecondsInEighths", 0.125, 24, 1.0f, 3},
                                           LoopCase{"ThreeSecondsInTenths", 0.1, 30, 1.0f, 3},
                                           LoopCase{"DoubleSpeed", 0.125, 24, 2.0f, 6},
                                           // Frames longer than the loop fire every pass they cross.
                                           LoopCase{"LongFrames", 2.5, 2, 1.0f, 5},
                                           LoopCase{"Stopped", 0.125, 24, 0.0f, 0}));

// ---------------------------------------------------------------- assets

TEST(AnimatorAssets, BrokenPartsAreReportedAndLeftOut) {
    Testing::TestWorld tw;
    tw.UseAssetRoot(VORNEL_TEST_ASSETS);
    Testing::ReportCapture reports;
    auto* clip = Engine::Assets::Create<Engine::AnimationClip>("Broken");
    auto errors = Engine::Fields::Overwrite(*clip, std::string(R"({
        "tracks": [{"path": "A", "property": "wobble", "keys": [[0, 1]]},
                   {"path": "B", "property": "scale", "keys": [[1, 2, 2, 2], [0, 1, 1], [0.5, 1, 1, 1]]}],
        "events": [{"time": -1, "function": "Early"}, {"time": 0.25, "function": ""}, {"time": 2, "function": "Late"}]})"));
    // The text is well formed, so Overwrite returns no errors; what is wrong with the contents
    // comes out through the reports instead.
    EXPECT_TRUE(errors.empty());
    // A track with an unknown property stays in the list, marked invalid, so the other tracks keep
    // their index. Bad keys and events are removed altogether.
    ASSERT_EQ(clip->tracks.size(), 2u);
    EXPECT_FALSE(clip->tracks[0].valid);
    EXPECT_TRUE(clip->tracks[1].valid);
    ASSERT_EQ(clip->tracks[1].keys.size(), 2u);  // the short key is dropped, the rest sorted
    EXPECT_FLOAT_EQ(clip->tracks[1].keys[0][0], 0.5f);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].function, "Late");
    // No length is given. The last key is at 1 but the last event is at 2, so the event sets the
    // length.
    EXPECT_FLOAT_EQ(clip->GetLength(), 2.0f);
    EXPECT_TRUE(reports.Has("unknown property 'wobble'"));

    auto* controller = Engine::Assets::Create<AnimatorController>("BrokenController");
    Engine::Fields::Overwrite(*controller, std::string(R"({
        "defaultState": "Gone",
        "parameters": [{"name": "Speed", "type": "Double"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "Nowhere", "trigger": "Go"},
                        {"from": "*", "to": "B"},
                        {"from": "A", "to": "B", "conditions": [{"parameter": "Speed", "mode": "Greater"}]},
                        {"from": "A", "to": "B", "trigger": "Go", "conditions": [{"parameter": "Go", "mode": "Sometimes"}]},
                        {"from": "B", "to": "A", "trigger": "Back"}]})"));
    // An unknown default name falls back to the first state.
    EXPECT_EQ(controller->DefaultStateIndex(), 0);
    int valid = 0;
    for (auto& t : controller->transitions) valid += t.valid ? 1 : 0;
    // Only the way from B back to A holds. The others fail in turn on an unknown target, a lack of
    // any trigger or condition, an unknown parameter and an unknown mode.
    EXPECT_EQ(valid, 1);
    EXPECT_TRUE(reports.Has("unknown type 'Double'"));
    EXPECT_TRUE(reports.Has("default state 'Gone'"));
    EXPECT_TRUE(reports.Has("needs a trigger or a condition"));
    // Follows from the unknown type: Speed was left out as a parameter, so the condition that
    // names it fails too.
    EXPECT_TRUE(reports.Has("unknown parameter 'Speed'"));
    EXPECT_TRUE(reports.Has("unknown mode 'Sometimes'"));
    // Triggers named only by transitions, valid or not, are parameters all the same.
    ASSERT_EQ(controller->AllParameters().size(), 2u);
    EXPECT_EQ(controller->AllParameters()[0].name, "Go");
}

TEST(AnimatorParameters, ConditionsOnBoolsAndNumbers) {
    Testing::TestWorld tw(0.125);
    tw.UseAssetRoot(VORNEL_TEST_ASSETS);
    auto* controller = Engine::Assets::Create<AnimatorController>("Gate");
    auto errors = Engine::Fields::Overwrite(*controller, std::string(R"({
        "parameters": [{"name": "Ready", "type": "Bool"}, {"name": "Level", "type": "Int", "defaultValue": 1}],
        "states": [{"name": "Waiting", "clip": "anim/PopupIdle"}, {"name": "Going"}],
        "transitions": [{"from": "Waiting", "to": "Going", "conditions": [
                            {"parameter": "Ready", "mode": "If"}, {"parameter": "Level", "mode": "Greater", "threshold": 2}]},
                        {"from": "Going", "to": "Waiting", "conditions": [{"parameter": "Ready", "mode": "IfNot"}]}]})"));
    ASSERT_TRUE(errors.empty());
    auto* anim = tw.World().CreateNode("Gate")->AddComponentWith<Animator>([&](Animator& a) { a.SetController(controller); });
    EXPECT_EQ(anim->GetInteger("Level"), 1);
    anim->SetBool("Ready", true);
    anim->SetInteger("Level", 2);
    // Ready holds but Level 2 is not above the threshold of 2. Both conditions have to hold, so
    // the state stays.
    tw.Step(2);
    EXPECT_TRUE(anim->IsInState("Waiting"));
    anim->SetInteger("Level", 3);
    tw.Step();
    EXPECT_TRUE(anim->IsInState("Going"));
    // Held conditions do not re-fire or flicker.
    tw.Step(3);
    EXPECT_TRUE(anim->IsInState("Going"));
    anim->SetBool("Ready", false);
    tw.Step();
    // Level is still 3, but Ready is now off, so the way back to Going is closed and the state
    // settles here.
    EXPECT_TRUE(anim->IsInState("Waiting"));
}

TEST(AnimatorParameters, AControllerReadAgainWithItsParametersReorderedStillTestsEachByName) {
    Testing::TestWorld tw(0.125);
    tw.UseAssetRoot(VORNEL_TEST_ASSETS);
    auto* controller = Engine::Assets::Create<AnimatorController>("Gate");
    // Builds the same controller text around a given parameter list, so the two readings below
    // differ only in the order of the parameters.
    auto gate = [](const char* parameters) {
        return std::string(R"({"parameters": )") + parameters + R"(,
        "states": [{"name": "Waiting", "clip": "anim/PopupIdle"}, {"name": "Going"}],
        "transitions": [{"from": "Waiting", "to": "Going", "conditions": [
                            {"parameter": "Ready", "mode": "If"}, {"parameter": "Level", "mode": "Greater", "threshold": 2}]}]})";
    };
    ASSERT_TRUE(Engine::Fields::Overwrite(*controller, gate(R"([{"name": "Ready", "type": "Bool"}, {"name": "Level", "type": "Int"}])")).empty());
    auto* anim = tw.World().CreateNode("Gate")->AddComponentWith<Animator>([&](Animator& a) { a.SetController(controller); });
    // The animator keeps the values it had; the controller now lists the two the other way round.
    ASSERT_TRUE(Engine::Fields::Overwrite(*controller, gate(R"([{"name": "Level", "type": "Int"}, {"name": "Ready", "type": "Bool"}])")).empty());
    anim->SetBool("Ready", true);
    anim->SetInteger("Level", 2);
    tw.Step(2);
    EXPECT_TRUE(anim->IsInState("Waiting")) << "Level 2 is not above 2";
    anim->SetInteger("Level", 3);
    tw.Step();
    EXPECT_TRUE(anim->IsInState("Going"));
}

}  // namespace
