/*
 * Covers a value that is spent and regenerates, and a four-part version number. The depletion
 * tests set the fields, call Init, then step a world with a fixed frame length so that
 * regeneration can be worked out by hand. The version tests compare pairs in both directions,
 * raise single parts, and pass null where a version is expected.
 */
#include <gtest/gtest.h>

#include "foundation/util/DepletionSystem.h"
#include "foundation/util/VersionNumber.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Qev::DepletionSystem;
using Qev::Utils::VersionNumber;

TEST(DepletionSystemTest, SpendingIsClampedByTheNextRecoverAndAFullValueDoesNotRegenerate) {
    Testing::TestWorld tw{0.5};
    DepletionSystem d;
    d.numberRange = {0.2f, 1.0f};
    d.Init();
    tw.Step();
    // The value starts at its maximum of 1, so half a second of recovery leaves it there.
    d.Recover();
    EXPECT_FLOAT_EQ(d.GetCurrentValue(), 1.0f);
    // Deplete itself does not clamp: 1 - 2 gives -1, below the range, until the next Recover.
    d.Deplete(2.0f);
    EXPECT_FLOAT_EQ(d.GetCurrentValue(), -1.0f);
    // 0.5 s at 1 a second from -1 is -0.5, raised to the minimum.
    d.Recover();
    EXPECT_FLOAT_EQ(d.GetCurrentValue(), 0.2f);
    // 0.2 - 0.5 would be -0.3; this variant stops at 0, which is still under the range minimum of
    // 0.2.
    d.DepleteWithAdjustment(0.5f);
    EXPECT_FLOAT_EQ(d.GetCurrentValue(), 0.0f);
}

TEST(DepletionSystemTest, ByTimeAddsItsAmountAtMostOncePerIncrement) {
    Testing::TestWorld tw{0.25};
    DepletionSystem d;
    d.numberRange = {0.0f, 10.0f};
    d.startingValue = 0.0f;
    d.regenerationType = DepletionSystem::RegenType::kByTime;
    d.regenerationAmount = 2.0f;
    d.Init();
    int steps = 0;
    for (; steps < 8; ++steps) {  // 2 s of game time in quarter seconds
        tw.Step();
        d.Update();
    }
    // At 0.25 s (just past 0), then at 1.5 s, the first step strictly past 0.25 + 1.
    EXPECT_FLOAT_EQ(d.GetCurrentValue(), 4.0f);
}

TEST(VersionNumberTest, PartsCompareFromTheMajorOneAndRaisingOneZeroesTheRest) {
    struct Case {
        VersionNumber a, b;
        bool greater, less, equal;
    };
    // The second pair shows that parts compare as numbers, since 10 beats 9 where text order would
    // not. It also shows that an earlier part decides whatever follows it.
    const Case cases[] = {{{1, 2, 3, 4}, {1, 2, 3, 3}, true, false, false},
                          {{1, 10, 0, 0}, {1, 9, 9, 9}, true, false, false},
                          {{2, 0, 0, 0}, {10, 0, 0, 0}, false, true, false},
                          {{3, 1, 4, 1}, {3, 1, 4, 1}, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
        EXPECT_EQ(c.a > c.b, c.greater);
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    VersionNumber v{1, 4, 2, 12};
    EXPECT_EQ(v.ToString(), "1.4.2.12");
    EXPECT_EQ(v.IncreaseMinorNumber(), 5);
    EXPECT_EQ(v.ToString(), "1.5.0.0");
    // The minor raise had zeroed this part, so it goes from 0 to 1, and the major raise below
    // clears it again.
    EXPECT_EQ(v.IncreaseBuildNumber(), 1);
    EXPECT_EQ(v.IncreaseMajorNumber(), 2);
    EXPECT_EQ(v.ToString(), "2.0.0.0");
    EXPECT_EQ(v.GetHashCode(), VersionNumber(2, 0, 0, 0).GetHashCode());
    // Pins the exact hash of four zero parts, so a change to the hash formula fails here.
    EXPECT_EQ(VersionNumber(0, 0, 0, 0).GetHashCode(), 1312634189);
}

TEST(VersionNumberTest, AMissingVersionEqualsOnlyAnotherAndIsNeitherLessNorGreater) {
    Testing::ConsoleCapture console;
    const VersionNumber v{1, 0, 0, 0};
    EXPECT_TRUE(VersionNumber::Equal(nullptr, nullptr));
    EXPECT_FALSE(VersionNumber::Equal(&v, nullptr));
    EXPECT_FALSE(v.Equals(nullptr));
    EXPECT_FALSE(VersionNumber::Greater(&v, nullptr));
    EXPECT_FALSE(VersionNumber::Less(nullptr, &v));
    EXPECT_EQ(console.Count("Trying to Compare version number where one value is null", Engine::ConsoleEntry::Log), 2u);
}

}  // namespace
