#pragma once

#include "lab/stations/ProducingLabStation.h"

namespace Vornel::Lab::Station {

// The stem-cell station keeps the cells happy: each finished round raises cell happiness, and an
// unmanned station lets it fall. It loops while the farm holds cells and sends its staff to stand
// by when the farm is empty.
class StemCellStation : public ProducingLabStation {
public:
    StemCellStation();
    ~StemCellStation() override = default;

    Staff::StaffMemberActivity StationActivity() override { return Staff::StaffMemberActivity::StemCellStation; }
    void DayUpdate() override;
    void Payout() override;

    float cellHappinessIncreaseOnComplete = 0.1f;
    // A signed change per day.
    float cellHappinessReductionOverDay = -1.0f;
    bool containsCells = false;
};

}  // namespace Vornel::Lab::Station
