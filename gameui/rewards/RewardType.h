#pragma once

#include <cstdint>

namespace Vornel::Quests {

// The kinds of reward that fly to the HUD, each to its own counter.
enum class RewardType : std::int32_t {
    Grant = 0,
    Cell = 1,
    Boost = 2,
    Reputation = 3,
};

}  // namespace Vornel::Quests
