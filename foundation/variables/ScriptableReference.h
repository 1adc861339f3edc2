#pragma once

#include <utility>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/variables/ScriptableVariable.h"

namespace Qev::Variables {

// A component field that is either a constant typed by the designer or a shared variable asset.
// V is the variable kind of T.
template <class T, class V>
class ScriptableReference : public Engine::Serializable {
public:
    ScriptableReference() = default;
    explicit ScriptableReference(T value) : UseConstant(true), ConstantValue(std::move(value)) {}
    explicit ScriptableReference(V* variable) : UseConstant(false), Variable(variable) {}

    // A reference set to use a variable it does not have reads its constant; Set then writes nothing.
    T Value() const {
        if (UseConstant) return ConstantValue;
        if (const V* variable = LiveVariable()) return variable->Value();
        return ConstantValue;
    }

    T Set(T value) {
        if (UseConstant) {
            ConstantValue = value;
        } else if (V* variable = LiveVariable()) {
            variable->Value(value);
        }
        return value;
    }

    // Not an engine step: an owning component may call it to start from the default.
    void OnEnabled() {
        if (!hasDefaultValue) return;
        if (UseConstant) {
            ConstantValue = DefaultValue;
        } else if (V* variable = LiveVariable()) {
            variable->SetValue(DefaultValue);
        }
    }

    void VisitFields(Engine::FieldVisitor& v) override {
        v("UseConstant", UseConstant);
        v("ConstantValue", ConstantValue);
        v("Variable", Variable);
        v("hasDefaultValue", hasDefaultValue);
        v("DefaultValue", DefaultValue);
    }

    bool UseConstant = true;
    T ConstantValue = ZeroValue<T>();
    Engine::Ref<V> Variable{};
    bool hasDefaultValue = false;
    T DefaultValue = ZeroValue<T>();

protected:
    // The variable, or none with an error: a reference without one is a fault of the authored data.
    V* LiveVariable() const {
        V* variable = Variable.Get();
        if (variable == nullptr)
            ConsoleLog::PrintError(
                "A variable reference has no variable set; it reads its constant and ignores writes");
        return variable;
    }
};

}  // namespace Qev::Variables
