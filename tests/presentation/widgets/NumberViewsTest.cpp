/*
 * Tests the widgets that put a gliding number on screen as text, slider position or image fill,
 * alone or tied to a FloatVariable. Make() places the display component and the view on one node
 * and sets the view's fields before it first steps; after that a variable change or SetNumber()
 * sets the target and world.Step() moves the display towards it. A glide takes 40 frames of 1/60
 * s, so waits of 45 leave some room. Console errors are collected so that tests can count them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/widgets/FloatSlidingNumberText.h"
#include "presentation/widgets/FloatVariableSlidingNumberText.h"
#include "presentation/widgets/IntSlidingNumberText.h"
#include "presentation/widgets/LerpToImageWithVar.h"
#include "presentation/widgets/LerpToSliderWithVar.h"
#include "presentation/widgets/SliderToFloatVarrible.h"
#include "presentation/widgets/SlidingNumberTextWithVar.h"
#include "support/TestWorld.h"

namespace {

using Qev::Variables::FloatVariable;
using namespace Qev::UI;

// Holds the world, one variable and the error list that the views of a test share.
class NumberViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tags are stripped so that tests can search for plain message text.
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            if (kind == Engine::ConsoleEntry::Error) errors.push_back(Engine::Console::StripTags(text));
        });
        variable.SetName("VAR_TEST_ENERGY");
    }
    // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { Engine::Console::SetSink({}); }

    // A view on a node of its own, with what it shows beside it; configure runs before its steps.
    template <class View, class Shown, class F>
    View* Make(F&& configure) {
        Engine::Node* node = world.World().CreateNode("View");
        // The display component goes on first, so that it is already there when the view looks for
        // it on its own node.
        node->AddComponent<Shown>();
        return node->AddComponentWith<View>(std::forward<F>(configure));
    }
    template <class View>
    View* MakeText(bool isInt = false) {
        return Make<View, Engine::Text>([isInt](View& v) { v.isInt = isInt; });
    }
    static std::string Label(const Engine::Component& view) { return view.GetComponent<Engine::Text>()->text; }

    Testing::TestWorld world{1.0 / 60.0};
    FloatVariable variable{0.0f};
    std::vector<std::string> errors;
};

// One row of the format table: which text class to build, its isInt flag, the number given and the
// exact string expected.
struct Shown {
    const char* kind;
    bool isInt;
    float value;
    const char* text;
};

TEST_F(NumberViewsTest, EachTextKindWritesItsFormat) {
    // The plain kind keeps at most two decimals and drops trailing zeros; 0.125 and 0.375 are
    // exact in binary, and such ties go to the even digit, 0.12 and 0.38. With isInt it cuts
    // towards zero, so -2.9 gives -2. The float kind keeps three decimals, and the int kind rounds
    // and groups thousands. A negative number that rounds to zero loses its minus sign.
    const std::vector<Shown> cases = {
        {"plain", false, 0.125f, "0.12"},     {"plain", false, 0.375f, "0.38"},   {"plain", false, 2.0f, "2"},
        {"plain", false, -0.001f, "0"},       {"plain", true, 2.9f, "2"},         {"plain", true, -2.9f, "-2"},
        {"float", false, 2.5f, "2.500"},      {"float", false, -0.0001f, "0.000"}, {"float", false, -0.0006f, "-0.001"},
        {"plain", false, 0.080000006f, "0.08"}, {"plain", false, 12345678.0f, "12345678"},
        {"int", false, 12345.6f, "12,346"}, {"int", false, 999.5f, "1,000"},
        {"int", false, -1234567.0f, "-1,234,567"}, {"int", false, 42.0f, "42"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.value));
        SlidingNumberText* view = std::string(c.kind) == "float" ? MakeText<FloatSlidingNumberText>(c.isInt)
                                  : std::string(c.kind) == "int"  ? MakeText<IntSlidingNumberText>(c.isInt)
                                                                  : MakeText<SlidingNumberText>(c.isInt);
        // Forcing skips the glide, so the one Step() below is enough to write the final text.
        view->SetNumber(c.value, true);
        world.Step();
        EXPECT_EQ(Label(*view), c.text);
    }
}

TEST_F(NumberViewsTest, ATextFindsItsLabelAndShowsTheGlideEveryFrame) {
    auto* view = MakeText<SlidingNumberText>(true);
    world.Step();
    EXPECT_EQ(Label(*view), "0") << "written at rest too";
    view->SetNumber(10.0f);
    // 20 of the 40 frames bring the number half way to 10.
    world.Step(20);
    EXPECT_EQ(Label(*view), "5");
    world.Step(30);
    EXPECT_EQ(Label(*view), "10");
}

TEST_F(NumberViewsTest, ATextFollowingAVariableMapsItIntoItsRange) {
    // The variable has no maximum in force here: between01 takes its value as a fraction as it
    // stands, so 0.5 maps to 10 + 0.5 * (20 - 10) = 15.
    variable.maxValue = 0.0f;
    variable.Value(0.5f);
    auto* view = Make<SlidingNumberTextWithVar, Engine::Text>([this](SlidingNumberTextWithVar& v) {
        v.floatVar = &variable;
        v.between01 = true;
        v.valueRange = {10.0f, 20.0f};
    });
    world.Step();
    EXPECT_EQ(view->desiredNumber, 15.0f);
    world.Step(45);
    EXPECT_EQ(Label(*view), "15");
    variable.Value(3.0f);
    // The target changes inside the variable's setter, before any frame runs; only the text needs
    // the glide. The 3 counts as a fraction of 1.
    EXPECT_EQ(view->desiredNumber, 20.0f) << "clamped to the top of the range";
    world.Step(45);
    EXPECT_EQ(Label(*view), "20");
}

TEST_F(NumberViewsTest, AFloatVariableTextWaitsForTheFirstChange) {
    // This value is set before the view exists, and the view must not pick it up: after a full
    // second the text still reads zero.
    variable.Value(4.0f);
    auto* view = Make<FloatVariableSlidingNumberText, Engine::Text>(
        [this](FloatVariableSlidingNumberText& v) { v.floatValue = &variable; });
    world.Step(60);
    EXPECT_EQ(Label(*view), "0.000");
    variable.Value(1.25f);
    world.Step(45);
    EXPECT_EQ(Label(*view), "1.250");
}

TEST_F(NumberViewsTest, SliderAndFillGlideToTheVariableOverItsMaximum) {
    variable.hasMaxValue = true;
    variable.maxValue = 120.0f;
    // 30 of 120 is a target of 0.25, so half of the glide shows 0.125.
    variable.Value(30.0f);
    auto* slider = Make<LerpToSliderWithVar, Engine::Slider>([this](LerpToSliderWithVar& v) { v.floatVar = &variable; });
    auto* fill = Make<LerpToImageWithVar, Engine::Image>([this](LerpToImageWithVar& v) {
        v.floatVar = &variable;
        v.lerpColor = true;
        v.colorA = Engine::Color::Red();
        v.colorB = Engine::Color::Green();
    });
    Engine::Slider& bar = *slider->GetComponent<Engine::Slider>();
    Engine::Image& image = *fill->GetComponent<Engine::Image>();
    world.Step(20);
    EXPECT_NEAR(bar.Value(), 0.125f, 1e-3f) << "half way there";
    world.Step(25);
    EXPECT_EQ(bar.Value(), 0.25f);
    EXPECT_EQ(image.FillAmount(), 0.25f);
    // The colour is mixed by the same fraction as the fill: a quarter of the way from red to green
    // leaves 0.75 red and 0.25 green.
    EXPECT_NEAR(image.color.r, 0.75f, 1e-6f);
    EXPECT_NEAR(image.color.g, 0.25f, 1e-6f);

    variable.Value(120.0f);
    world.Step(45);
    EXPECT_EQ(bar.Value(), 1.0f);
    EXPECT_EQ(image.color, Engine::Color::Green());
    EXPECT_TRUE(errors.empty());
}

TEST_F(NumberViewsTest, AVariableWithNoMaximumIsReportedAndShowsEmpty) {
    variable.Value(30.0f);
    auto* slider = Make<LerpToSliderWithVar, Engine::Slider>([this](LerpToSliderWithVar& v) { v.floatVar = &variable; });
    auto* fill = Make<LerpToImageWithVar, Engine::Image>([this](LerpToImageWithVar& v) { v.floatVar = &variable; });
    world.Step(45);
    // One error from each of the two views, although 45 frames have passed: the report belongs to
    // taking a value and not to drawing a frame.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Float: VAR_TEST_ENERGY : has no max value for changing slider"), std::string::npos);
    EXPECT_EQ(slider->CurrentNumber(), 0.0f);
    EXPECT_EQ(slider->GetComponent<Engine::Slider>()->Value(), 0.0f);
    EXPECT_EQ(fill->GetComponent<Engine::Image>()->FillAmount(), 0.0f);

    // A maximum of 0 divides by nothing just the same.
    variable.hasMaxValue = true;
    // Setting a new value makes both views work out their fraction again, which brings the count
    // from two errors to four.
    variable.Value(10.0f);
    world.Step();
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ(slider->CurrentNumber(), 0.0f);
}

TEST_F(NumberViewsTest, ForceSliderJumpsInTheSameFrameAndLeavesTheWidgetAtRest) {
    auto* slider = Make<LerpToSlider, Engine::Slider>([](LerpToSlider&) {});
    world.Step();
    slider->SetNumber(1.0f);
    world.Step(5);
    // This interrupts a glide that is 5 frames into its way to 1. The target has to move to 0.4
    // along with the shown number, or the following frames would pull the slider on towards 1.
    slider->ForceSlider(0.4f);
    EXPECT_EQ(slider->GetComponent<Engine::Slider>()->Value(), 0.4f);
    world.Step(30);
    EXPECT_EQ(slider->GetComponent<Engine::Slider>()->Value(), 0.4f);
    EXPECT_EQ(slider->desiredNumber, 0.4f);
}

TEST_F(NumberViewsTest, AViewDestroyedBeforeItsVariableNoLongerHearsIt) {
    variable.hasMaxValue = true;
    variable.maxValue = 1.0f;
    auto* slider = Make<LerpToSliderWithVar, Engine::Slider>([this](LerpToSliderWithVar& v) { v.floatVar = &variable; });
    world.Step();
    EXPECT_EQ(variable.onUpdate.Count(), 1u);
    world.World().Destroy(&slider->GetNode());
    // The listener count is read after a further step, by which time the destroyed view must have
    // left the variable's list.
    world.Step();
    EXPECT_EQ(variable.onUpdate.Count(), 0u);
    // Changing the variable once more shows that notifying nobody is harmless.
    variable.Value(0.5f);
}

TEST_F(NumberViewsTest, ASliderThePlayerMovesWritesItsVariable) {
    variable.Value(0.3f);
    Engine::Node* node = world.World().CreateNode("Setting");
    auto* bar = node->AddComponent<Engine::Slider>();
    node->AddComponentWith<SliderToFloatVarrible>([this](SliderToFloatVarrible& s) { s.floatValue = &variable; });
    world.Step();
    EXPECT_EQ(bar->Value(), 0.3f) << "starts where the variable stands";
    // No step follows: the slider's change reaches the variable within the call.
    bar->SetValue(0.8f);
    EXPECT_EQ(variable.Value(), 0.8f);

    // Without a variable the slider is simply not bound.
    Engine::Node* loose = world.World().CreateNode("Loose");
    auto* other = loose->AddComponent<Engine::Slider>();
    auto* binder = loose->AddComponent<SliderToFloatVarrible>();
    world.Step();
    // The binder still finds the slider beside it; only the link to a variable is absent, so
    // moving this slider leaves the 0.8 from before.
    EXPECT_EQ(binder->slider.Get(), other);
    other->SetValue(0.5f);
    EXPECT_EQ(variable.Value(), 0.8f);
}

}  // namespace
