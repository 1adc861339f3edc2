#pragma once

#include <cstdint>

namespace Vornel::Lab {

// Which way a big change of a core variable went.
enum class TriggerEffectType : std::int32_t { Possitive = 0, Negative = 1 };

}  // namespace Vornel::Lab
