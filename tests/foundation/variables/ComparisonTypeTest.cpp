/*
 * A truth table runs each comparison with a left value below, equal to and above 2, so swapped
 * operands or a wrong boundary change at least one result.
 */
#include "foundation/variables/ComparisonType.h"

#include <gtest/gtest.h>

namespace {

using Qev::Variables::ComparisonType;
using Comparison = ComparisonType::Comparison;

TEST(ComparisonTypeTest, EachComparisonOnFloats) {
    struct Case {
        Comparison comparison;
        bool less, equal, greater;  // results for 1 vs 2, 2 vs 2, 3 vs 2
    };
    for (const Case c : {Case{Comparison::Equal, false, true, false}, Case{Comparison::NotEqual, true, false, true},
                         Case{Comparison::LessThan, true, false, false},
                         Case{Comparison::LessThanOrEqual, true, true, false},
                         Case{Comparison::GreaterThan, false, false, true},
                         Case{Comparison::GreaterThanOrEqual, false, true, true}}) {
        // Puts the enum's number into failure messages, as all rows share the same assertions.
        SCOPED_TRACE(static_cast<int>(c.comparison));
        EXPECT_EQ(ComparisonType::Compare(c.comparison, 1.0f, 2.0f), c.less);
        EXPECT_EQ(ComparisonType::Compare(c.comparison, 2.0f, 2.0f), c.equal);
        EXPECT_EQ(ComparisonType::Compare(c.comparison, 3.0f, 2.0f), c.greater);
    }
}

TEST(ComparisonTypeTest, ValueOutsideTheEnumIsFalse) {
    // The operands are picked to expose a fallback: 2 against 2 would satisfy Equal, and 1 against
    // 2 would satisfy NotEqual or LessThan.
    EXPECT_FALSE(ComparisonType::Compare(static_cast<Comparison>(6), 2.0f, 2.0f));
    EXPECT_FALSE(ComparisonType::Compare(static_cast<Comparison>(-1), 1.0f, 2.0f));
}

}  // namespace
