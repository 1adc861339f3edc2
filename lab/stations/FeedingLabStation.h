#pragma once

#include "foundation/variables/FloatVariable.h"
#include "lab/stations/ProducingLabStation.h"

namespace Vornel::Lab::Station {

// The medium station: each finished batch adds feedForCompletion to the feed stock. It lets its
// staff go after every batch.
class FeedingLabStation : public ProducingLabStation {
public:
    FeedingLabStation();
    ~FeedingLabStation() override = default;

    Staff::StaffMemberActivity StationActivity() override { return Staff::StaffMemberActivity::FeedCellsStation; }
    void Payout() override;
    void OnStarted() override;

    Engine::Ref<Qev::Variables::FloatVariable> feedCount{};
    int feedForCompletion = 10;
};

}  // namespace Vornel::Lab::Station
