#pragma once

#include <cstdint>

namespace Engine {

// The engine's one random generator for game code: uniform picks, seeded from the clock at start so
// runs differ; tests seed it for a repeatable run.
class Random {
public:
    Random() = delete;

    static void InitState(std::uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; the ends may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float Value();
};

}  // namespace Engine
