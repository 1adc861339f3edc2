/*
 * A float range is checked for its strict inside test, its midpoint and unclamped interpolation,
 * its random draws and its saved form. The inside test leaves out both ends while random draws may
 * return them, so a drawn point can fail WithinRange on the same range.
 */
#include "foundation/variables/RangedFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/Fields.h"

namespace {

using Qev::Variables::RangedFloat;

TEST(RangedFloatTest, WithinRangeExcludesBothEnds) {
    const RangedFloat range(2.0f, 4.0f);
    struct Case {
        float value;
        bool within;
    };
    // nextafter gives the smallest float above 2, which must already count as inside. NaN fails
    // ordered comparisons and so falls outside.
    for (const Case c : {Case{2.0f, false}, Case{4.0f, false}, Case{3.0f, true}, Case{std::nextafter(2.0f, 3.0f), true},
                         Case{1.0f, false}, Case{5.0f, false}, Case{std::numeric_limits<float>::quiet_NaN(), false}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(range.WithinRange(c.value), c.within);
    }
}

TEST(RangedFloatTest, MeanAndUnclampedLerp) {
    const RangedFloat range(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(range.Mean(), 3.0f);
    // 2 + 1.5 * (4 - 2) = 5, past the upper end because the factor is not clamped.
    EXPECT_FLOAT_EQ(range.Lerp(1.5f), 5.0f);
    EXPECT_FLOAT_EQ(range.Lerp(-0.5f), 1.0f);
    // Ends are stored as given, even the wrong way round.
    EXPECT_FLOAT_EQ(RangedFloat(4.0f, 2.0f).Lerp(0.25f), 3.5f);
}

TEST(RangedFloatTest, RandomPointReachesBothEndsAndNothingOutside) {
    // Only three floats lie in this range, so each end comes up about one draw in four.
    const float low = 1.0f;
    const float high = std::nextafter(std::nextafter(low, 2.0f), 2.0f);
    const RangedFloat range(low, high);
    bool sawLow = false;
    bool sawHigh = false;
    // At about one in four per draw, missing a given end 400 times has a chance near 0.75^400, so
    // a failure here is not bad luck.
    for (int i = 0; i < 400; ++i) {
        const float point = range.RandomPointBetween();
        ASSERT_GE(point, low);
        ASSERT_LE(point, high);
        sawLow = sawLow || point == low;
        sawHigh = sawHigh || point == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);

    const RangedFloat wide(-3.0f, 7.0f);
    for (int i = 0; i < 1000; ++i) {
        const float point = wide.RandomPointBetween();
        ASSERT_GE(point, -3.0f);
        ASSERT_LE(point, 7.0f);
    }
}

TEST(RangedFloatTest, SavedKeys) {
    RangedFloat range(0.25f, 0.75f);
    // The key names and their order are part of the saved format, so renaming a field breaks this
    // string.
    EXPECT_EQ(Engine::Fields::ToJson(range), R"({"minValue":0.25,"maxValue":0.75})");
}

}  // namespace
