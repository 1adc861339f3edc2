/*
 * Drives a number that glides to a target over a fixed time, whatever the distance, and checks
 * what it shows on given frames and when its completion callbacks run. SetNumber() starts a glide
 * or, when forced, jumps; each world.Step() then advances it by 1/60 s. The callbacks append names
 * to a shared list, so one comparison covers both their order and how often they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "presentation/widgets/LerpToNumber.h"
#include "support/TestWorld.h"

namespace {

using Qev::LerpToNumber;

class LerpToNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        number = world.World().CreateNode("Number")->AddComponent<LerpToNumber>();
        world.Step();
    }

    // The name is captured by value because the callback runs frames later, when the argument is
    // gone.
    LerpToNumber::Callback Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    // 1/60 s frames: at the default rate a glide of 10 rises by 0.25 a frame.
    Testing::TestWorld world{1.0 / 60.0};
    LerpToNumber* number = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LerpToNumberTest, AGlideLastsOneOverAnimationTimeAndRunsItsCallbacksOnceInOrderOnArrival) {
    // The empty callback in the middle has to be skipped without stopping the one after it.
    number->SetNumber(10.0f, false, {Note("first"), {}, Note("second")});
    world.Step(20);
    EXPECT_NEAR(number->CurrentNumber(), 5.0f, 1e-4f) << "half way after a third of a second";
    // Frame 39 stands at 39 * 0.25 = 9.75, just short of arrival, so no callback may have run yet.
    world.Step(19);
    EXPECT_LT(number->CurrentNumber(), 10.0f);
    EXPECT_TRUE(calls.empty());
    world.Step(2);  // 0.667 s, give or take a frame of rounding
    EXPECT_EQ(number->CurrentNumber(), 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    world.Step(30);
    EXPECT_EQ(number->CurrentNumber(), 10.0f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(number->onComplete.empty());
}

TEST_F(LerpToNumberTest, ANewTargetMidGlideStartsFromTheShownNumberAndDropsTheOldCallbacks) {
    number->SetNumber(10.0f, false, Note("old"));
    // 16 frames at 0.25 give 4.0. The second glide then covers only 1.0, at 0.025 a frame, and is
    // at 4.5 after 20 more frames.
    world.Step(16);
    const float shown = number->CurrentNumber();
    ASSERT_NEAR(shown, 4.0f, 1e-4f);
    number->SetNumber(5.0f, false, Note("new"));
    EXPECT_EQ(number->initialNumber, shown);
    world.Step(20);
    EXPECT_NEAR(number->CurrentNumber(), (shown + 5.0f) / 2.0f, 1e-4f) << "the new distance takes another 0.667 s";
    world.Step(21);
    EXPECT_EQ(number->CurrentNumber(), 5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(LerpToNumberTest, AFallingGlideEndsExactlyOnItsTargetNeverBelow) {
    // The forced set puts 10 in place without a glide, so the next call falls by 8 at 0.2 a frame
    // and arrives well within the 60 frames.
    number->SetNumber(10.0f, true);
    number->SetNumber(2.0f);
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        ASSERT_GE(number->CurrentNumber(), 2.0f) << "frame " << frame;
    }
    EXPECT_EQ(number->CurrentNumber(), 2.0f);
}

// 1,000,000 to 1,000,001 at 60 fps steps by 0.025 a frame, below what a float near a million can
// hold: the number never moved, and the glide never arrived.
TEST_F(LerpToNumberTest, AGlideWhoseStepsAFloatCannotHoldStillArrives) {
    struct Case {
        float from, to;
    };
    // Floats near a million lie 0.0625 apart, so adding 0.025 rounds back to the same number. From
    // 16,777,216 upward they lie 2 apart, and the last case is a single such step.
    for (const Case c : {Case{1'000'000.0f, 1'000'001.0f}, Case{1'000'001.0f, 1'000'000.0f}, Case{16'777'216.0f, 16'777'218.0f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // The cases share one widget and one list, so names left from the previous case would
        // spoil the comparison.
        calls.clear();
        number->SetNumber(c.from, true);
        number->SetNumber(c.to, false, Note("arrived"));
        world.Step(60);
        EXPECT_EQ(number->CurrentNumber(), c.to);
        EXPECT_EQ(calls, (std::vector<std::string>{"arrived"}));
    }
}

TEST_F(LerpToNumberTest, ASetThatLeavesNothingToGlideRunsItsCallbacksAtOnce) {
    // Forced: shown at once, and the caller still hears of it.
    number->SetNumber(7.0f, true, Note("forced"));
    EXPECT_EQ(number->CurrentNumber(), 7.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"forced"}));
    // The number already shown: no glide would ever arrive to run it.
    number->SetNumber(7.0f, false, Note("same"));
    EXPECT_EQ(calls, (std::vector<std::string>{"forced", "same"}));
    world.Step(60);
    EXPECT_EQ(calls.size(), 2u) << "each ran once";
}

TEST_F(LerpToNumberTest, ACallbackThatStartsTheNextGlideKeepsThatGlidesCallbacks) {
    // The callback calls SetNumber() while the finished glide is still handing out its callbacks.
    // Clearing the list after running them would wipe out the one just added for the second glide.
    number->SetNumber(1.0f, false, [this] { number->SetNumber(2.0f, false, Note("second glide")); });
    world.Step(41);
    // Exactly 1 can be seen only on the frame of arrival, as the second glide adds 0.025 on the
    // next one.
    EXPECT_EQ(number->CurrentNumber(), 1.0f);
    ASSERT_EQ(number->onComplete.size(), 1u);
    world.Step(41);
    EXPECT_EQ(number->CurrentNumber(), 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"second glide"}));
}

}  // namespace
