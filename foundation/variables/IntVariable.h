#pragma once

#include "engine/core/Event.h"
#include "foundation/variables/ScriptableVariable.h"

namespace Qev::Variables {

// A shared whole number (the current save slot is one). Setting Value caps it at maxValue, raises
// onChange with the difference while the variable still holds the old value, stores, then raises
// onUpdate. Sums that would leave the int range stop at its ends.
class IntVariable : public ScriptableVariable<int> {
public:
    IntVariable() = default;
    // A detached variable, not an asset: never saved by itself.
    IntVariable(int value);

    int Value() const override;
    void Value(int newValue) override;

    // onAdd gets the amount that was really added, after the cap, when it is positive.
    void ApplyChange(int amount);
    void ApplyChange(const IntVariable& amount);

    IntVariable& operator++();
    IntVariable& operator--();
    // Plain sums, without the cap.
    float operator+(int right) const;
    float operator-(int right) const;

    // Kept when the asset is enabled.
    Engine::Event<float> onAdd;
};

}  // namespace Qev::Variables
