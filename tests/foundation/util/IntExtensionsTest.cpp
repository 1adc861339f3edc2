/*
 * Checks a table of id lists against the next id the helper should give, including the cases near
 * the top of the int range.
 */
#include "foundation/util/IntExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Qev::Extensions::IntExtensions;

struct IdCase {
    std::vector<int> ints;
    int expected;
};

TEST(IntExtensionsTest, NextAvailableIdCountsUpFromTheFirstElement) {
    // For 5, 1, 6 the search tries 6, finds it taken and gives 7. An empty list gives 0, and -1
    // means no id was left.
    const IdCase cases[] = {
        {{5, 1, 6}, 7},
        {{}, 0},
        {{3, 4, 5}, 6},
        {{10, 0}, 11},
        {{-3}, -2},
        {{INT_MAX}, -1},
        // The largest int is never handed out.
        {{INT_MAX - 1}, -1},
        {{INT_MAX - 2, INT_MAX - 1}, -1},
        {{INT_MAX - 3, INT_MAX - 1}, INT_MAX - 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ints));
        EXPECT_EQ(IntExtensions::GetNextAvailableID(c.ints), c.expected);
    }
}

}  // namespace
