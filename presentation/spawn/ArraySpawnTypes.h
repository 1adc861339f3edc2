/*
 * How a spawner picks the next entry from its template list.
 */
#pragma once

#include <cstdint>

namespace Qev {

enum class ArraySpawnTypes : std::int32_t { InOrder = 0, Random = 1 };

}  // namespace Qev
