/*
 * Adds whole amounts to the constant or the variable in use, stopping at the ends of int instead
 * of overflowing.
 */
#include "foundation/variables/IntReference.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Qev::Variables {

namespace {
int SaturatingAdd(int a, int b) {
    // Summed in 64 bits, where two ints cannot overflow: 2147483647 + 1 is clamped back to
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

void IntReference::ApplyChange(int amount) {
    if (UseConstant) {
        ConstantValue = SaturatingAdd(ConstantValue, amount);
    } else if (IntVariable* variable = LiveVariable()) {
        variable->Value(SaturatingAdd(variable->Value(), amount));
    }
}

void IntReference::ApplyChange(const IntVariable& amount) { ApplyChange(amount.Value()); }

}  // namespace Qev::Variables
