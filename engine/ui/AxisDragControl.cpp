/*
 * Turns left-button presses and drags into UpdateDrag calls, where the derived control can take
 * off the grab offset stored by the last press.
 */
#include "engine/ui/AxisDragControl.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

int AxisDragControl::Axis() const {
    return (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
}

bool AxisDragControl::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void AxisDragControl::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Cleared first, so a press beside the handle doesn't reuse the offset of an earlier grab.
    grabOffset_ = {0.0f, 0.0f};
    if (RectTransform* handle = handleRect.Get(); handle && handle->ContainsScreenPoint(eventData.position)) {
        glm::vec2 local;
        if (handle->ScreenPointToLocalPoint(eventData.position, local)) grabOffset_ = local - handle->GetRect().Center();
        // A press on the handle leaves UpdateDrag to OnDrag; a failed conversion keeps the offset
        // zero.
        return;
    }
    UpdateDrag(eventData);
}

void AxisDragControl::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

}  // namespace Engine
