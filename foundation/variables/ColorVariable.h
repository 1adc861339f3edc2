#pragma once

#include "engine/core/Color.h"
#include "foundation/variables/ScriptableVariable.h"

namespace Qev::Variables {

// A shared colour, saved as a record with keys r, g, b, a.
class ColorVariable : public ScriptableVariable<Engine::Color> {
public:
    ColorVariable() = default;
};

}  // namespace Qev::Variables
