/*
 * Numbers the headset kinds explicitly, so reordering the names changes no value.
 */
#pragma once

#include <cstdint>

namespace Qev {

enum class HMDType : std::int32_t { HTCVive = 0, Rift = 1, MR = 2, PSVR = 3, DayDream = 4, Unknown = 5 };

}  // namespace Qev
