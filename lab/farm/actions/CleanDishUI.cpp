#include "lab/farm/actions/CleanDishUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/TellPlayer.h"

namespace Vornel::Farm {

void CleanDishUI::OnCreated() {
    if (auto* button = GetComponent<Engine::Button>()) Keep(button->onClick.Add([this] { CleanDish(); }));
}

void CleanDishUI::CleanDish() {
    CultureDish* dish = farmManager ? farmManager->displayCultureDish.Get() : nullptr;
    if (dish == nullptr) return;
    // The station is working on these cells: emptying the dish under it would lose them.
    if (dish->dishCellType == BaseCellDataEnum::CELL_Unknown) {
        TellPlayer(DIFFERENTIATING);
        return;
    }
    dish->ClearDish();
}

}  // namespace Vornel::Farm
