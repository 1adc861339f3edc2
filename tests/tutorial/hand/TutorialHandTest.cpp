// The pointing hand: its fades, the phases of a tap and of a drag, looping, and the stops.
#include "tutorial/hand/TutorialHand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameui/GameUiKit.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialTemplates.h"
#include "tutorial/hand/DragHandAction.h"
#include "tutorial/hand/TapHandAction.h"

namespace {

using Vornel::Tutorial::BaseHandAction;
using Vornel::Tutorial::DragHandAction;
using Vornel::Tutorial::TapHandAction;
using Vornel::Tutorial::TutorialHand;
using Vornel::Tutorial::TutorialTemplates;
using Kit = Vornel::UI::GameUiKit;

// Steps the hand frame by frame between two fixed rectangles and judges it from outside, by its
// alpha, the world position of its node and its x scale, where a smaller scale means a press.
// SetUp builds the canvas and the hand and lays them out; a test then starts an action or a fade,
// steps the world and counts what it sees. Frame counts rest on 60 frames to the second. The tests
// outside the fixture build their own world, to check the speeds of the action assets and to save
// a picture.
class TutorialHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RenderSystem::Of(tw.World()).SetRenderer(std::make_unique<Engine::NullRenderer>(glm::ivec2{1080, 1920}));
        Engine::Screen::SetSize(1080, 1920);
        Engine::Node* ui = tw.World().CreateNode("Ui");
        Engine::RectTransform::Of(*ui);
        ui->AddComponent<Engine::Canvas>();
        // The rectangles lie on opposite sides of the canvas centre, 600 units apart on each axis.
        // To must stay up and right of the middle, as the rotation test expects a clockwise tilt
        // there.
        from = &Kit::Rect(*ui, "From", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300.0f, -400.0f}, {100.0f, 100.0f});
        to = &Kit::Rect(*ui, "To", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 200.0f}, {100.0f, 100.0f});
        hand = tw.World().Instantiate(TutorialTemplates::kHandCanvas)->GetComponent<TutorialHand>();
        // World positions are compared from the first line of a test, so start-up and layout have
        // to be finished here.
        tw.Step(2);
        Engine::Canvas::ForceUpdateCanvases();
    }
    glm::vec3 HandAt() const { return hand->hand->GetNode().GetTransform().Position(); }
    float HandScale() const { return hand->hand->GetNode().GetTransform().LocalScale().x; }
    static float Distance(glm::vec3 a, glm::vec3 b) { return glm::length(a - b); }
    glm::vec3 At(Engine::RectTransform* r) const { return r->GetNode().GetTransform().Position(); }
    // Sets the fields the press and distance checks depend on, so they don't rest on defaults. The
    // direction isn't among them: a Directional caller sets its own.
    TapHandAction* Tap(TapHandAction::HandMovementType movement, int taps) {
        auto* tap = Engine::Assets::Create<TapHandAction>("Tap");
        tap->moveSpeed = 1000.0f;
        tap->tapDistance = 200.0f;
        tap->handMovementType = movement;
        tap->numberOfTaps = taps;
        tap->rotationType = BaseHandAction::HandRotationType::Constant;
        return tap;
    }

    Testing::TestWorld tw{};
    // Plain pointers to things the world made; they are good only as long as tw is.
    Engine::RectTransform* from = nullptr;
    Engine::RectTransform* to = nullptr;
    TutorialHand* hand = nullptr;
};

TEST_F(TutorialHandTest, FadesTakeTheirTimeAndKeepTheirCallbacksPromise) {
    EXPECT_EQ(hand->Alpha(), 0.0f) << "hidden at creation";
    std::vector<std::string> calls;
    hand->FadeIn([&] { calls.push_back("in"); });
    // The two waits straddle the half second: 0.45 must still be short of full, 0.55 must be past
    // it.
    tw.StepSeconds(0.45);
    EXPECT_LT(hand->Alpha(), 1.0f);
    tw.StepSeconds(0.1);
    EXPECT_EQ(hand->Alpha(), 1.0f) << "a full fade in takes half a second";
    hand->FadeOut([&] { calls.push_back("out"); }, false);
    tw.StepSeconds(0.27);
    EXPECT_EQ(hand->Alpha(), 0.0f) << "a full fade out a quarter";
    // Alpha is already 0, so this fade has no distance to cover and its callback comes within a
    // single step. The true asks for the hand to come back by itself.
    hand->FadeOut([&] { calls.push_back("out, back in"); }, true);
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out", "out, back in"})) << "a fade from its target ends at once";
    // The wait of 2.5 seconds and the fade in of 0.5 end at 3.0: after about 2.4 the hand is still
    // hidden, after about 3.1 it is fully shown.
    tw.StepSeconds(2.4);
    EXPECT_EQ(hand->Alpha(), 0.0f) << "it waits two and a half seconds";
    tw.StepSeconds(0.7);
    EXPECT_EQ(hand->Alpha(), 1.0f);
}

