#pragma once

#include "engine/core/Color.h"
#include "foundation/variables/ColorVariable.h"
#include "foundation/variables/ScriptableReference.h"

namespace Qev::Variables {

// Authored only: no constructor from a colour or a variable.
class ColorReference : public ScriptableReference<Engine::Color, ColorVariable> {
public:
    ColorReference() = default;
};

}  // namespace Qev::Variables
