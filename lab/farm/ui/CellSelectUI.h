#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/ui/CellTypeUI.h"
#include "gameui/menus/PopUpMenuEditorController.h"

namespace Vornel::UI {

// The cell-type picker: one entry per type, filled in order each time it opens; a pick closes the
// picker first (fading the screen back) and then runs the action it was opened with, which may
// open the next menu and grey the screen again. The last pick and action stay until the next
// opening.
class CellSelectUI : public PopUpMenuEditorController {
public:
    using Callback = std::function<void()>;

    CellSelectUI() = default;
    ~CellSelectUI() override = default;

    Farm::BaseCellData* SelectedCellType() const { return selectedCellType.Get(); }

    void PickCell(Callback action = {});
    void CellPicked(Farm::BaseCellData* selectedCell);
    // What an entry counts for a type: the frozen cells of it, 0 for a type never frozen.
    static int CountOf(const Farm::BaseCellData* cellType);

    std::vector<Engine::Ref<Farm::BaseCellData>> cellTypes{};
    std::vector<Engine::Ref<CellTypeUI>> cellSelections{};
    Engine::Color baseColor = Engine::Color::White();

private:
    Engine::Ref<Farm::BaseCellData> selectedCellType{};
    Callback pendingAction_{};
    Engine::Subscriptions entryClicks_{};
};

}  // namespace Vornel::UI
