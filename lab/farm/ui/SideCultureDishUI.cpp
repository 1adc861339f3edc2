/*
 * Shows one dish in a slot and hands clicks to the swap manager. Init binds the dish, the farm and
 * the button and must succeed before the slot is of use; UpdateUI then redraws the fill and
 * re-evaluates the warning from the dish's current numbers.
 */
#include "lab/farm/ui/SideCultureDishUI.h"

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/CultureDishSwapManager.h"

namespace Vornel::Farm {

namespace {
// An unassigned threshold counts as 0, so any dead cell then passes the dead-cell check.
float ValueOf(const Engine::Ref<Qev::Variables::FloatVariable>& v) { return v ? v->Value() : 0.0f; }
}  // namespace

bool SideCultureDishUI::Init(CultureDish* startingDish, FarmManager* farm) {
    selectButton = GetComponent<Engine::Button>();
    if (startingDish == nullptr || farm == nullptr) {
        Qev::ConsoleLog::Print("Tried to Init a Side Dish without giving it a culture dish");
        return false;
    }
    cultureDish = startingDish;
    farmManager = farm;
    if (selectButton) click_ = selectButton->onClick.Add([this] { RequestDisplayDish(); });
    GetNode().SetActive(true);
    UpdateUI();
    return true;
}

void SideCultureDishUI::UpdateUI() {
    const CultureDish* dish = cultureDish.Get();
    if (dish == nullptr) return;
    const BaseCellData* type = dish->CurrentCellType();
    // A dish without a cell type has no colour of its own, so white is passed.
    const Engine::Color colour = type != nullptr ? type->BaseColorOfCell() : Engine::Color::White();
    if (fillingCellUI) fillingCellUI->UpdateCell(dish->FilledPercentage(), dish->PercentageOfAliveCells(), colour, true);
    CheckForWarning();
}

bool SideCultureDishUI::NeedsWarning() const {
    const CultureDish* dish = cultureDish.Get();
    if (dish == nullptr || dish->CurrentCellType() == nullptr || !dish->HasBeenUnlocked()) return false;
    const int total = dish->TotalNumberOfCells();
    // Guards the division for the dead share below.
    if (total < 1) return false;
    const float deadShare = static_cast<float>(dish->DeadCells()) / static_cast<float>(total);
    const int capacity = cultureDishUpgrade ? cultureDishUpgrade->MaxNumberOfCells() : 0;
    const float fill = capacity != 0 ? static_cast<float>(total) / static_cast<float>(capacity) : 0.0f;
    // One breach is enough. With 30 dead of 120 cells and room for 200, the dead share is 0.25 and
    // the fill 0.6; a dead-cell threshold of 0.2 already warns. Values equal to a threshold do
    // not.
    return ValueOf(deadCellPercentBeforeWarning) < deadShare || ValueOf(dishCapacityBeforeWarning) < fill ||
           ValueOf(feedLeftBeforeWarning) > dish->FeedPercent();
}

void SideCultureDishUI::CheckForWarning() { DisplayWarning(NeedsWarning()); }

void SideCultureDishUI::DisplayWarning(bool isEnabled) {
    if (warningImage) warningImage->SetEnabled(isEnabled);
}

void SideCultureDishUI::RequestDisplayDish() {
    if (!CultureDishSwapManager::Exist()) return;
    // The callback runs after the flight, when this slot may be gone, so it holds a reference it
    // can test instead of using this.
    Engine::Ref<SideCultureDishUI> self(this);
    CultureDishSwapManager::instance->SwapDish(this, [self] {
        SideCultureDishUI* view = self.Get();
        if (view == nullptr || !view->farmManager) return;
        // The slot takes whichever dish the farm hands back in exchange for its own.
        view->cultureDish = view->farmManager->DisplayCultureDish(view->cultureDish.Get());
    });
}

}  // namespace Vornel::Farm
