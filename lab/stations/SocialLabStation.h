#pragma once

#include "lab/stations/ProducingLabStation.h"

namespace Vornel::Lab::Station {

// The social station keeps the lab productive: each finished meeting raises lab productivity, and
// while nobody meets it drains.
class SocialLabStation : public ProducingLabStation {
public:
    SocialLabStation() = default;
    ~SocialLabStation() override = default;

    Staff::StaffMemberActivity StationActivity() override { return Staff::StaffMemberActivity::SocialStation; }
    void DayUpdate() override;
    void Payout() override;

    float productionIncreaseOnComplete = 0.1f;
    // A loss per day.
    float productivityReductionOverDay = 1.0f;
    // Shown once the station is unlocked.
    Engine::Ref<Engine::Node> stationVisualObject{};
};

}  // namespace Vornel::Lab::Station
