#pragma once

#include <cstdint>

namespace Vornel::Lab {

// Which core shared variable a background effect follows.
enum class BackgroundTriggerEffectEnum : std::int32_t {
    TE_CELL_HAPPINESS = 0,
    TE_GRANT = 1,
    TE_LAB_PRODUCTIVITY = 2,
    TE_LAB_REPUTATION = 3,
    TE_STAFF_HAPPINESS = 4,
};

}  // namespace Vornel::Lab
