/*
 * Opens the picker on a grid of cell types and runs the caller's action once one is chosen.
 * PickCell refills the cards with current counts, rewires their buttons and stores the action; a
 * click leads to CellPicked. The action takes no argument, so it has to read the choice from
 * selectedCellType.
 */
#include "lab/farm/ui/CellSelectUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/util/StringExtension.h"
#include "lab/freezer/Freezer.h"

namespace Vornel::UI {

namespace {

}  // namespace

int CellSelectUI::CountOf(const Farm::BaseCellData* cellType) {
    if (!Shared::Freezer::Exist()) return 0;
    // A negative count is shown as 0, the same as having no freezer.
    return std::max(0, Shared::Freezer::instance->GetNumberOfCells(cellType));
}

void CellSelectUI::PickCell(Callback action) {
    OpenMenu();
    // Drops the previous opening's clicks, so one press does not pick twice.
    entryClicks_.Clear();
    const std::size_t entries = cellSelections.size();
    for (std::size_t i = 0; i < cellTypes.size() && i < entries; ++i) {
        CellTypeUI* entry = cellSelections[i].Get();
        Farm::BaseCellData* type = cellTypes[i].Get();
        if (entry == nullptr) continue;
        entry->GetNode().SetActive(true);
        if (type != nullptr) entry->SetInformation(Qev::Extensions::StringExtension::ToUpper(type->DisplayName()), type->CellSprite(), CountOf(type));
        if (Engine::Button* button = entry->CellTypeButton()) {
            button->onClick.Clear();
            Engine::Ref<Farm::BaseCellData> picked(type);
            entryClicks_ += button->onClick.Add([this, picked] { CellPicked(picked.Get()); });
        }
    }
    for (std::size_t i = cellTypes.size(); i < entries; ++i)
        if (CellTypeUI* entry = cellSelections[i].Get()) entry->GetNode().SetActive(false);
    pendingAction_ = std::move(action);
}

void CellSelectUI::CellPicked(Farm::BaseCellData* selectedCell) {
    CloseMenu();
    // Set before the action runs, since that is where the action finds the choice.
    selectedCellType = selectedCell;
    // Copied: the action may open the picker again and set a new one.
    Callback action = pendingAction_;
    if (action) action();
}

}  // namespace Vornel::UI