TEST_F(TutorialHandTest, ATapMovesInPressesAndMovesBackOverAndOver) {
    struct Case {
        TapHandAction::HandMovementType movement;
        int taps;
    };
    for (const Case c : {Case{TapHandAction::HandMovementType::None, 1}, Case{TapHandAction::HandMovementType::Directional, 3}}) {
        TapHandAction* tap = Tap(c.movement, c.taps);
        tap->directionalHandMovement = {0.0f, 1.0f, 0.0f};
        hand->PlayTapAction(to, tap);
        // Read before the first step, while the hand isn't pressed, as the level that presses are
        // measured against.
        const float rest = HandScale();
        int presses = 0;
        bool pressed = false;
        bool movedAway = false;
        int loops = 0;
        // Counted over one whole motion: pause, in, presses, back.
        bool inPause = true;
        // At most six seconds of frames; normally the second return to the pause ends it sooner.
        for (int frame = 0; frame < 60 * 6 && loops < 2; ++frame) {
            tw.Step();
            const bool down = HandScale() < rest - 0.02f;
            // A press counts once, on the frame where the scale first drops, however long it stays
            // down. Presses after the first loop are left out, or a tap that repeats would exceed
            // its number.
            if (down && !pressed && loops == 0) ++presses;
            pressed = down;
            if (Distance(HandAt(), At(to)) > 1.0f) movedAway = true;
            // With None the hand presses where it rests, so only the scale tells a pause from a
            // press. Each release then looks like a new pause, which is why the None case has one
            // tap: with three, the first release would end the counting at 1.
            const bool pausing = Distance(HandAt(), tap->StartPosition()) < 0.5f && !down;
            // Only entering a pause counts as a loop. inPause starts true so that the opening
            // pause isn't taken for one.
            if (pausing && !inPause) ++loops;
            inPause = pausing;
        }
        EXPECT_EQ(presses, c.taps) << c.taps;
        EXPECT_EQ(movedAway, c.movement != TapHandAction::HandMovementType::None) << "None taps where it is";
        if (c.movement == TapHandAction::HandMovementType::Directional) {
            // The direction is the way the hand travels, so moving up means starting below. The
            // 200 is the tapDistance set in Tap, in canvas units; at a scale factor of 0.5 it
            // would be 100 in the world.
            EXPECT_NEAR(At(to).y - tap->StartPosition().y, 200.0f * hand->parentCanvas->ScaleFactor(), 0.5f)
                << "comes from below, the tap distance away";
        }
        EXPECT_TRUE(hand->IsPlaying()) << "it loops";
    }
}

TEST_F(TutorialHandTest, ADragHoldsAtTheEndAndGoesBack) {
    for (const bool press : {true, false}) {
        auto* drag = Engine::Assets::Create<DragHandAction>("Drag");
        drag->moveSpeed = 1000.0f;
        drag->dragReturnSpeed = 4000.0f;
        drag->pauseBeforeReturn = 0.5f;
        drag->shouldScaleWhilstDragging = press;
        drag->rotationType = BaseHandAction::HandRotationType::MatchTarget;
        // Without this IsPlaying would stay true and the loop below would run to its frame limit.
        drag->doesLoop = false;
        hand->PlayDragAction(from, to, drag);
        float smallest = 1.0f;
        int framesAtEnd = 0;
        for (int frame = 0; frame < 60 * 4 && hand->IsPlaying(); ++frame) {
            tw.Step();
            // The lowest scale of the whole run is kept, so a short press isn't missed. The case
            // without a press expects exactly 1, the value this starts from.
            smallest = std::min(smallest, HandScale());
            // The half second hold is 30 frames. The bounds below allow a frame or two either way,
            // and more above when a release has to play out before the return.
            if (Distance(HandAt(), At(to)) < 0.5f) ++framesAtEnd;
        }
        EXPECT_FALSE(hand->IsPlaying()) << "a drag that does not loop ends";
        EXPECT_LT(Distance(HandAt(), At(from)), 0.5f) << "back at the start";
        if (press) {
            EXPECT_LT(smallest, 0.95f);
        } else {
            EXPECT_EQ(smallest, 1.0f) << "no press without scaling";
        }
        // The hold, plus the release's frames when it pressed.
        EXPECT_GE(framesAtEnd, 29) << press;
        EXPECT_LE(framesAtEnd, press ? 45 : 32) << press;
    }
}

