/*
 * Fills the freezer menu's rows afresh each time the menu opens. OnCreated hooks the pop-up's open
 * action, which runs FreezerOpen and, through it, UpdateFreezerEntries. That reads the shared
 * freezer and writes to whichever of a row's widgets are set.
 */
#include "lab/freezer/ui/FreezerUI.h"

#include "foundation/util/StringExtension.h"
#include "lab/freezer/Freezer.h"

namespace Vornel::Lab {

void FreezerUI::OnCreated() {
    popupMenu = GetComponent<UI::PopUpMenuEditorController>();
    if (popupMenu) Keep(popupMenu->onUIOpen.Add([this] { FreezerOpen(); }));
}

void FreezerUI::FreezerOpen() { UpdateFreezerEntries(); }

void FreezerUI::UpdateFreezerEntries() {
    if (!Shared::Freezer::Exist()) return;
    const Shared::Freezer& freezer = *Shared::Freezer::instance;
    for (FreezerEntry& entry : freezerEntries) {
        const Farm::BaseCellData* type = entry.cellType.Get();
        // A row without a cell type counts as undiscovered, so the branch below can use type
        // without checking it again.
        const bool discovered = type != nullptr && freezer.HasDiscoveredCellType(type);
        if (discovered) {
            if (entry.cellImage) entry.cellImage->sprite = type->CellSprite();
            if (entry.cellNameText) entry.cellNameText->SetText(Qev::Extensions::StringExtension::ToUpper(type->DisplayName()));
            if (entry.cellCountText) {
                // Each opening counts up from nothing.
                entry.cellCountText->SetNumber(0.0f, true);
                entry.cellCountText->SetNumber(static_cast<float>(freezer.GetNumberOfCells(type)));
            }
        } else {
            // Without a mystery type the row keeps the picture it had, while its name and count
            // are still reset.
            if (entry.cellImage && mysteryCellType) entry.cellImage->sprite = mysteryCellType->CellSprite();
            if (entry.cellNameText) entry.cellNameText->SetText("???");
            if (entry.cellCountText) entry.cellCountText->SetNumber(0.0f, true);
        }
    }
}

}  // namespace Vornel::Lab
