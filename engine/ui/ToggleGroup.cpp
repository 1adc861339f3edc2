/*
 * Holds references to the registered toggles and switches the others off when one comes on. Toggle
 * calls the private methods, and this class writes isOn_ directly in return.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Register(Toggle& toggle) {
    for (auto& t : toggles_)
        if (t.Get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also drops references to toggles that no longer exist.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a listener may register or unregister toggles and so change toggles_
    // during the loop.
    for (auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = ref.Get();
        if (!t || t == &toggle || !t->IsOn()) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    for (auto& ref : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = ref.Get(); t && t->IsOn()) {
            // Written directly because Toggle::Set would refuse to switch off the last active one
            // when allowSwitchOff is false.
            t->isOn_ = false;
            t->ShowGraphic();
            t->onValueChanged.Raise(false);
        }
}

}  // namespace Engine
