#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

namespace Qev {

class ListExtension {
    static std::uint32_t ClockSeed() {
        return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }

public:
    ListExtension() = delete;

    // Every shuffle of the game draws from this one generator. Seeded from the clock, so runs
    // differ; tests reseed it.
    static inline std::mt19937 rng{ClockSeed()};

    // Fisher-Yates from the end, in place. A list of n items draws n - 1 numbers.
    template <class List>
    static void Shuffle(List& list) {
        auto n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<decltype(n)> pick(0, n - 1);
            const auto k = pick(rng);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};

}  // namespace Qev
