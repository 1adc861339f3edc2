/*
 * Drives the screen fade over a button, with a day clock and a touch layer beside it, and checks
 * that all of them agree. A call to fade switches the clock and touch layer at once, while the
 * colour moves over the following frames and the image's blocking changes only when a fade ends.
 * The tests therefore check the clock right after a call and step the world before they check the
 * final colour. Interrupted, repeated and very short fades must end in the same states as plain
 * ones.
 */
#include "gameui/BGFadeMangager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/TouchLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "lab/clock/DaySimulator.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "presentation/popups/ConsoleLines.h"

namespace {

using Vornel::DaySimulator;
using Vornel::UI::BGFadeMangager;
using Vornel::UI::GameUiTemplates;
namespace Theme = Vornel::UI::Theme;

// The lab's fade as its template builds it, over a button, with a day clock and a touch layer.
class ScreenFade : public UiTesting::UiTest {
protected:
    void SetUp() override {
        Engine::Node& root = MakeCanvas()->GetNode();
        underneath = MakeImage(root, "Underneath", {0, 0}, {400, 200})->GetNode().AddComponent<Engine::Button>();
        Subscribe(*underneath);
        clock = World().CreateNode("DaySimulator")->AddComponentWith<DaySimulator>([](DaySimulator& c) {
            c.doNotDestoryOnLoad = false;
            // Set to 2 so that getting the chosen speed back can be told from a restart at a plain
            // 1.
            c.timeModifer = 2.0f;
        });
        touchLayer = World().CreateNode("Camera")->AddComponent<Engine::TouchLayer>();
        // Activation is held back while edit changes fields, so that the fade first wakes with the
        // values a derived fixture asked for.
        World().HoldActivation();
        Engine::Node* node = World().Instantiate(GameUiTemplates::kScreenFade, &root);
        fade = node->GetComponent<BGFadeMangager>();
        if (edit) edit(*fade);
        World().ReleaseActivation();
        Step();
    }
    // The hook is static and outlives the test's world, so it is emptied before the next test.
    void TearDown() override { DaySimulator::fadeScreenToClear = nullptr; }

    void Subscribe(Engine::Button& button) { clicks = button.onClick.Add([this] { ++pressed; }); }
    Engine::Color Colour() const { return fade->backgroundImage->color; }
    bool Blocking() const { return fade->backgroundImage->raycastTarget; }
    void TapUnderneath() { Tap({540, 960}); }

