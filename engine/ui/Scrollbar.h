#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/AxisDragControl.h"

namespace Engine {

class RectTransform;

// A bar whose handle covers `size` of its length at `value` (0..1); dragging the handle, or pressing
// the bar, moves it. Scroll views drive and follow theirs.
class Scrollbar : public AxisDragControl {
public:
    Event<float> onValueChanged;
    // Above 1: the value snaps to this many evenly spaced steps.
    int numberOfSteps = 0;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float value);

    void OnEnabled() override;

private:
    void UpdateDrag(const PointerEventData& eventData) override;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace Engine
