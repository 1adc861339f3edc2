#pragma once

#include <cstddef>

namespace Qev {

// The draw behind every random clip choice, each index equally likely.
class AudioRandom {
public:
    AudioRandom() = delete;

    // 0..count-1; 0 for an empty count.
    static std::size_t Index(std::size_t count);
};

}  // namespace Qev
