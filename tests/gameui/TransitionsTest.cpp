/*
 * Panels that slide or scale and objects that fly along a curve are run frame by frame, and their
 * position or size is read on the way and at the end. The panel tests step once so that the
 * transition knows its home, then call Enter or Exit and step for part of its time or past it. A
 * slide that is turned round goes on from where it is, while a scale-in starts again from nothing.
 * The curved flights run as routines on a component, or destroy their own object on arrival.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UiFixture.h"
#include "gameui/BezierCurveLerp.h"
#include "gameui/LerpInTransition.h"
#include "gameui/MoveAndDestroy.h"
#include "gameui/ScaleTransition.h"
#include "support/TestWorld.h"

namespace {

using Side = Vornel::Util::LerpInTransition::TransitionSide;
using Vornel::Util::LerpInTransition;
using Vornel::Util::ScaleTransition;

// The figures in these tests belong to a canvas of 1080 x 1920 with its origin at the bottom left,
// so a centred panel has its home at (540, 960).
class SlideTest : public UiTesting::UiTest {
protected:
    // A 400 x 200 element centred on the canvas, sliding in from the left and out to the top.
    LerpInTransition* MakeSlide(bool startHidden = true, glm::vec2 pivot = {0.5f, 0.5f}) {
        Engine::Node& root = MakeCanvas()->GetNode();
        Engine::RectTransform& rect = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {0, 0}, {400, 200});
        slide = rect.GetNode().AddComponentWith<LerpInTransition>([&](LerpInTransition& t) {
            t.startHidden = startHidden;
            t.transitionIn = {Qev::EasingLerps::Lerp, Qev::EasingLerps::None, Side::Left};
            t.transitionOut = {Qev::EasingLerps::Lerp, Qev::EasingLerps::None, Side::Top};
        });
        // The first frame lets the transition take its home position and, with startHidden, put
        // the panel away.
        Step();
        return slide;
    }
    // These are canvas units, which differ from screen pixels once the canvas is scaled.
    glm::vec2 At() const { return glm::vec2(slide->CanvasPosition()); }
    void StepSeconds(double seconds) { world_.StepSeconds(seconds); }

    LerpInTransition* slide = nullptr;
};

// The pivot is off centre and differs on the two axes, so a mixed-up axis or a wrong edge would
// give another number.
TEST_F(SlideTest, OffScreenPlacesPutTheNearEdgeOnTheCanvasBorder) {
    MakeSlide(false, {0.25f, 0.75f});
    const glm::vec2 home = glm::vec2(slide->initialPosition);
    EXPECT_NEAR(home.x, 540.0f, 0.01f);
    EXPECT_NEAR(home.y, 960.0f, 0.01f);
    auto off = [&](Side side) { return glm::vec2(slide->GetOffScreenPosition(side)); };
    // The pivot lies 150 above the bottom edge (200 * 0.75), so at 2070 that edge rests on 1920.
    EXPECT_NEAR(off(Side::Top).y, 1920.0f + 200.0f * 0.75f, 0.01f);
    // Here the top edge counts: it lies 50 above the pivot, so the pivot goes to -50.
    EXPECT_NEAR(off(Side::Bottom).y, -200.0f * 0.25f, 0.01f);
    EXPECT_NEAR(off(Side::Left).x, -400.0f * 0.75f, 0.01f);
    EXPECT_NEAR(off(Side::Right).x, 1080.0f + 400.0f * 0.25f, 0.01f);
    // A side moves the panel on one axis only; the other keeps its home value.
    EXPECT_NEAR(off(Side::Top).x, home.x, 0.01f);
    EXPECT_NEAR(off(Side::Left).y, home.y, 0.01f);
    // A value outside the enum gives the home position, so such a slide would not move the panel.
    EXPECT_EQ(slide->GetOffScreenPosition(static_cast<Side>(7)), slide->initialPosition);
}

TEST_F(SlideTest, OnAScaledCanvasTheElementStillLeavesTheScreen) {
    // Both sides grow by 4/3. The target of 2020 canvas units becomes about 2693 pixels, less half
    // the height, about 133, which gives 2560. Taken as pixels, 2020 would leave the panel in
    // view.
    SetScreen(1440, 2560);
    MakeSlide(false);
    slide->Exit(false);
    StepSeconds(0.3);
    const auto corners = slide->GetNode().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    EXPECT_GE(corners[0].y, 2560.0f - 0.5f) << "its bottom edge at the top of the screen";
}

TEST_F(SlideTest, HiddenFromCreationThenSlidesInAndOut) {
    MakeSlide();
    EXPECT_FALSE(slide->GetNode().IsActiveSelf());
    // Left of the canvas by its right half: -400 * 0.5 = -200.
    EXPECT_NEAR(At().x, -200.0f, 0.01f);

    slide->Enter();
    EXPECT_TRUE(slide->GetNode().IsActiveSelf());
    // Six frames are 0.1 s, half of the 0.2 s slide, so the panel must be between the two ends.
    Step(6);
    EXPECT_GT(At().x, -200.0f);
    EXPECT_LT(At().x, 540.0f);
    StepSeconds(0.2);
    EXPECT_NEAR(At().x, 540.0f, 0.01f);

    slide->Exit(false);
    StepSeconds(0.3);
    EXPECT_TRUE(slide->GetNode().IsActiveSelf()) << "Exit(false) leaves it active off-screen";
    EXPECT_NEAR(At().y, 1920.0f + 100.0f, 0.01f);

    // The slide out had ended, so this Enter begins at its own side, although the panel was left
    // above the canvas.
    slide->Enter();
    EXPECT_NEAR(At().x, -200.0f, 0.01f) << "it jumps to the in-side first";
    StepSeconds(0.3);
    slide->Exit(true);
    StepSeconds(0.3);
    EXPECT_FALSE(slide->GetNode().IsActiveSelf());
}

TEST_F(SlideTest, AReversalGoesOnFromWhereTheElementIs) {
    MakeSlide();
    slide->Enter();
    Step(6);
    const glm::vec2 reached = At();
    slide->Exit(false);
    Step();
    // One frame of the slide out, from where the slide in got to towards the top.
    const float f = (1.0f / 60.0f) / 0.2f;
    EXPECT_NEAR(At().x, reached.x + (540.0f - reached.x) * f, 0.05f);
    EXPECT_NEAR(At().y, reached.y + (2020.0f - reached.y) * f, 0.05f);
}

TEST_F(SlideTest, InitialiseTakesOnlyAPositiveTime) {
    MakeSlide();
    // Zero and negative times are ignored and the default of 0.2 s stays; a frame's share is found
    // by dividing by this time.
    slide->Initialise(0.0f);
    EXPECT_FLOAT_EQ(slide->TransitionTime(), 0.2f);
    slide->Initialise(-3.0f);
    EXPECT_FLOAT_EQ(slide->TransitionTime(), 0.2f);
    slide->Initialise(0.5f);
    EXPECT_FLOAT_EQ(slide->TransitionTime(), 0.5f);
}

using ScaleTest = UiTesting::UiTest;

TEST_F(ScaleTest, GrowsFromNothingAndShrinksAway) {
    Engine::Node& root = MakeCanvas()->GetNode();
    auto* scale = MakeBox(root, "Panel", {0, 0}, {400, 200}).GetNode().AddComponentWith<ScaleTransition>([](ScaleTransition& s) {
        s.enterScaleLerpType = Qev::EasingLerps::Lerp;
        s.exitScaleLerpType = Qev::EasingLerps::Lerp;
    });
    Step();
    scale->Initialise(-1.0f);
    EXPECT_FLOAT_EQ(scale->TransitionTime(), 0.5f);
    scale->Initialise(0.25f);
    EXPECT_FLOAT_EQ(scale->TransitionTime(), 0.25f);
    auto size = [&] { return scale->GetTransform().LocalScale().x; };

    scale->Enter();
    // Read before any frame has run: Enter sets the scale to zero at once.
    EXPECT_FLOAT_EQ(size(), 0.0f);
    Step(6);
    EXPECT_GT(size(), 0.0f);
    EXPECT_LT(size(), 1.0f);
    world_.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(size(), 1.0f);

    scale->Exit(false);
    Step(6);
    // Taken with the shrinking under way; the check below that it is under 1 proves that Enter
    // really broke into an exit.
    const float mid = size();
    scale->Enter();
    EXPECT_FLOAT_EQ(size(), 0.0f) << "Enter starts from nothing";
    world_.StepSeconds(0.3);
    scale->Exit(false);
    world_.StepSeconds(0.3);
    EXPECT_TRUE(scale->GetNode().IsActiveSelf());
    // After Exit(false) the panel is still active and is unseen only because its scale is zero.
    EXPECT_FLOAT_EQ(size(), 0.0f);
    EXPECT_LT(mid, 1.0f);

    scale->Enter();
    world_.StepSeconds(0.3);
    scale->Exit(true);
    world_.StepSeconds(0.3);
    EXPECT_FALSE(scale->GetNode().IsActiveSelf());
}

// --- curved motion

class CurveTest : public ::testing::Test {
protected:
    // Routines need a component to run on. It is made on first use and sits on its own node, apart
    // from the one being moved.
    Engine::Component* Holder() {
        if (!holder) holder = tw.World().CreateNode("Holder")->AddComponent<Engine::Component>();
        return holder;
    }
    Testing::TestWorld tw{};
    Engine::Component* holder = nullptr;
};

TEST_F(CurveTest, ALerpTakesOneOverSpeedAndLandsExactly) {
    Engine::Node* thing = tw.World().CreateNode("Thing");
    bool done = false;
    (void)Holder()->StartRoutine(Vornel::Util::BezierCurveLerp::Lerp(thing, {0, 0, 0}, {4, 0, 0}, 2.0f, 2.0f, [&] { done = true; }));
    float highest = 0.0f;
    int frames = 0;
    // The limit ends the loop if the callback does not come, so a failure shows up as a wrong
    // frame count instead of a hang.
    while (!done && frames < 200) {
        tw.Step();
        ++frames;
        highest = std::max(highest, thing->GetTransform().Position().y);
    }
    // The time is 1 / 2 = 0.5 s whatever the distance, and 30 frames at 1/60 s.
    EXPECT_NEAR(frames, 30, 1) << "half a second at 60 frames a second";
    EXPECT_EQ(thing->GetTransform().Position(), glm::vec3(4, 0, 0));
    // The middle of a quadratic curve takes half of its control point: a height of 2 gives 0.5 * 2
    // = 1.
    EXPECT_NEAR(highest, 1.0f, 0.01f) << "the path peaks half way to the control point";

    // Through an explicit control point.
    EXPECT_EQ(Vornel::Util::BezierCurveLerp::PointAt({0, 0, 0}, {0, 4, 0}, {4, 0, 0}, 0.5f), glm::vec3(1, 2, 0));
}

TEST(CurveFrames, AFrameLongerThanTheFlightArrivesOnTheFirstStep) {
    Testing::TestWorld tw(1.0);
    auto* holder = tw.World().CreateNode("Holder")->AddComponent<Engine::Component>();
    Engine::Node* thing = tw.World().CreateNode("Thing");
    tw.Step();
    bool done = false;
    (void)holder->StartRoutine(Vornel::Util::BezierCurveLerp::Lerp(thing, {0, 0, 0}, {2, 0, 0}, 1.0f, 2.0f, [&] { done = true; }));
    // No step has run since StartRoutine, so the first move is made inside that call. The callback
    // comes one frame later, which is why done is still false.
    EXPECT_EQ(thing->GetTransform().Position(), glm::vec3(2, 0, 0));
    EXPECT_FALSE(done);
    tw.Step();
    EXPECT_TRUE(done);
}

TEST_F(CurveTest, MoveAndDestroyThrowsInAnArcAndGoes) {
    Engine::Node* thing = tw.World().CreateNode("Thing");
    auto* thrower = thing->AddComponent<Vornel::Util::MoveAndDestroy>();
    tw.Step();
    // The reference turns false when the node is destroyed; the plain pointer would be left
    // dangling and could not end the loop.
    const Engine::Ref<Engine::Node> ref = thing;
    thrower->Go({3, 0, 0}, glm::vec3(0.5f), Qev::EasingLerp(Qev::EasingLerps::Lerp, Qev::EasingLerps::None));
    float highest = 0.0f;
    int frames = 0;
    while (ref && frames < 200) {
        // The height is read before the step, because the node may be gone after it.
        highest = std::max(highest, ref->GetTransform().Position().y);
        tw.Step();
        ++frames;
    }
    EXPECT_FALSE(ref) << "destroyed on arrival";
    EXPECT_NEAR(frames, 40, 2) << "about 0.67 s";
    EXPECT_NEAR(highest, 1.5f, 0.02f);
}

}  // namespace
