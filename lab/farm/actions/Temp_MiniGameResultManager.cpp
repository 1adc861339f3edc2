/*
 * Each action works on the farm's state at the moment it is called and reads its slider then, so
 * nothing is kept between calls.
 */
#include "lab/farm/actions/Temp_MiniGameResultManager.h"

#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/TellPlayer.h"

namespace Vornel::Farm {

namespace {
// A missing slider reads as zero.
float ValueOf(const Engine::Ref<Engine::Slider>& slider) { return slider ? slider->Value() : 0.0f; }
}  // namespace

void Temp_MiniGameResultManager::AddFeedToDish() {
    OnDishFed.Raise();
    CultureDish* dish = farm ? farm->displayCultureDish.Get() : nullptr;
    if (dish != nullptr && !dish->SetFeedLevel_Percentage(ValueOf(feedSlider), false)) TellPlayer(NOT_ENOUGH_MEDIUM);
}

void Temp_MiniGameResultManager::RemoveDeadCellsFromCurrentDish() {
    if (farm) farm->RemoveDeadCells(0.0f, 1.0f);
}

void Temp_MiniGameResultManager::TryToSplitCells() {
    if (!farm) return;
    // The target is looked for first, so with no empty dish the player is told so whatever the
    // displayed dish holds.
    CultureDish* to = farm->GetEmptySideDish();
    if (to == nullptr) {
        TellPlayer(NO_EMPTY_DISH);
        return;
    }
    CultureDish* from = farm->displayCultureDish.Get();
    if (from == nullptr) return;
    if (from->dishCellType == BaseCellDataEnum::CELL_Unknown) {
        TellPlayer(UNKNOWN_CELLS);
        return;
    }
    // One slider sets both shares passed to the move.
    from->MoveCells_Percent(to, ValueOf(splitPercent), ValueOf(splitPercent));
}

}  // namespace Vornel::Farm
