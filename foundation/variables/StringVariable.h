/*
 * A text variable that inherits its storage, events and saving, and adds an explicit conversion to
 * std::string.
 */
#pragma once

#include <string>

#include "foundation/variables/ScriptableVariable.h"

namespace Qev::Variables {

// A shared text.
class StringVariable : public ScriptableVariable<std::string> {
public:
    StringVariable() = default;

    explicit operator std::string() const { return Value(); }
};

}  // namespace Qev::Variables
