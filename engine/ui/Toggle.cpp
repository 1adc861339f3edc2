/*
 * Changes the on state and carries it to the graphic, the group and the listeners. Clicks and both
 * public setters go through Set, which may refuse a switch-off on the group's behalf, while
 * SetGroup keeps the group's list in step with group_.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    // An unchanged value raises no event, but the graphic is still brought into line.
    if (isOn_ == value) {
        ShowGraphic();
        return;
    }
    if (ToggleGroup* group = group_.Get(); group && !value && !group->allowSwitchOff && IsActiveAndEnabled()) {
        // The last one on in a group that needs one stays on.
        if (group->ActiveToggles().size() <= 1) return;
    }
    isOn_ = value;
    // isOn_ is already set, so listeners of the toggles switched off here see this one on; their
    // events come before its own.
    if (value)
        if (ToggleGroup* group = group_.Get()) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowGraphic();
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace Engine
