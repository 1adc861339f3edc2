#pragma once

#include <cstddef>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/AxisDragControl.h"

namespace Engine {

class Image;
class RectTransform;

// A value between minValue and maxValue, shown by a fill and a handle and set by pressing or
// dragging along the slider. The fill rect's anchors follow the value (or its fill amount, when it
// carries a Filled image); the handle's anchors sit at the value.
class Slider : public AxisDragControl {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float Value() const;
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 between min and max.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnEnabled() override;

private:
    void UpdateDrag(const PointerEventData& eventData) override;
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // The fill's image, looked up again only when the fill or its components change: a bar moves
    // every frame.
    const RectTransform* fillSeen_ = nullptr;
    std::size_t fillComponents_ = 0;
    Ref<Image> fillImage_;
};

}  // namespace Engine
