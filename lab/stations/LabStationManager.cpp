#include "lab/stations/LabStationManager.h"

namespace Vornel::Lab::Station {

BaseLabStation* LabStationManager::GetLabStation(Staff::StaffMember* staffMember) const {
    (void)staffMember;
    return nullptr;
}

void LabStationManager::LockAllStations() {}

void LabStationManager::UnlockAllStations() {}

}  // namespace Vornel::Lab::Station
