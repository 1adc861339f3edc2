#pragma once

#include <string>

#include "engine/data/DataAsset.h"
#include "foundation/variables/EventVariable.h"
#include "staff/character/StaffAnimationTriggerEnum.h"

namespace Vornel::Lab::Station {

class BaseLabStation;

// A station's tuning, authored under Data/Lab/Stations/Tuning/: how long its task is, how many
// work there, what the work costs in energy and what the finished task pays. The scene's builder
// applies it over the station's defaults; fields a file leaves out keep them.
class LabStationTuning : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/Lab/Stations/Tuning/";

    LabStationTuning() = default;
    ~LabStationTuning() override = default;

    // The values that apply to the station's kind.
    void ApplyTo(BaseLabStation& station) const;

    void VisitFields(Engine::FieldVisitor& v) override;
    // Work, places and times that would stall a station are reported here, when the file loads.
    void OnAfterRead() override;

    std::string stationName = "UNNAMED STATION";
    bool startsUnlocked = false;
    int maxStaffOnStation = 1;
    float workToCompleteTask = 1.0f;
    float stationUpgradeAmount = 0.005f;
    float staffEnergyModifier = -1.1f;
    bool hasStaffAnimation = true;
    Staff::StaffAnimationTriggerEnum staffAnimation = Staff::StaffAnimationTriggerEnum::SA_Idle;
    // The medium station.
    int feedForCompletion = 10;
    // The stem-cell station.
    float cellHappinessIncreaseOnComplete = 0.1f;
    float cellHappinessReductionOverDay = -1.0f;
    // The social station.
    float productionIncreaseOnComplete = 0.1f;
    float productivityReductionOverDay = 1.0f;
    // The differentiation and research-paper stations: days before the work fails.
    float maxCompletionTime = 1.0f;
    float minAliveCellOutcome = 0.25f;
    // The equipment event that unlocks the station and shortens its task; none for a station no
    // equipment improves.
    Engine::Ref<Qev::EventVariable> onUpgradedEvent{};
};

}  // namespace Vornel::Lab::Station
