#pragma once

#include "engine/core/Object.h"
#include "foundation/variables/ScriptableVariable.h"

namespace Qev::Variables {

// A shared flag (unlocked features and the like).
class BoolVariable : public ScriptableVariable<bool> {
public:
    BoolVariable() = default;

    explicit operator bool() const { return Value(); }
    // A missing flag (none or destroyed) reads as false.
    static bool ToBool(const Engine::Ref<BoolVariable>& variable);
};

}  // namespace Qev::Variables
