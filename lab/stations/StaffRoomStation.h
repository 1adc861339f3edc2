#pragma once

#include "lab/stations/BaseLabStation.h"

namespace Vornel::Lab::Station {

// Where members rest: no task, no completion; every tick, also at night, each member in the room
// gains staffEnergyModifier x d energy under a bubble that shows it. Reaching full energy counts as
// the room's completion, and so does each member still in the room when a day starts.
class StaffRoomStation : public BaseLabStation {
public:
    StaffRoomStation();
    ~StaffRoomStation() override = default;

    Staff::StaffMemberActivity StationActivity() override { return Staff::StaffMemberActivity::StaffRoom; }
    void DayUpdate() override;
    void StartOfDay();

protected:
    void Init() override;
};

}  // namespace Vornel::Lab::Station
