#pragma once

#include "foundation/variables/IntVariable.h"
#include "foundation/variables/ScriptableReference.h"

namespace Qev::Variables {

class IntReference : public ScriptableReference<int, IntVariable> {
public:
    using ScriptableReference::ScriptableReference;

    // On a variable this goes through its setter, so its cap applies; no onAdd.
    void ApplyChange(int amount);
    void ApplyChange(const IntVariable& amount);

    explicit operator int() const { return Value(); }
};

}  // namespace Qev::Variables
