/*
 * Left clicks and calls from code share Press's active and interactable check before onClick is
 * raised.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

}  // namespace Engine
