#pragma once

#include <cstdint>

namespace Vornel::Story {

// The side of a speech bubble, and so of the speaker.
enum class CharcterTalking : std::int32_t {
    Right = 0,
    Left = 1,
};

}  // namespace Vornel::Story
