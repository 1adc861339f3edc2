#include "foundation/variables/FloatVariable.h"

#include <utility>

#include "engine/data/Assets.h"

namespace Qev::Variables {

ENGINE_REGISTER_ASSET(FloatVariable);

FloatVariable::FloatVariable(float value) { this->value = value; }

FloatVariable::FloatVariable(OnChange onChange) {
    if (onChange) constructedListener = this->onChange.Add(std::move(onChange));
}

FloatVariable::FloatVariable(float value, OnChange onChange) {
    Value(value);
    if (onChange) constructedListener = this->onChange.Add(std::move(onChange));
}

float FloatVariable::Value() const { return value; }

void FloatVariable::Value(float newValue) {
    const float old = value;
    value = newValue;
    onChange.Raise(newValue - old);
    onUpdate.Raise();
}

void FloatVariable::ApplyChange(float amount) {
    float newValue = value + amount;
    if (hasMaxValue && newValue > maxValue) {
        // Can be negative when the value already stood above the cap: that brings it down.
        amount = maxValue - value;
        // The cap itself, not value + (cap - value), which rounding may leave a hair above it.
        newValue = maxValue;
    }
    Value(newValue);
    if (amount > 0) onAdd.Raise(amount);
}

void FloatVariable::ApplyChange(const FloatVariable& amount) { ApplyChange(amount.Value()); }

FloatVariable& FloatVariable::operator++() {
    if (hasMaxValue && value + 1.0f > maxValue) return *this;
    Value(value + 1.0f);
    onAdd.Raise(1.0f);
    return *this;
}

FloatVariable& FloatVariable::operator--() {
    Value(value - 1.0f);
    return *this;
}

float FloatVariable::operator+(float right) const {
    if (hasMaxValue && value + right > maxValue) return maxValue;
    return value + right;
}

float FloatVariable::operator-(float right) const { return value - right; }

}  // namespace Qev::Variables
