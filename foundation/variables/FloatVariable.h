#pragma once

#include "engine/core/Event.h"
#include "foundation/variables/ScriptableVariable.h"

namespace Qev::Variables {

// The game's shared number: grant, reputation, feed stock, happiness and the rest.
// Setting Value stores it, then raises onChange (new minus old) and onUpdate; it does not cap.
// ApplyChange and ++ honour the cap and raise onAdd for what they really added.
class FloatVariable : public ScriptableVariable<float> {
public:
    using OnChange = Engine::Event<float>::Listener;

    FloatVariable() = default;
    // A detached variable, not an asset: never saved by itself.
    FloatVariable(float value);
    explicit FloatVariable(OnChange onChange);
    FloatVariable(float value, OnChange onChange);

    float Value() const override;
    void Value(float newValue) override;

    void ApplyChange(float amount);
    // Applies a copy of the other's value; the other is left alone.
    void ApplyChange(const FloatVariable& amount);

    // Adds 1 and raises onAdd, unless that would pass the cap: then nothing happens at all.
    FloatVariable& operator++();
    // No floor, no onAdd.
    FloatVariable& operator--();
    // What ApplyChange would leave, without changing anything.
    float operator+(float right) const;
    float operator-(float right) const;

    // Positive amounts that ApplyChange or ++ added; kept when the asset is enabled.
    Engine::Event<float> onAdd;

private:
    Engine::Subscription constructedListener;
};

}  // namespace Qev::Variables
