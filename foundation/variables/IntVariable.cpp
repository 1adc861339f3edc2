/*
 * Stores a whole number and tells listeners about each change. ApplyChange, ++ and -- work out a
 * new number in 64 bits and hand it to the Value setter, which caps it, raises the events and
 * stores it.
 */
#include "foundation/variables/IntVariable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/data/Assets.h"

namespace Qev::Variables {

ENGINE_REGISTER_ASSET(IntVariable);

namespace {
int ToIntRange(std::int64_t wide) {
    return static_cast<int>(std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

IntVariable::IntVariable(int value) { Value(value); }

int IntVariable::Value() const { return value; }

void IntVariable::Value(int newValue) {
    if (hasMaxValue && newValue > maxValue) newValue = maxValue;
    // The difference can be wider than int: going from -2000000000 to 2000000000 reports
    // 2147483647.
    onChange.Raise(ToIntRange(std::int64_t{newValue} - value));
    value = newValue;
    onUpdate.Raise();
}

void IntVariable::ApplyChange(int amount) {
    const int old = value;
    int newValue = ToIntRange(std::int64_t{old} + amount);
    // Capped here as well as in the setter, because applied is worked out from this number: 8 plus
    // 5 under a cap of 10 raises onAdd with 2.
    if (hasMaxValue && newValue > maxValue) newValue = maxValue;
    Value(newValue);
    const std::int64_t applied = std::int64_t{newValue} - old;
    if (applied > 0) onAdd.Raise(static_cast<float>(applied));
}

void IntVariable::ApplyChange(const IntVariable& amount) { ApplyChange(amount.Value()); }

IntVariable& IntVariable::operator++() {
    ApplyChange(1);
    return *this;
}

IntVariable& IntVariable::operator--() {
    Value(ToIntRange(std::int64_t{value} - 1));
    return *this;
}

float IntVariable::operator+(int right) const { return static_cast<float>(std::int64_t{value} + right); }

float IntVariable::operator-(int right) const { return static_cast<float>(std::int64_t{value} - right); }

}  // namespace Qev::Variables