    // Called by SetUp before the fade is activated; a derived fixture must assign it before it
    // calls ScreenFade::SetUp.
    std::function<void(BGFadeMangager&)> edit{};
    Engine::Button* underneath = nullptr;
    Engine::Subscription clicks{};
    int pressed = 0;
    DaySimulator* clock = nullptr;
    Engine::TouchLayer* touchLayer = nullptr;
    BGFadeMangager* fade = nullptr;
};

TEST_F(ScreenFade, GreyPausesTheDayAndTouchClearRestoresBoth) {
    EXPECT_EQ(Colour(), fade->clearColor);
    EXPECT_FALSE(Blocking());

    fade->FadeToBlack();
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_FALSE(touchLayer->IsEnabled());
    EXPECT_TRUE(fade->IsFading());
    // Eight frames of 1/60 s are about 0.13 s, part of the way into the fade; the 0.25 s stepped
    // below bring it to about 0.38 s, past its end.
    Step(8);
    EXPECT_GT(Colour().a, 0.0f);
    EXPECT_LT(Colour().a, Theme::kScrim.a);
    EXPECT_FALSE(Blocking()) << "presses reach the UI during the fade in";
    world_.StepSeconds(0.25);
    EXPECT_EQ(Colour(), Theme::kScrim);
    EXPECT_TRUE(Blocking());
    EXPECT_FALSE(fade->IsFading());

    fade->FadeToClear();
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_FLOAT_EQ(clock->TimeModifier(), 2.0f) << "the speed the player chose comes back";
    EXPECT_TRUE(touchLayer->IsEnabled());
    Step(8);
    EXPECT_TRUE(Blocking()) << "still swallowing presses until the fade out ends";
    world_.StepSeconds(0.25);
    EXPECT_EQ(Colour(), fade->clearColor);
    EXPECT_FALSE(Blocking());
}

TEST_F(ScreenFade, PressesReachTheUiUnderneathOnlyWhileTheOverlayDoesNotBlock) {
    fade->FadeToBlack();
    // pressed is a running total: the tap during the fade in makes it 1, and it must stay there
    // until the fade out has ended.
    TapUnderneath();
    EXPECT_EQ(pressed, 1) << "during the fade in";
    world_.StepSeconds(0.3);
    TapUnderneath();
    EXPECT_EQ(pressed, 1) << "grey";
    fade->FadeToClear();
    TapUnderneath();
    EXPECT_EQ(pressed, 1) << "during the fade out";
    world_.StepSeconds(0.3);
    TapUnderneath();
    EXPECT_EQ(pressed, 2);
}

// From a clear screen, grey then clear in one frame: the fade that had just started must not run
// on and leave the screen grey and blocking behind a running lab.
TEST_F(ScreenFade, ClearRightAfterGreyInTheSameFrameEndsClear) {
    fade->FadeToBlack();
    fade->FadeToClear();
    world_.StepSeconds(0.5);
    EXPECT_EQ(Colour(), fade->clearColor);
    EXPECT_FALSE(Blocking());
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_TRUE(touchLayer->IsEnabled());
}

// A second menu greying an already grey screen must not flash it clear first.
TEST_F(ScreenFade, GreyAgainWhileGreyStaysGrey) {
    fade->FadeToBlack();
    world_.StepSeconds(0.3);
    fade->FadeToBlack();
    // Sampled before the first step and after each of the 20 frames, so that a flash lasting a
    // single frame is caught.
    float lowest = Colour().a;
    for (int i = 0; i < 20; ++i) {
        Step();
        lowest = std::min(lowest, Colour().a);
    }
    EXPECT_FLOAT_EQ(lowest, Theme::kScrim.a);
    EXPECT_TRUE(Blocking());
}

// Cleared half way in, the fade goes back from where it got to, without jumping to full grey.
TEST_F(ScreenFade, ClearDuringTheFadeInGoesBackFromTheColourOnScreen) {
    fade->FadeToBlack();
    Step(7);
    const float reached = Colour().a;
    fade->FadeToClear();
    // Read straight after the call, so a jump made by FadeToClear itself would count as well as
    // one in a later frame.
    float highest = Colour().a;
    for (int i = 0; i < 20; ++i) {
        Step();
        highest = std::max(highest, Colour().a);
    }
    EXPECT_LE(highest, reached);
    EXPECT_EQ(Colour(), fade->clearColor);
    EXPECT_FALSE(Blocking());
}

// Switching the fade's node off mid-fade once stopped it where it was: a fade in cut short left the
// clock paused behind a nearly clear screen that blocked nothing.
TEST_F(ScreenFade, AFadeCutShortByItsNodeGoingOffEndsAsItsLastCallAsked) {
    for (const bool grey : {true, false}) {
        SCOPED_TRACE(grey ? "fading in" : "fading out");
        // The fading-out round needs a full grey to start from: clearing an already clear screen
        // starts no fade, and the check of IsFading below would stop the test.
        if (!grey) {
            fade->FadeToBlack();
            Step(30);
        }
        grey ? fade->FadeToBlack() : fade->FadeToClear();
        Step(5);
        ASSERT_TRUE(fade->IsFading());
        // No frame runs between off and on. The clock and touch layer were already switched by the
        // call, so the colour and blocking have to catch up with them.
        fade->GetNode().SetActive(false);
        fade->GetNode().SetActive(true);
        Step(30);
        EXPECT_EQ(Colour(), grey ? fade->blackColor : fade->clearColor);
        EXPECT_EQ(Blocking(), grey);
        EXPECT_EQ(clock->IsPaused(), grey);
        EXPECT_EQ(touchLayer->IsEnabled(), !grey);
    }
}

// Two greys need just one clear, and a clear with no grey before it still restarts the clock and
// the touch layer, though no fade runs.
TEST_F(ScreenFade, CallsAreNotCounted) {
    fade->FadeToClear();
    EXPECT_FALSE(fade->IsFading()) << "already clear";
    EXPECT_FALSE(clock->IsPaused());

    clock->Pause();
    touchLayer->SetEnabled(false);
    fade->FadeToClear();
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FALSE(clock->IsPaused()) << "clear still restarts the clock";
    EXPECT_TRUE(touchLayer->IsEnabled());

    fade->FadeToBlack();
    fade->FadeToBlack();
    world_.StepSeconds(0.3);
    fade->FadeToClear();
    world_.StepSeconds(0.3);
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_EQ(Colour(), fade->clearColor);
}

TEST_F(ScreenFade, AFrameLongerThanTheFadeEndsItOnItsSecondFrame) {
    // One frame of 1/60 s is about 0.017 s, longer than this fade of 0.01 s. The call itself does
    // not finish it; the first step does, and lands exactly on the final colour.
    fade->fadeTime = 0.01f;
    fade->FadeToBlack();
    EXPECT_TRUE(fade->IsFading());
    Step();
    EXPECT_FALSE(fade->IsFading());
    EXPECT_EQ(Colour(), Theme::kScrim);
}

TEST_F(ScreenFade, TheEndOfADayClearsTheScreenAndRestartsTheClock) {
    fade->FadeToBlack();
    world_.StepSeconds(0.3);
    ASSERT_TRUE(clock->IsPaused());
    // Nothing here calls the fade again: the end of the day has to bring about the clear, and with
    // it the restart of the clock.
    clock->SkipToEndOfDay();
    Step(2);
    EXPECT_FALSE(clock->IsPaused());
    world_.StepSeconds(0.3);
    EXPECT_EQ(Colour(), fade->clearColor);
}

class StartFadedScreen : public ScreenFade {
protected:
    void SetUp() override {
        edit = [](BGFadeMangager& f) { f.startFaded = true; };
        ScreenFade::SetUp();
    }
};

// Starting grey changes only the colour. No FadeToBlack has run, so the clock and touch layer keep
// going and the image lets presses through, unlike the grey at the end of a fade in.
TEST_F(StartFadedScreen, IsGreyButLeavesTheLabRunning) {
    EXPECT_EQ(Colour(), Theme::kScrim);
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_TRUE(touchLayer->IsEnabled());
    EXPECT_FALSE(Blocking());
    TapUnderneath();
    EXPECT_EQ(pressed, 1);
}

}  // namespace
