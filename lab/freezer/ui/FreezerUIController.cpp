/*
 * Keeps a list of cell counts in step with the freezer. OnStarted takes the shared freezer, adds a
 * listener to the action and draws once, so the list is right before any cells are added. From
 * then on the action runs RefreshUI until OnDestroyed removes the listener.
 */
#include "lab/freezer/ui/FreezerUIController.h"

namespace Vornel::UI {

// Built anew for Add and for Remove. Lambdas can't be compared, so the owner and the name must
// stay the same in both.
GeneratedAction::PlainListener FreezerUIController::Listener() {
    return GeneratedAction::PlainListener(this, "RefreshUI", [this] { RefreshUI(); });
}

void FreezerUIController::OnStarted() {
    freezer = Shared::Freezer::instance.Get();
    if (cellsAddedToFreezer) cellsAddedToFreezer->Add(Listener());
    RefreshUI();
}

void FreezerUIController::OnDestroyed() {
    // Already gone when the return to the main menu cleared every action's listeners.
    if (cellsAddedToFreezer) cellsAddedToFreezer->Remove(Listener());
}

void FreezerUIController::RefreshUI() {
    const Shared::Freezer::FreezerCells contents =
        freezer ? freezer->GetFreezerCells() : Shared::Freezer::FreezerCells{};
    for (FreezerCellEntry& entry : cellEntries) {
        const bool stored = entry.cellType && contents.ContainsKey(entry.cellType);
        if (stored) {
            if (entry.cellTypeImage) entry.cellTypeImage->sprite = entry.cellType->CellSprite();
            // A stored type was found in the freezer's own contents, so freezer isn't null here.
            if (entry.text) entry.text->SetNumber(static_cast<float>(freezer->GetNumberOfCells(entry.cellType.Get())));
        } else {
            if (entry.cellTypeImage && unknownCellType) entry.cellTypeImage->sprite = unknownCellType->CellSprite();
            if (entry.text) entry.text->SetNumber(0.0f);
        }
    }
}

}  // namespace Vornel::UI
