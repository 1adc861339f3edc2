/*
 * Draws every number from a single Mersenne Twister whose state moves on with each draw, so after
 * a seed the order of calls decides the results. The float range scales Value and so shares that
 * stream.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>
#include <utility>

namespace Engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

std::mt19937& Random::Source() { return Generator(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) picks 0, 1 or 2. An
    // empty range returned above uses no draw.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // Whole steps over a closed range, so both 0 and 1 can come up.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, steps);
    return static_cast<float>(pick(Generator())) / static_cast<float>(steps);
}

}  // namespace Engine
