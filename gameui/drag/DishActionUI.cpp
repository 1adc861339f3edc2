/*
 * Adds the dish as a drop target to the base drag. While dragging, the overlap test picks the
 * size; on release the same test decides between the base's return and a forced lock with a shrink
 * whose callback resets the button.
 */
#include "gameui/drag/DishActionUI.h"

#include <glm/glm.hpp>

namespace Vornel::UI {

float DishActionUI::DishRadius() const {
    if (!dishTransform || !dishEdgeTransform) return 0.0f;
    return glm::distance(dishTransform->GetTransform().Position(), dishEdgeTransform->GetTransform().Position());
}

bool DishActionUI::IsOverlappingDish() const {
    if (!dishTransform) return false;
    // Without an edge node the radius is 0, and no distance is below that, so nothing counts as
    // over the dish.
    return glm::distance(GetTransform().Position(), dishTransform->GetTransform().Position()) < DishRadius();
}

bool DishActionUI::IsInteractable() const { return IsUnlocked() && DraggableUI::IsInteractable(); }

void DishActionUI::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Tests the raw flag because IsInteractable also needs beganDrag, which the base call sets.
    // The event follows that call since the controller ignores an action that has not begun.
    if (!interactable) return;
    DraggableUI::OnBeginDrag(eventData);
    onDragBegin.Raise();
}

void DishActionUI::OnDrag(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    const bool overlap = IsOverlappingDish();
    // Rescales only on crossing the rim; doing it on each drag event would keep restarting the
    // easing. With a start scale of 1 and the default factors, the size goes between 2 and 3.
    if (overlap != dishOverlap) {
        Scale(InitialScale * (overlap ? canUseScaleFactor : scaleFactor));
        dishOverlap = overlap;
    }
    onDrag.Raise();
    DraggableUI::OnDrag(eventData);
}

void DishActionUI::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (IsOverlappingDish()) {
        ForceUninteractable(true);
        Scale(glm::vec3(0.0f), [this] { OnDroppedOverDish(); }, 2.0f * scaleSpeed, &droppedLerp);
        onUsed.Raise();
    }
    // After a drop the lock makes the base skip its own return and Scale, which would otherwise
    // stop the shrink and lose its callback.
    DraggableUI::OnEndDrag(eventData);
}

void DishActionUI::OnDroppedOverDish() { ResetButton(); }

void DishActionUI::ResetButton() {
    GetTransform().SetPosition(initialPosition);
    Scale(InitialScale);
    ForceUninteractable(false);
    Interactable(storedInteractable);
    // The last write wins: whatever state was stored, the button ends up matching its unlocked
    // state.
    Interactable(IsUnlocked());
}

void DishActionUI::Refresh() {
    // Written straight to the transform, since Scale does nothing on an inactive node.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    ForceUninteractable(false);
    Interactable(storedInteractable);
    Interactable(IsUnlocked());
}

}  // namespace Vornel::UI
