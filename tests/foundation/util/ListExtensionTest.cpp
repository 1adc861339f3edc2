/*
 * Checks a list shuffle for its use of the random generator, its fairness and its repeatability.
 * The shuffle draws from a shared static generator, so each test seeds it first. One test replays
 * the expected draws on a copy, one counts how often each order appears, and one mixes shuffles
 * with other random helpers.
 */
#include "foundation/util/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/variables/RangedFloat.h"
#include "presentation/audio/AudioRandom.h"

namespace {

using Qev::ListExtension;

// The generator as it would be after `draws` picks of a shrinking range, the way a shuffle of
// draws + 1 items makes them.
std::mt19937 AfterDraws(std::mt19937 rng, std::size_t items) {
    // Repeats the same ranges instead of skipping a fixed number of steps, because a distribution
    // may use more than one generator step per draw. Seven items take six draws; none or one takes
    // no draw at all.
    for (std::size_t n = items; n > 1; --n) std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    return rng;
}

TEST(ListExtensionTest, DrawsOneNumberLessThanTheItemsAndKeepsThem) {
    for (std::size_t size : {0u, 1u, 2u, 7u}) {
        SCOPED_TRACE(size);
        std::vector<int> list(size);
        std::iota(list.begin(), list.end(), 0);
        const std::vector<int> original = list;
        ListExtension::rng.seed(99);
        const std::mt19937 expected = AfterDraws(ListExtension::rng, size);

        ListExtension::Shuffle(list);

        // Compares the full generator state, so one draw too many or too few is noticed.
        EXPECT_TRUE(ListExtension::rng == expected);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
        if (size <= 1) {
            EXPECT_EQ(list, original);
        }
    }
}

TEST(ListExtensionTest, EveryOrderOfThreeComesUpAboutEquallyOften) {
    ListExtension::rng.seed(2024);
    std::map<std::vector<char>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<char> list{'a', 'b', 'c'};
        ListExtension::Shuffle(list);
        ++seen[list];
    }
    // Three items have 3! = 6 orders, so 6000 shuffles should give about 1000 of each. The fixed
    // seed makes the counts the same on every run.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150) << std::string(order.begin(), order.end());
}

// One seed repeats a run only when every kind of draw comes from the one source it seeds.
TEST(ListExtensionTest, ShufflesPointsAndPicksAllRepeatFromTheOneSeed) {
    // The list is rebuilt on every call, as each shuffle starts from the order the last one left.
    // A run yields 4 rounds of 8 items and 3 single draws, 44 values in all.
    const auto draws = [] {
        Engine::Random::InitState(31);
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
        std::vector<float> out;
        for (int round = 0; round < 4; ++round) {
            ListExtension::Shuffle(list);
            out.insert(out.end(), list.begin(), list.end());
            out.push_back(Qev::Variables::RangedFloat{0.0f, 100.0f}.RandomPointBetween());
            out.push_back(static_cast<float>(Qev::AudioRandom::Index(1000)));
            out.push_back(Engine::Random::Value());
        }
        return out;
    };
    const std::vector<float> first = draws();
    EXPECT_EQ(draws(), first);
}

}  // namespace
