/*
 * Draws a uniform index; the early return keeps count - 1 from wrapping at zero.
 */
#include "presentation/audio/AudioRandom.h"

#include <random>

#include "engine/core/Random.h"

namespace Qev {

std::size_t AudioRandom::Index(std::size_t count) {
    if (count < 2) return 0;
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(Engine::Random::Source());
}

}  // namespace Qev
