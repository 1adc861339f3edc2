/*
 * Loads one station's tuning from data, corrects values that would stall it and copies the result
 * onto a station. VisitFields ties the members to their names in the data, OnAfterRead then
 * repairs what was read, and ApplyTo does the copying without checks of its own. One asset type
 * serves the different kinds of station, so it carries fields that a given station does not use.
 */
#include "lab/stations/LabStationTuning.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/ResearchPaperStation.h"
#include "lab/stations/SocialLabStation.h"
#include "lab/stations/StemCellStation.h"

namespace Vornel::Lab::Station {

ENGINE_REGISTER_ASSET(LabStationTuning);

void LabStationTuning::ApplyTo(BaseLabStation& station) const {
    // These shared values are copied without condition, so they replace what the station's
    // constructor set. A medium station starts with 2 places and 0.3 work; tuning that still holds
    // its own defaults makes that 1 and 1.0.
    station.stationName = stationName;
    station.startsUnlocked = startsUnlocked;
    station.maxStaffOnStation = maxStaffOnStation;
    station.workToCompleteTask = workToCompleteTask;
    station.stationUpgradeAmount = stationUpgradeAmount;
    station.staffEnergyModifier = staffEnergyModifier;
    station.hasStaffAnimation = hasStaffAnimation;
    station.staffAnimation = staffAnimation;
    // The exception: without an event in the tuning, the station keeps the one it has.
    if (onUpgradedEvent) station.onUpgradedEvent = onUpgradedEvent;
    // The casts give null for other kinds of station, so values meant for another kind are ignored
    // without a message.
    if (auto* medium = dynamic_cast<FeedingLabStation*>(&station)) medium->feedForCompletion = feedForCompletion;
    if (auto* stem = dynamic_cast<StemCellStation*>(&station)) {
        stem->cellHappinessIncreaseOnComplete = cellHappinessIncreaseOnComplete;
        stem->cellHappinessReductionOverDay = cellHappinessReductionOverDay;
    }
    if (auto* social = dynamic_cast<SocialLabStation*>(&station)) {
        social->productionIncreaseOnComplete = productionIncreaseOnComplete;
        social->productivityReductionOverDay = productivityReductionOverDay;
    }
    // One field serves two kinds of station; the differentiation station below takes the same
    // limit.
    if (auto* paper = dynamic_cast<ResearchPaperStation*>(&station)) paper->maxCompletionTime = maxCompletionTime;
    if (auto* differentiation = dynamic_cast<DifferentiationStation*>(&station)) {
        differentiation->maxCompletionTime = maxCompletionTime;
        differentiation->minAliveCellOutcome = minAliveCellOutcome;
    }
}

// A bad value is logged with the asset's name and replaced, so loading goes on: 0 places become 1,
// and -0.5 work becomes 0.
void LabStationTuning::OnAfterRead() {
    if (maxStaffOnStation < 1) {
        Qev::ConsoleLog::PrintError("Station tuning '" + GetName() + "': maxStaffOnStation must be at least 1; using 1");
        maxStaffOnStation = 1;
    }
    // Zero itself is accepted.
    if (workToCompleteTask < 0.0f) {
        Qev::ConsoleLog::PrintError("Station tuning '" + GetName() + "': workToCompleteTask must not be negative; using 0");
        workToCompleteTask = 0.0f;
    }
}

void LabStationTuning::VisitFields(Engine::FieldVisitor& v) {
    // The strings are the keys in the data, so renaming one cuts it off from files already
    // written. A new tuning value needs a line here and one in ApplyTo.
    v("stationName", stationName);
    v("startsUnlocked", startsUnlocked);
    v("maxStaffOnStation", maxStaffOnStation);
    v("workToCompleteTask", workToCompleteTask);
    v("stationUpgradeAmount", stationUpgradeAmount);
    v("onUpgradedEvent", onUpgradedEvent);
    v("staffEnergyModifier", staffEnergyModifier);
    v("hasStaffAnimation", hasStaffAnimation);
    v("staffAnimation", staffAnimation);
    v("feedForCompletion", feedForCompletion);
    v("cellHappinessIncreaseOnComplete", cellHappinessIncreaseOnComplete);
    v("cellHappinessReductionOverDay", cellHappinessReductionOverDay);
    v("productionIncreaseOnComplete", productionIncreaseOnComplete);
    v("productivityReductionOverDay", productivityReductionOverDay);
    v("maxCompletionTime", maxCompletionTime);
    v("minAliveCellOutcome", minAliveCellOutcome);
}

}  // namespace Vornel::Lab::Station
