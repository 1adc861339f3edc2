#pragma once

#include <random>
#include <utility>

#include "engine/core/Random.h"

namespace Qev {

class ListExtension {
public:
    ListExtension() = delete;

    // The game's one random source, so a seeded run shuffles alike. Shuffles call Source() itself:
    // a static initialiser may shuffle before this reference is bound.
    static inline std::mt19937& rng = Engine::Random::Source();

    // Fisher-Yates from the end, in place. A list of n items draws n - 1 numbers.
    template <class List>
    static void Shuffle(List& list) {
        auto n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<decltype(n)> pick(0, n - 1);
            const auto k = pick(Engine::Random::Source());
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};

}  // namespace Qev
