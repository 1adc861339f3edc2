/*
 * Turns a drop on the dish into a differentiation through a chain of callbacks. The checks come
 * first, then the cell picker, then the staff picker, and each answer leads to the next step. The
 * picks are kept in members between steps, while the displayed dish is looked up afresh whenever
 * it is needed.
 */
#include "lab/farm/actions/DifferentateDishUI.h"

#include <cmath>

#include "foundation/log/ConsoleLog.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/TellPlayer.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/LabStationManager.h"

using Vornel::Farm::CultureDish;

CultureDish* DifferentateDishUI::Dish() const { return farmManager ? farmManager->displayCultureDish.Get() : nullptr; }

void DifferentateDishUI::OnDroppedOverDish() {
    DishActionUI::OnDroppedOverDish();
    DifferentateDish();
}

std::string DifferentateDishUI::NotEnoughCellsText() const {
    std::string text = notEnoughCellsString;
    // Rounds to a whole number, so a requirement of 79.6 is shown as 80. Only the first tag is
    // replaced, and a text without the tag comes back unchanged.
    const std::string percent = std::to_string(static_cast<long long>(std::nearbyint(differentiationStation ? differentiationStation->CultureDishFillRequirementPercentage() : 0.0f)));
    if (const auto at = text.find(PERCENTAGE_TAG); at != std::string::npos) text.replace(at, PERCENTAGE_TAG.size(), percent);
    return text;
}

// The first check that fails ends the test, so one drop gives at most one message; a missing dish
// or station goes to the log instead. The station found here is stored, and StaffSelected relies
// on it later.
bool DifferentateDishUI::CanDifferentiate() {
    // The stations come into the lab after the dish screen: the station is found when first needed.
    if (!differentiationStation && Vornel::Lab::Station::LabStationManager::Exist())
        differentiationStation = Vornel::Lab::Station::LabStationManager::instance->DifferentiationStation();
    const CultureDish* dish = Dish();
    if (dish == nullptr || !differentiationStation) {
        Qev::ConsoleLog::PrintError("Differentiate] needs the displayed dish and the differentiation station");
        return false;
    }
    if (!differentiationStation->IsCorrectCellType(dish)) {
        Vornel::Farm::TellPlayer(incorrectCellTypeString);
        return false;
    }
    if (!differentiationStation->DoesDishMeetCapacityReqirement(dish)) {
        Vornel::Farm::TellPlayer(NotEnoughCellsText());
        return false;
    }
    if (differentiationStation->IsDifferentiating()) {
        Vornel::Farm::TellPlayer(alreadyDifferentiatingString);
        return false;
    }
    // The station reported its refused tuning when it started.
    if (!differentiationStation->HasValidTuning()) {
        Vornel::Farm::TellPlayer(stationUnavailableString);
        return false;
    }
    return true;
}

void DifferentateDishUI::DifferentateDish() {
    if (!CanDifferentiate()) return;
    if (!cellSelectUI) {
        Qev::ConsoleLog::PrintError("Differentiate] has no cell picker to ask with");
        return;
    }
    // The picks may come back after this call has returned, so the callbacks hold a reference and
    // test it before use instead of capturing this.
    Engine::Ref<DifferentateDishUI> self(this);
    auto pickCell = [self] {
        if (DifferentateDishUI* action = self.Get(); action && action->cellSelectUI)
            action->cellSelectUI->PickCell([self] {
                if (self) self->CellSelected();
            });
    };
    // The picker is handed over as a callback to the closing of the screen; with no swap manager
    // there is nothing to close and it opens directly.
    if (Vornel::Farm::CultureDishSwapManager::Exist())
        Vornel::Farm::CultureDishSwapManager::instance->CloseCultureUI(true, pickCell);
    else
        pickCell();
}

// With no type picked the staff question still follows, and StaffSelected then starts nothing.
void DifferentateDishUI::CellSelected() {
    selectedCellType = cellSelectUI ? cellSelectUI->SelectedCellType() : nullptr;
    Qev::ConsoleLog::Print("Selected cell type " + (selectedCellType ? selectedCellType->GetName() : std::string("none")));
    if (!staffSelectUI) {
        Qev::ConsoleLog::PrintError("Differentiate] has no staff picker to ask with");
        return;
    }
    Engine::Ref<DifferentateDishUI> self(this);
    staffSelectUI->PickStaff([self] {
        if (self) self->StaffSelected();
    });
}

void DifferentateDishUI::StaffSelected() {
    selectedStaffMember = staffSelectUI ? staffSelectUI->SelectedStaffMember() : nullptr;
    // The staff member may be null and is passed on as it is.
    if (differentiationStation && selectedCellType)
        differentiationStation->BeginDifferentiation(selectedCellType->attachedEnum, Dish(), selectedStaffMember.Get());
    if (farmManager) farmManager->UpdateDishInfo();
}
