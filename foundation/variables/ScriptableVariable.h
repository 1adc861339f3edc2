#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "foundation/saveload/SaveableDataAsset.h"

namespace Qev::Variables {

// What a fresh variable holds. Colours start transparent black, not the engine's white.
template <class T>
T ZeroValue() {
    if constexpr (std::is_same_v<T, Engine::Color>) {
        return Engine::Color::Clear();
    } else {
        return T{};
    }
}

// A shared value authored as a data asset and saved in its own file. Setting Value raises onUpdate;
// the number kinds raise onChange with the difference first. On enable the default is copied in,
// the change lists are emptied and the saved value is read over it, so a save wins over the default.
template <class T>
class ScriptableVariable : public SaveLoad::SaveableDataAsset {
public:
    ScriptableVariable() = default;
    ~ScriptableVariable() override = default;

    virtual T Value() const { return value; }
    virtual void Value(T newValue) {
        value = std::move(newValue);
        onUpdate.Raise();
    }
    virtual void SetValue(T newValue) { Value(std::move(newValue)); }
    virtual void SetValue(const ScriptableVariable<T>& other) { Value(other.Value()); }
    // No cap, no event.
    virtual void ForceSetValue(T newValue) { value = std::move(newValue); }

    void OnEnabled() override {
        if (hasDefaultValue) Value(DefaultValue);
        // Listeners of a previous scene must not hear this one; onAdd is the kinds' own and stays.
        onChange.Clear();
        onUpdate.Clear();
        SaveLoad::SaveableDataAsset::OnEnabled();
    }

    void VisitFields(Engine::FieldVisitor& v) override {
        SaveLoad::SaveableDataAsset::VisitFields(v);
        v("DeveloperDescription", DeveloperDescription);
        v("hasMaxValue", hasMaxValue);
        v("maxValue", maxValue);
        v("hasDefaultValue", hasDefaultValue);
        v("DefaultValue", DefaultValue);
        v("value", value);
    }

    std::string DeveloperDescription{};
    bool hasMaxValue = false;
    T maxValue = ZeroValue<T>();
    bool hasDefaultValue = false;
    T DefaultValue = ZeroValue<T>();
    T value = ZeroValue<T>();

    // The difference new minus old; raised by the float and int kinds only.
    Engine::Event<T> onChange;
    Engine::Event<> onUpdate;
};

}  // namespace Qev::Variables
