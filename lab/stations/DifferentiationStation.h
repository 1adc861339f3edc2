#pragma once

#include "engine/core/Component.h"
#include "lab/farm/BaseCellDataEnum.h"

namespace Vornel::Farm {
class CultureDish;
}
namespace Vornel::Staff {
class StaffMember;
}

namespace Vornel::Lab::Station {

// Turns a dish of stem cells into another cell type: a staff member works at it while the dish
// shows an unknown type, then the outcome is rolled, shown on a badge and confirmed on the result
// screen, where the dish gets its new cells or is emptied.
//
// Nothing is differentiated yet: the station takes no staff and never starts.
class DifferentiationStation : public Engine::Component {
public:
    DifferentiationStation() = default;
    ~DifferentiationStation() override = default;

    bool IsDifferentiating() const { return false; }
    // Starts turning the dish into cellToDifferentiateTo with the staff member at work.
    void BeginDifferentiation(Farm::BaseCellDataEnum cellToDifferentiateTo, Farm::CultureDish* dishToDifferentiate,
                              Staff::StaffMember* staffMember);
};

}  // namespace Vornel::Lab::Station
