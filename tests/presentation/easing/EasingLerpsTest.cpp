/*
 * Compares the easing curves with values worked out by hand, through each way of calling them. The
 * raw call takes a curve, a direction, then time, begin, change and duration. The pair call takes
 * curve and direction as one Qev::EasingLerp, and the vector call takes an end point instead of a
 * change. Two tables drive the first two tests, and the later tests cover unknown enum values,
 * exact ends, zero durations and the saved form of the pair.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data/Fields.h"
#include "presentation/easing/EasingLerp.h"
#include "presentation/easing/EasingLerps.h"

namespace {

using Qev::EasingLerps;
using Type = EasingLerps::EasingLerpsType;
using Dir = EasingLerps::EasingInOutType;

// An absolute tolerance, wide enough for the rounding in both the expected decimals and the float
// arithmetic. The largest expected value is 11, where neighbouring floats are about 1e-6 apart, so
// roughly ten float steps are allowed.
constexpr float kTol = 1e-5f;

// With begin 0 and change 1 the result is the bare fraction of the motion. The None rows repeat
// the EaseIn rows, which fixes None as another name for In. Expo In at half time is 2^(10 * (0.5 -
// 1)) = 2^-5 = 0.03125, and its Out value is the mirror image, 1 - 0.03125 = 0.96875. Back and
// Elastic leave the 0 to 1 range on purpose, as in -0.0876975.
struct CurvePoints {
    Type type;
    Dir dir;
    float at0, atHalf, at1;  // begin 0, change 1, duration 1
};

// Worked out by hand from the curve formulas.
const CurvePoints kCurves[] = {
    {EasingLerps::Lerp, EasingLerps::None, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Lerp, EasingLerps::EaseIn, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Lerp, EasingLerps::EaseOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Lerp, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Sine, EasingLerps::None, 0.0f, 0.29289322f, 1.0f},
    {EasingLerps::Sine, EasingLerps::EaseIn, 0.0f, 0.29289322f, 1.0f},
    {EasingLerps::Sine, EasingLerps::EaseOut, 0.0f, 0.70710678f, 1.0f},
    {EasingLerps::Sine, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Quad, EasingLerps::None, 0.0f, 0.25f, 1.0f},
    {EasingLerps::Quad, EasingLerps::EaseIn, 0.0f, 0.25f, 1.0f},
    {EasingLerps::Quad, EasingLerps::EaseOut, 0.0f, 0.75f, 1.0f},
    {EasingLerps::Quad, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Cubic, EasingLerps::None, 0.0f, 0.125f, 1.0f},
    {EasingLerps::Cubic, EasingLerps::EaseIn, 0.0f, 0.125f, 1.0f},
    {EasingLerps::Cubic, EasingLerps::EaseOut, 0.0f, 0.875f, 1.0f},
    {EasingLerps::Cubic, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Quint, EasingLerps::None, 0.0f, 0.03125f, 1.0f},
    {EasingLerps::Quint, EasingLerps::EaseIn, 0.0f, 0.03125f, 1.0f},
    {EasingLerps::Quint, EasingLerps::EaseOut, 0.0f, 0.96875f, 1.0f},
    {EasingLerps::Quint, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Expo, EasingLerps::None, 0.0f, 0.03125f, 1.0f},
    {EasingLerps::Expo, EasingLerps::EaseIn, 0.0f, 0.03125f, 1.0f},
    {EasingLerps::Expo, EasingLerps::EaseOut, 0.0f, 0.96875f, 1.0f},
    {EasingLerps::Expo, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Circ, EasingLerps::None, 0.0f, 0.13397460f, 1.0f},
    {EasingLerps::Circ, EasingLerps::EaseIn, 0.0f, 0.13397460f, 1.0f},
    {EasingLerps::Circ, EasingLerps::EaseOut, 0.0f, 0.86602540f, 1.0f},
    {EasingLerps::Circ, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Back, EasingLerps::None, 0.0f, -0.0876975f, 1.0f},
    {EasingLerps::Back, EasingLerps::EaseIn, 0.0f, -0.0876975f, 1.0f},
    {EasingLerps::Back, EasingLerps::EaseOut, 0.0f, 1.0876975f, 1.0f},
    {EasingLerps::Back, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Elastic, EasingLerps::None, 0.0f, -0.015625f, 1.0f},
    {EasingLerps::Elastic, EasingLerps::EaseIn, 0.0f, -0.015625f, 1.0f},
    {EasingLerps::Elastic, EasingLerps::EaseOut, 0.0f, 1.015625f, 1.0f},
    {EasingLerps::Elastic, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
    {EasingLerps::Bounce, EasingLerps::None, 0.0f, 0.234375f, 1.0f},
    {EasingLerps::Bounce, EasingLerps::EaseIn, 0.0f, 0.234375f, 1.0f},
    {EasingLerps::Bounce, EasingLerps::EaseOut, 0.0f, 0.765625f, 1.0f},
    {EasingLerps::Bounce, EasingLerps::EaseInOut, 0.0f, 0.5f, 1.0f},
};

// Each row is sampled at times 0, 0.5 and 1 of a duration of 1. InOut is 0.5 at the middle for
// every curve, so this test cannot tell the InOut curves apart; the quarter points in kPoints do
// that.
TEST(EasingLerps, EveryCurveAndDirectionAtStartMiddleAndEnd) {
    for (const auto& c : kCurves) {
        // The checks sit in a loop, so a failure would otherwise not say which row it came from.
        // The enums print as their integer values.
        SCOPED_TRACE("type " + std::to_string(c.type) + " direction " + std::to_string(c.dir));
        EXPECT_NEAR(EasingLerps::EasingLerp(c.type, c.dir, 0.0f, 0.0f, 1.0f, 1.0f), c.at0, kTol);
        EXPECT_NEAR(EasingLerps::EasingLerp(c.type, c.dir, 0.5f, 0.0f, 1.0f, 1.0f), c.atHalf, kTol);
        EXPECT_NEAR(EasingLerps::EasingLerp(c.type, c.dir, 1.0f, 0.0f, 1.0f, 1.0f), c.at1, kTol);
    }
}

// One sample with its own begin, change and duration, for the cases the unit table cannot reach.
struct CurvePoint {
    Type type;
    Dir dir;
    // Time, begin, change and duration, in the order EasingLerp takes them. The third is a change,
    // not an end point: the first row is a quarter of 4 added to 10, since (2 / 4)^2 = 0.25, which
    // gives 11.
    float t, b, c, d;
    float expected;
};

// Other branches, and begin, change and duration away from 0, 1, 1 (InOut works on halves).
const CurvePoint kPoints[] = {
    {EasingLerps::Quad, EasingLerps::EaseIn, 2.0f, 10.0f, 4.0f, 4.0f, 11.0f},
    {EasingLerps::Cubic, EasingLerps::EaseOut, 1.0f, 1.0f, 2.0f, 2.0f, 2.75f},
    {EasingLerps::Quad, EasingLerps::EaseInOut, 3.0f, 0.0f, 8.0f, 4.0f, 7.0f},
    {EasingLerps::Cubic, EasingLerps::EaseInOut, 0.25f, 0.0f, 1.0f, 1.0f, 0.0625f},
    {EasingLerps::Quint, EasingLerps::EaseInOut, 0.75f, 0.0f, 1.0f, 1.0f, 0.984375f},
    {EasingLerps::Sine, EasingLerps::EaseInOut, 0.25f, 0.0f, 1.0f, 1.0f, 0.14644661f},
    {EasingLerps::Circ, EasingLerps::EaseInOut, 0.25f, 0.0f, 1.0f, 1.0f, 0.06698730f},
    {EasingLerps::Expo, EasingLerps::EaseInOut, 0.25f, 0.0f, 1.0f, 1.0f, 0.015625f},
    {EasingLerps::Expo, EasingLerps::EaseInOut, 0.75f, 0.0f, 1.0f, 1.0f, 0.984375f},
    {EasingLerps::Back, EasingLerps::EaseInOut, 0.25f, 0.0f, 1.0f, 1.0f, -0.09968184f},
    {EasingLerps::Elastic, EasingLerps::EaseInOut, 0.25f, 0.0f, 1.0f, 1.0f, 0.01196944f},
    {EasingLerps::Elastic, EasingLerps::EaseInOut, 0.75f, 0.0f, 1.0f, 1.0f, 0.98803056f},
    {EasingLerps::Bounce, EasingLerps::EaseOut, 0.2f, 0.0f, 1.0f, 1.0f, 0.3025f},
    {EasingLerps::Bounce, EasingLerps::EaseOut, 0.85f, 0.0f, 1.0f, 1.0f, 0.94515625f},
    {EasingLerps::Bounce, EasingLerps::EaseInOut, 0.25f, 0.0f, 1.0f, 1.0f, 0.1171875f},
    {EasingLerps::Bounce, EasingLerps::EaseInOut, 0.75f, 0.0f, 1.0f, 1.0f, 0.8828125f},
    {EasingLerps::Back, EasingLerps::EaseOut, 0.58f, 0.0f, 1.0f, 1.0f, 1.1000040f},
    // The linear curve clamps; nothing else does.
    {EasingLerps::Lerp, EasingLerps::None, 2.0f, 1.0f, 2.0f, 4.0f, 2.0f},
    {EasingLerps::Lerp, EasingLerps::None, 5.0f, 1.0f, 2.0f, 4.0f, 3.0f},
    {EasingLerps::Lerp, EasingLerps::None, -1.0f, 1.0f, 2.0f, 4.0f, 1.0f},
    {EasingLerps::Quad, EasingLerps::EaseIn, 2.0f, 0.0f, 1.0f, 1.0f, 4.0f},
};

// Covers the second half of InOut and the separate arcs of Bounce. For Quad InOut at 3 of 4 with
// change 8, time in half durations is 1.5, past the middle, so the result is 8 * (1 - 0.5 * 0.5^2)
// = 7.
TEST(EasingLerps, BranchesAndNonUnitArguments) {
    for (const auto& p : kPoints) {
        // Time is part of the trace because some rows differ in nothing else that is printed, such
        // as the two Bounce EaseOut rows at 0.2 and 0.85.
        SCOPED_TRACE("type " + std::to_string(p.type) + " direction " + std::to_string(p.dir) + " t " +
                     std::to_string(p.t));
        EXPECT_NEAR(EasingLerps::EasingLerp(p.type, p.dir, p.t, p.b, p.c, p.d), p.expected, kTol);
    }
}

// Values outside the enums, as stale saved data could hold, must still give a usable curve. These
// calls leave out the duration, and the expected numbers hold for a default of 1.
TEST(EasingLerps, UnknownTypeIsSineAndUnknownDirectionIsIn) {
    // The known types run from 0 to 9, so 10 and -1 lie just beyond either end.
    const auto unknown10 = static_cast<Type>(10);
    const auto unknownMinus1 = static_cast<Type>(-1);
    EXPECT_NEAR(EasingLerps::EasingLerp(unknown10, EasingLerps::EaseOut, 0.5f, 0.0f, 1.0f), 0.70710678f, kTol);
    EXPECT_NEAR(EasingLerps::EasingLerp(unknownMinus1, EasingLerps::EaseIn, 0.5f, 0.0f, 1.0f), 0.29289322f, kTol);
    // Quad at half time tells the directions apart: In gives 0.25, Out 0.75 and InOut 0.5.
    EXPECT_NEAR(EasingLerps::EasingLerp(EasingLerps::Quad, static_cast<Dir>(7), 0.5f, 0.0f, 1.0f), 0.25f, kTol);
}

// Compared with EXPECT_EQ because the bare exponential never reaches its ends. At time 0 it would
// give 2^-10 of the change, here 2 + 3 / 1024 = 2.0029, so the ends need cases of their own.
// Near-equality would hide a small jump when a motion starts or stops.
TEST(EasingLerps, ExpoAndElasticEndsAreExact) {
    // The motion runs from 2 to 2 + 3 = 5, so an end that returned a plain 0 or 1 would be caught.
    const float b = 2.0f, c = 3.0f, d = 4.0f;
    EXPECT_EQ(EasingLerps::EasingLerp(EasingLerps::Expo, EasingLerps::EaseIn, 0.0f, b, c, d), 2.0f);
    EXPECT_EQ(EasingLerps::EasingLerp(EasingLerps::Expo, EasingLerps::EaseOut, d, b, c, d), 5.0f);
    EXPECT_EQ(EasingLerps::EasingLerp(EasingLerps::Expo, EasingLerps::EaseInOut, d, b, c, d), 5.0f);
    EXPECT_EQ(EasingLerps::EasingLerp(EasingLerps::Elastic, EasingLerps::EaseInOut, d, b, c, d), 5.0f);
    EXPECT_EQ(EasingLerps::EasingLerp(EasingLerps::Elastic, EasingLerps::EaseIn, d, b, c, d), 5.0f);
    EXPECT_EQ(EasingLerps::EasingLerp(EasingLerps::Elastic, EasingLerps::EaseOut, 0.0f, b, c, d), 2.0f);
}

// The raw call divides time by duration without a check, so a caller whose duration may be zero
// needs the pair call.
TEST(EasingLerps, PairGuardsNotANumber) {
    // Zero time over zero duration is 0 / 0: the raw form passes it on, the pair reads it as done.
    EXPECT_TRUE(std::isnan(EasingLerps::EasingLerp(EasingLerps::Quad, EasingLerps::EaseIn, 0.0f, 0.0f, 1.0f, 0.0f)));
    // The same curve as in the raw call above, so only the form of the call differs.
    const Qev::EasingLerp quadIn(EasingLerps::Quad, EasingLerps::EaseIn);
    EXPECT_EQ(EasingLerps::EasingLerp(quadIn, 0.0f, 0.0f, 1.0f, 0.0f), 1.0f);
    // Done means the end of the motion, not the number 1.
    EXPECT_EQ(EasingLerps::EasingLerp(quadIn, 0.0f, 2.0f, 3.0f, 0.0f), 5.0f);
    // Otherwise the pair is the raw curve.
    EXPECT_NEAR(EasingLerps::EasingLerp(quadIn, 0.5f, 0.0f, 1.0f), 0.25f, kTol);
}

// With zero time over zero duration the fraction is 0 / 0. A component that starts where it ends
// must come back as it was instead of turning into NaN, whatever the curve.
TEST(EasingLerps, VectorLeavesUnchangedComponentsAlone) {
    // Only x differs between the points. It has no defined fraction here, so the loop checks y and
    // z alone.
    const glm::vec3 start(0.0f, 5.0f, 0.0f), end(1.0f, 5.0f, 0.0f);
    // Runs through every known curve and direction by number, hence the casts.
    for (int type = 0; type <= 9; ++type)
        for (int dir = 0; dir <= 3; ++dir) {
            const glm::vec3 r = EasingLerps::EasingLerp(static_cast<Type>(type), static_cast<Dir>(dir), 0.0f,
                                                        start, end, 0.0f);
            EXPECT_EQ(r.y, 5.0f) << "type " << type << " direction " << dir;
            EXPECT_EQ(r.z, 0.0f) << "type " << type << " direction " << dir;
        }
    // b is the end point here: halfway along Quad In from (0, 5, 0) to (4, 5, 2).
    const glm::vec3 r = EasingLerps::EasingLerp(EasingLerps::Quad, EasingLerps::EaseIn, 1.0f, start,
                                                glm::vec3(4.0f, 5.0f, 2.0f), 2.0f);
    // Time 1 of 2 is a fraction of 0.5, squared to 0.25: x covers a quarter of 4 and z a quarter
    // of 2.
    EXPECT_NEAR(r.x, 1.0f, kTol);
    EXPECT_NEAR(r.z, 0.5f, kTol);
}

// The fields are stored as numbers, so renumbering either enum would change the meaning of data
// already saved.
TEST(EasingLerp, SavesBothFieldsAsIntsAndReadsThemBack) {
    Qev::EasingLerp defaults;
    EXPECT_EQ(defaults.lerpType, EasingLerps::Lerp);
    EXPECT_EQ(defaults.inoutType, EasingLerps::None);

    Qev::EasingLerp pair(EasingLerps::Bounce, EasingLerps::EaseOut);
    // The whole string is compared, so field names, their order and the absence of further fields
    // are all part of the check.
    EXPECT_EQ(Engine::Fields::ToJson(pair), R"({"lerpType":9,"inoutType":2})");

    // An empty result means the text was applied without complaint. Only the fields named in the
    // text change: the curve stays Bounce here, and the direction is untouched by the next call.
    EXPECT_TRUE(Engine::Fields::Overwrite(pair, R"({"inoutType":3})").empty());
    EXPECT_EQ(pair.lerpType, EasingLerps::Bounce);
    EXPECT_EQ(pair.inoutType, EasingLerps::EaseInOut);
    EXPECT_TRUE(Engine::Fields::Overwrite(pair, R"({"lerpType":8})").empty());
    EXPECT_EQ(pair.lerpType, EasingLerps::Elastic);
}

}  // namespace
