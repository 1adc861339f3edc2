/*
 * Hands the fields common to station records to the visitor, after those of the saved scene
 * behaviour beneath.
 */
#include "lab/stations/SavedBaseLabStation.h"

namespace Vornel::Lab::Station {

void SavedBaseLabStation::VisitFields(Engine::FieldVisitor& v) {
    SaveableSceneBehaviour::VisitFields(v);
    v("hasBeenUnlocked", hasBeenUnlocked);
    v("completedWork", completedWork);
    v("currentLabMembers", currentLabMembers);
    v("jobsCompleted", jobsCompleted);
}

}  // namespace Vornel::Lab::Station
