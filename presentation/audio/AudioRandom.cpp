#include "presentation/audio/AudioRandom.h"

#include <random>

namespace Qev {

std::size_t AudioRandom::Index(std::size_t count) {
    if (count < 2) return 0;
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(generator);
}

}  // namespace Qev
