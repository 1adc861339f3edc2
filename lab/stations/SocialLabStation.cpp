/*
 * Drains lab productivity on each update while nobody is at the station and raises it by a fixed
 * step at each payout.
 */
#include "lab/stations/SocialLabStation.h"

#include <algorithm>

#include "lab/variables/SharedVariablesManager.h"

namespace Vornel::Lab::Station {

void SocialLabStation::DayUpdate() {
    BaseLabStation::DayUpdate();
    Qev::Variables::FloatVariable* productivity =
        SharedVariablesManager::Exist() ? SharedVariablesManager::instance->LabProductivity() : nullptr;
    if (currentLabMembers.empty() && productivity != nullptr) {
        const float q = productivity->Value();
        const float loss = productivityReductionOverDay * DayDelta();
        // The last step takes only what is left, so the drain ends at 0: with 0.02 left and a loss
        // of 0.05, the change is -0.02.
        if (q > 0.0f) productivity->ApplyChange(q - loss < 0.0f ? -q : -loss);
    }
    if (HasBeenUnlocked() && stationVisualObject) stationVisualObject->SetActive(true);
}

void SocialLabStation::Payout() {
    if (!SharedVariablesManager::Exist()) return;
    // The sum is capped: 0.95 plus 0.1 ends at 1.
    if (Qev::Variables::FloatVariable* productivity = SharedVariablesManager::instance->LabProductivity())
        productivity->Value(std::clamp(productivity->Value() + productionIncreaseOnComplete, 0.0f, 1.0f));
}

}  // namespace Vornel::Lab::Station
