/*
 * Holds a value within a range and shows it through an optional fill and an optional handle.
 * Setters, range changes and drags meet in Set, which limits the value, refreshes the visuals and
 * then raises onValueChanged if the value changed and notification is on.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::ClampValue(float value) const {
    // std::clamp needs ordered bounds, and the range may run backwards.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::Value() const { return ClampValue(value_); }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) return;
    const float v = ClampValue(value);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(v);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Fits the stored value to the new range: a value of 8 becomes 5 when the maximum drops to 5,
    // and listeners are told.
    Set(value_, true);
}
void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    // Holds for backward ranges too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((Value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        const std::size_t components = fill->GetNode().ComponentCount();
        Image* image = fillImage_.Get();
        const bool imageGone = fillImage_.Raw() && (!image || image->IsDestroyed());
        // The image lookup is repeated only when the fill, its node's component count or the
        // cached image's existence changes.
        if (fill != fillSeen_ || components != fillComponents_ || imageGone) {
            fillSeen_ = fill;
            fillComponents_ = components;
            fillImage_ = fill->GetComponent<Image>();
            image = fillImage_.Get();
        }
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            glm::vec2 lo{0.0f}, hi{1.0f};
            // Other fills stretch from one end: 0.3 spans 0..0.3, or 0.7..1 when reversed.
            if (Reversed())
                lo[axis] = 1.0f - n;
            else
                hi[axis] = n;
            fill->SetAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        // Both anchors meet at one point, so the handle's length along the axis comes from its
        // size delta.
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the handle moves in (its parent), else the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->ParentRectTransform();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRectTransform();
    if (!area) area = &RectTransform::Of(GetNode());
    glm::vec2 local;
    if (!area->ScreenPointToLocalPoint(eventData.position, local)) return;
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float length = r.Size()[axis];
    if (length <= 0.0f) return;
    // In an area of 0..200 with no grab offset, a pointer at 50 gives 0.25. Points beyond the ends
    // hold at 0 or 1.
    float n = std::clamp((local[axis] - GrabOffset()[axis] - r.Min()[axis]) / length, 0.0f, 1.0f);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

}  // namespace Engine
