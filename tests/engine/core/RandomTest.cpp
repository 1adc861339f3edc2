/*
 * Checks the limits and the repeatability of the engine's random picks, seeding first wherever a
 * test draws many values.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Random;

TEST(Random, IntegerPicksStayBelowTheEndAndReachEveryValue) {
    Random::InitState(7);
    std::vector<int> seen(5, 0);
    // With five values, 500 draws give about 100 each, so a count of zero points to a value that
    // can't be reached.
    for (int i = 0; i < 500; ++i) {
        const int v = Random::Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++seen[static_cast<std::size_t>(v)];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST(Random, AnEmptyRangeGivesItsStart) {
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(3, 1), 3);
}

TEST(Random, TheSameSeedGivesTheSameRun) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST(Random, FloatPicksStayWithinBothEnds) {
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        // The ends are given in reverse on purpose: the result must still lie between -1 and 2.
        const float v = Random::Range(2.0f, -1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 2.0f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

}  // namespace
