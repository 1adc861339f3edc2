#pragma once

#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/ScriptableReference.h"

namespace Qev::Variables {

class FloatReference : public ScriptableReference<float, FloatVariable> {
public:
    using ScriptableReference::ScriptableReference;

    // On a variable this goes through its setter: no cap, no onAdd.
    void ApplyChange(float amount);
    void ApplyChange(const FloatVariable& amount);

    explicit operator float() const { return Value(); }
};

}  // namespace Qev::Variables
