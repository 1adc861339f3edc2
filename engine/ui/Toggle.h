#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

class Graphic;

// An on/off switch: a click flips it. Its graphic (the check mark) shows only while on. In a group
// at most one is on; the group may forbid switching the last one off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace Engine
