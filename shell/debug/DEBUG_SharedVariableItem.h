#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/variables/FloatVariable.h"

namespace Vornel::DebugMenu {

// One shared variable of the debug menu: its name and an editable field with its value. A value
// typed in is set when the edit ends (text that is not a number leaves it as it was); either way
// the day clock ticks once, so every view of the lab redraws. The field follows the variable.
class DEBUG_SharedVariableItem : public Engine::Component {
public:
    DEBUG_SharedVariableItem() = default;
    ~DEBUG_SharedVariableItem() override = default;

    void Init(Qev::Variables::FloatVariable* variable, const std::string& name);
    void UpdateUIElement(float newValue);
    void UpdateFloatValue(const std::string& input);

    Engine::Ref<Engine::Text> varName{};
    Engine::Ref<Engine::InputField> inputField{};
    Engine::Ref<Qev::Variables::FloatVariable> floatVar{};
};

}  // namespace Vornel::DebugMenu
