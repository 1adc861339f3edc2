#pragma once

#include <string>

#include "engine/core/Object.h"
#include "lab/farm/BaseCellData.h"
#include "gameui/drag/DishActionUI.h"
#include "lab/farm/ui/CellSelectUI.h"
#include "staff/ui/StaffSelectUI.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Farm {
class CultureDish;
class FarmManager;
}  // namespace Vornel::Farm
namespace Vornel::Lab::Station {
class DifferentiationStation;
}

// The differentiate action: dropped on a dish of stem cells that is full enough while the station
// is free (the station answers each of these), it closes the dish screen and asks for the cell type to grow, then for who will do the
// work, and starts the differentiation at the station. Closing a picker without a pick starts
// nothing and the dish keeps its cells.
class DifferentateDishUI : public Vornel::UI::DishActionUI {
public:
    static inline const std::string PERCENTAGE_TAG = "<PERCENTAGE>";

    DifferentateDishUI() = default;
    ~DifferentateDishUI() override = default;

    void OnDroppedOverDish() override;
    void DifferentateDish();
    bool CanDifferentiate();
    void CellSelected();
    void StaffSelected();

    // notEnoughCellsString with the station's fill requirement, as a whole percentage.
    std::string NotEnoughCellsText() const;

    Engine::Ref<Vornel::Lab::Station::DifferentiationStation> differentiationStation{};
    Engine::Ref<Vornel::Farm::FarmManager> farmManager{};
    Engine::Ref<Vornel::UI::CellSelectUI> cellSelectUI{};
    Engine::Ref<Vornel::UI::StaffSelectUI> staffSelectUI{};
    Engine::Ref<Vornel::Farm::BaseCellData> selectedCellType{};
    Engine::Ref<Vornel::Staff::StaffMember> selectedStaffMember{};
    std::string incorrectCellTypeString = "Differentiation can only be performed on stem cells.";
    std::string notEnoughCellsString =
        "Your dish must be at least <PERCENTAGE>% filled with alive cells to perform differentiation.";
    std::string alreadyDifferentiatingString = "There is already cell differentiation in progress.";
    // A station whose tuning it refuses would take the dish through both pickers and then start
    // nothing: the player is told at the drop instead.
    std::string stationUnavailableString = "The differentiation station can't take a dish at the moment.";

private:
    Vornel::Farm::CultureDish* Dish() const;
};
