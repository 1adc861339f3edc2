/*
 * Listens to the drag events of each listed action and keeps the held one in draggingItem.
 * BeginDrag claims that slot and EndDrag frees it, each then resetting the interactable state of
 * the whole list.
 */
#include "gameui/drag/DishActionController.h"

namespace Vornel::UI {

void DishActionController::OnStarted() {
    for (const auto& ref : dishActions) {
        DishActionUI* action = ref.Get();
        if (action == nullptr) continue;
        Keep(action->onDragBegin.Add([this, ref] { BeginDrag(ref.Get()); }));
        // A drag event can claim the slot too, for a press that came while another action held it.
        Keep(action->onDrag.Add([this, ref] { BeginDrag(ref.Get()); }));
        Keep(action->onEndDrag.Add([this, ref] { EndDrag(ref.Get()); }));
    }
}

void DishActionController::BeginDrag(DishActionUI* dishAction) {
    if (draggingItem || dishAction == nullptr || !dishAction->beganDrag) return;
    draggingItem = dishAction;
    for (const auto& action : dishActions)
        if (action) action->Interactable(action.Get() == dishAction);
}

void DishActionController::EndDrag(DishActionUI* dishAction) {
    // Only the holder may free the slot; a late end from another action changes nothing.
    if (dishAction == nullptr || draggingItem.Get() != dishAction) return;
    draggingItem = nullptr;
    for (const auto& action : dishActions)
        if (action) action->Interactable(action->IsUnlocked());
}

}  // namespace Vornel::UI
