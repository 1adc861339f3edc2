#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one random source of the game: every draw (offers, looks, rolls, shuffles, sound picks) comes
// from it, so a run seeded once repeats exactly. Seeded from the clock at start, so unseeded runs
// differ; `--seed` and tests seed it.
class Random {
public:
    Random() = delete;

    static void InitState(std::uint32_t seed);
    // The generator itself, for code that draws through a standard distribution.
    static std::mt19937& Source();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; the ends may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float Value();
};

}  // namespace Engine
