/*
 * Keeps a value and a handle size, both 0..1, and shows them by placing the handle's anchors
 * inside its parent. Dragging runs the same mapping backwards and goes through SetValue, so
 * listeners hear of it, while SetValueWithoutNotify changes the bar silently.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
    if (!std::isfinite(value)) return;
    float v = std::clamp(value, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
        v = std::round(v * steps) / steps;
    }
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(v);
}

void Scrollbar::SetSize(float value) {
    if (!std::isfinite(value)) return;
    size_ = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    glm::vec2 lo{0.0f}, hi{1.0f};
    // The handle travels over the length it doesn't cover: value 0.5 and size 0.2 give 0.4..0.6.
    const float start = value_ * (1.0f - size_);
    if (Reversed()) {
        lo[axis] = 1.0f - start - size_;
        hi[axis] = 1.0f - start;
    } else {
        lo[axis] = start;
        hi[axis] = start + size_;
    }
    handle->SetAnchors(lo, hi);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    RectTransform* area = handle ? handle->ParentRectTransform() : nullptr;
    if (!area) return;
    glm::vec2 local;
    if (!area->ScreenPointToLocalPoint(eventData.position, local)) return;
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float remaining = r.Size()[axis] * (1.0f - size_);
    // A handle filling the bar has no travel, and dividing by it would fail.
    if (remaining <= 0.0f) return;
    // Where the handle's low edge would be with its grab point under the finger.
    const float handleLength = r.Size()[axis] * size_;
    // On a bar of 0..100 with size 0.2 and no grab offset, a pointer at 50 gives a low edge of 40,
    // and 40 / 80 is value 0.5.
    const float low = local[axis] - GrabOffset()[axis] - r.Min()[axis] - handleLength * 0.5f;
    float v = low / remaining;
    if (Reversed()) v = 1.0f - v;
    SetValue(v);
}

}  // namespace Engine
