// The small UI helpers of the game's kit: the clip-end relay and the slider and scroll-bar
// read-outs.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameui/AnimationEvents.h"
#include "gameui/ScrollBarBasedAlphaChanger.h"
#include "gameui/SliderValueToText.h"
#include "support/TestWorld.h"

namespace {

TEST(AnimationEventsTest, TheClipsEndReachesItsListeners) {
    Testing::TestWorld tw;
    // The root is set first because the controller is loaded by a path relative to it.
    tw.UseAssetRoot(VORNEL_TEST_ASSETS);
    Engine::Node* node = tw.World().CreateNode("Popup");
    node->AddComponentWith<Engine::Animator>(
        [](Engine::Animator& a) { a.SetController(Engine::Assets::Load<Engine::AnimatorController>("anim/Ending")); });
    auto* events = node->AddComponent<Vornel::UI::AnimationEvents>();
    int ended = 0;
    events->Keep(events->OnAnimationEnded.Add([&] { ++ended; }));
    // The run goes past the clip's end; a count of exactly one also rules out a repeat in the
    // frames that follow.
    tw.StepSeconds(0.7);
    EXPECT_EQ(ended, 1);
}

TEST(SliderValueToTextTest, ShowsTheValueWithTwoDecimals) {
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Readout");
    auto* label = node->AddComponent<Engine::Text>();
    auto* slider = tw.World().CreateNode("Slider")->AddComponent<Engine::Slider>();
    // The slider is assigned in the set-up function, so the component has it by its first frame.
    node->AddComponentWith<SliderValueToText>([&](SliderValueToText& s) { s.slider = slider; });
    tw.Step();
    const std::pair<float, const char*> cases[] = {{1.0f / 3.0f, "0.33"}, {0.5f, "0.50"}, {1.0f, "1.00"}};
    for (const auto& [value, text] : cases) {
        slider->SetValue(value);
        // No frame runs between setting the value and reading the label, so the text must change
        // with the value and not on the next update.
        EXPECT_EQ(label->GetText(), text) << value;
    }
}

TEST(ScrollBarBasedAlphaChangerTest, TheAlphaFollowsTheBarByItsFormulaKeptWithinRange) {
    Testing::TestWorld tw;
    auto* image = tw.World().CreateNode("Fade")->AddComponent<Engine::Image>();
    // The alpha begins at 1, so the 0 found after the first step has to come from the component.
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    Engine::Node* barNode = tw.World().CreateNode("Bar");
    auto* bar = barNode->AddComponent<Engine::Scrollbar>();
    auto* fade = tw.World().CreateNode("Changer")->AddComponentWith<ScrollBarBasedAlphaChanger>([&](ScrollBarBasedAlphaChanger& a) {
        a.imageToChange = image;
        a.scrollBar = bar;
    });
    tw.Step();
    EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "starts clear";
    bar->SetValue(0.75f);
    tw.Step();
    EXPECT_FLOAT_EQ(image->color.a, 0.75f) << "with 0 and 1 it is the bar's value";
    EXPECT_FLOAT_EQ(image->color.b, 0.6f) << "the colour is kept";
    struct Case {
        float min, max, f, alpha;
    };
    // (1 - 0.5) / 1 - 0.5 = 0; (0.2 - 0) / 0.1 = 2, kept at 1; a max of 0 divides by nothing.
    for (const Case& c : {Case{0.5f, 1.0f, 1.0f, 0.0f}, Case{0.0f, 0.1f, 0.2f, 1.0f}, Case{0.0f, 0.0f, 0.5f, 0.0f},
                          Case{0.5f, 1.0f, 0.2f, 0.0f}}) {
        // The last case goes below the range: (0.2 - 0.5) / 1 - 0.5 = -0.8, kept at 0.
        fade->min = c.min;
        fade->max = c.max;
        // Called directly and read before another frame, so the bar, still at 0.75, has no say in
        // the result.
        fade->UpdateAlpha(c.f);
        EXPECT_FLOAT_EQ(image->color.a, c.alpha) << c.min << " " << c.max << " " << c.f;
    }
    // Only while the bar is on screen.
    fade->min = 0.0f;
    fade->max = 1.0f;
    // 0.9 serves as a mark: if the hidden bar were still followed, the step below would turn it
    // into 0.3.
    fade->UpdateAlpha(0.9f);
    barNode->SetActive(false);
    bar->SetValue(0.3f);
    tw.Step();
    EXPECT_FLOAT_EQ(image->color.a, 0.9f);
}

}  // namespace
