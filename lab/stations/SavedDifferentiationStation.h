#pragma once

#include "lab/stations/DifferentiationOutcomeStats.h"
#include "lab/stations/DifferentiationStats.h"
#include "lab/stations/SavedBaseLabStation.h"

namespace Vornel::Lab::Station {

// The differentiation station's record: the running differentiation and its result, so a reloaded
// station resumes where it was.
class SavedDifferentiationStation : public SavedBaseLabStation {
public:
    SavedDifferentiationStation() = default;
    ~SavedDifferentiationStation() override = default;

    bool IsDifferentiating() const { return differentiationStarted && !differentiationFinished; }
    // Nothing started, no result.
    void ResetDifferentiation();

    void VisitFields(Engine::FieldVisitor& v) override;

    bool differentiationStarted = false;
    bool differentiationFinished = false;
    DifferentiationStats currentDifferentiationStats{};
    DifferentiationOutcomeStats currentDifferentiationOutcome{};
    bool isFirstDifferentiation = true;
};

}  // namespace Vornel::Lab::Station