TEST_F(TutorialHandTest, AStopWithoutForceFadesOutWhileTheDragGoesOnThenPutsTheHandBack) {
    const glm::vec3 home = hand->initialHandPosition;
    hand->PlayDragAction(from, to);
    // Long enough for the half second fade in to finish and for the hand to have left its first
    // position, so that its return can be told apart.
    tw.StepSeconds(1.4);
    ASSERT_EQ(hand->Alpha(), 1.0f);
    ASSERT_GT(Distance(HandAt(), home), 1.0f);
    hand->StopCurrentAction(false);
    tw.StepSeconds(0.1);
    EXPECT_TRUE(hand->IsPlaying()) << "the drag goes on while it fades";
    EXPECT_GT(hand->Alpha(), 0.0f);
    // Now 0.3 seconds after the stop, past the quarter second a full fade out takes; only then
    // does the action end and the hand go home.
    tw.StepSeconds(0.2);
    EXPECT_EQ(hand->Alpha(), 0.0f);
    EXPECT_FALSE(hand->IsPlaying());
    EXPECT_LT(Distance(HandAt(), home), 0.01f);

    hand->PlayTapAction(to);
    tw.StepSeconds(1.0);
    const glm::vec3 where = HandAt();
    hand->StopCurrentAction(true);
    // Checked before any step: a forced stop takes effect within the call, with no fade.
    EXPECT_EQ(hand->Alpha(), 0.0f);
    EXPECT_FALSE(hand->IsPlaying());
    // Ten more frames show that nothing left over from the stopped tap still moves the hand, which
    // is why the positions can be compared exactly.
    tw.Step(10);
    EXPECT_EQ(HandAt(), where) << "a forced stop leaves it where it was";
}

TEST_F(TutorialHandTest, RotatingAboutTheCentreTiltsAwayFromTheMiddle) {
    auto* tap = Tap(TapHandAction::HandMovementType::None, 1);
    tap->rotationType = BaseHandAction::HandRotationType::RotateAboutCentre;
    hand->PlayTapAction(to, tap);
    tw.StepSeconds(0.3);
    // The angle comes in radians, with counterclockwise positive about z, so a clockwise tilt
    // reads as negative.
    const float angle = glm::degrees(glm::eulerAngles(hand->hand->GetNode().GetTransform().Rotation()).z);
    // Up and right of the middle: tilted clockwise, less than fully as it is not far out.
    EXPECT_LT(angle, 0.0f);
    EXPECT_GT(angle, -90.0f);
}

// The scene's hand points at something the player can see.
TEST(TutorialHandScene, TheHandCanvasHasACameraAndPositiveSpeeds) {
    Testing::TestWorld tw;
    // Made and tagged ahead of the hand canvas, so a main camera is in the world by the time the
    // canvas starts up.
    Engine::Node* camera = tw.World().CreateNode("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Engine::Camera>();
    TutorialHand* hand = tw.World().Instantiate(TutorialTemplates::kHandCanvas)->GetComponent<TutorialHand>();
    tw.Step();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->parentCanvas->worldCamera);
    for (const char* path : {TutorialTemplates::kDefaultTap, TutorialTemplates::kDefaultDrag, "Tutorial/Hand/HAND_TapGrant"}) {
        auto* action = Engine::Assets::Load<BaseHandAction>(path);
        ASSERT_NE(action, nullptr) << path;
        EXPECT_GT(action->moveSpeed, 0.0f) << path;
        // Only moveSpeed is common to the actions; the casts pick out the further speeds that each
        // kind has. At zero speed a move or a press would make no headway.
        if (auto* drag = dynamic_cast<DragHandAction*>(action)) {
            EXPECT_GT(drag->dragReturnSpeed, 0.0f) << path;
            EXPECT_GT(drag->scaleSpeed, 0.0f) << path;
        }
        if (auto* tap = dynamic_cast<TapHandAction*>(action)) {
            EXPECT_GT(tap->scaleSpeed, 0.0f) << path;
        }
    }
}

TEST(TutorialHandPicture, TheHandOnAButton) {
    Testing::TestWorld tw;
    // The picture needs a renderer that really draws, so the test is skipped, not failed, where
    // none can be had.
    if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
    Engine::Node* ui = tw.World().CreateNode("Ui");
    Engine::RectTransform::Of(*ui);
    ui->AddComponent<Engine::Canvas>();
    Qev::UI::GraphicalButton* button =
        Kit::MakeButton(*ui, "Button", "RESEARCH", Vornel::UI::ButtonStyle::Primary, {360.0f, 128.0f}, {0.0f, -700.0f});
    auto* hand = tw.World().Instantiate(TutorialTemplates::kHandCanvas)->GetComponent<TutorialHand>();
    tw.Step();
    hand->PlayTapAction(button->GetComponent<Engine::RectTransform>());
    // Leaves time for the half second fade in, so the hand is visible in the picture.
    tw.StepSeconds(1.5);
    EXPECT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", "tutorial_hand.png"));
    // These caches are reached through static calls and not through tw, so they are emptied here
    // by hand.
    Engine::Sprite::UnloadAll();
    Engine::Texture::UnloadAll();
}

}  // namespace
