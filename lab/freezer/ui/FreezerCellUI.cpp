/*
 * Redraws one tile from the freezer's count for its type, once at the start and then on each
 * change event of the type or the freezer.
 */
#include "lab/freezer/ui/FreezerCellUI.h"

#include <string>

#include "lab/freezer/Freezer.h"

namespace Vornel::Lab {

void FreezerCellUI::OnStarted() {
    // Kept subscriptions: they go with the tile.
    if (cell) Keep(cell->OnVariableChange().Add([this] { UpdateUI(); }));
    if (Shared::Freezer::Exist()) Keep(Shared::Freezer::instance->OnVariableChange().Add([this] { UpdateUI(); }));
    UpdateUI();
}

void FreezerCellUI::UpdateUI() {
    if (!Shared::Freezer::Exist() || !cell) return;
    const int count = Shared::Freezer::instance->GetNumberOfCells(cell.Get());
    // -1 stands for a type without an entry; 0 is a known type with none left and shows the
    // unlocked face.
    const bool known = count != -1;
    if (known) {
        if (cellNameText) cellNameText->SetText(cell->DisplayName());
        if (cellCountText) cellCountText->SetText(std::to_string(count));
        if (cellImage) cellImage->sprite = cell->CellSprite();
    }
    if (cellUnlockedContainer) cellUnlockedContainer->SetActive(known);
    if (cellLockedContainer) cellLockedContainer->SetActive(!known);
}

}  // namespace Vornel::Lab
