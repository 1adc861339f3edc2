/*
 * Resets the differentiation record and hands its fields to the visitor, after those of the base
 * station record.
 */
#include "lab/stations/SavedDifferentiationStation.h"

namespace Vornel::Lab::Station {

// Leaves isFirstDifferentiation and the base record's completedWork as they are; a caller who
// wants those reset has to do it separately.
void SavedDifferentiationStation::ResetDifferentiation() {
    differentiationStarted = false;
    differentiationFinished = false;
    currentDifferentiationStats = DifferentiationStats{};
    currentDifferentiationOutcome = DifferentiationOutcomeStats{};
}

void SavedDifferentiationStation::VisitFields(Engine::FieldVisitor& v) {
    SavedBaseLabStation::VisitFields(v);
    v("differentiationStarted", differentiationStarted);
    v("differentiationFinished", differentiationFinished);
    v("currentDifferentiationStats", currentDifferentiationStats);
    v("currentDifferentiationOutcome", currentDifferentiationOutcome);
    v("isFirstDifferentiation", isFirstDifferentiation);
}

}  // namespace Vornel::Lab::Station
