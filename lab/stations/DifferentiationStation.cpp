#include "lab/stations/DifferentiationStation.h"

namespace Vornel::Lab::Station {

void DifferentiationStation::BeginDifferentiation(Farm::BaseCellDataEnum cellToDifferentiateTo,
                                                  Farm::CultureDish* dishToDifferentiate,
                                                  Staff::StaffMember* staffMember) {
    (void)cellToDifferentiateTo;
    (void)dishToDifferentiate;
    (void)staffMember;
}

}  // namespace Vornel::Lab::Station
