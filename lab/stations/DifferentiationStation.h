#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IntVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/BaseCellDataEnum.h"
#include "lab/stations/BaseLabStation.h"
#include "lab/stations/SavedDifferentiationStation.h"
#include "progression/story/StoryDataDataAsset.h"

namespace Vornel::Farm {
class CultureDish;
}

namespace Vornel::Lab::Station {

// Turns a dish of stem cells into another cell type: a staff member works at it while the dish
// shows an unknown type, then the outcome is rolled, shown on a badge and confirmed on the result
// screen, where the dish gets its new cells or is emptied. Staff come only through
// BeginDifferentiation. With f the dish's fill at the start, r the fill it needs, n its cells and
// m the optimal number, the alive share is clamp((f - r) / (1 - r) x n / m, minAliveCellOutcome, 1);
// the worker's experience e gives k = round(2 e) and a success chance of (7 + k) in 10, else a
// mystery cell. The first differentiation always succeeds and has no time limit.
class DifferentiationStation : public BaseLabStation {
public:
    DifferentiationStation();
    ~DifferentiationStation() override = default;

    Staff::StaffMemberActivity StationActivity() override { return Staff::StaffMemberActivity::DifferentiationStation; }

    bool IsCorrectCellType(const Farm::CultureDish* dish) const;
    bool DoesDishMeetCapacityReqirement(const Farm::CultureDish* dish) const;
    bool CanDifferentiateDish(const Farm::CultureDish* dish) const;
    float CultureDishFillRequirementPercentage() const;
    bool IsDifferentiating() const;
    const DifferentiationOutcomeStats* Outcome() const;
    SavedDifferentiationStation* SavedDifferentiation() const;
    // False (reported at start) for a fill requirement of 1 or more or an optimal number of 0 or less.
    bool HasValidTuning() const;

    // Starts turning the dish into cellToDifferentiateTo with the staff member at work.
    void BeginDifferentiation(Farm::BaseCellDataEnum cellToDifferentiateTo, Farm::CultureDish* dishToDifferentiate,
                              Staff::StaffMember* staffMember);
    bool TryAttachStaffMember(Staff::StaffMember* staffMember);

    void SuccessConfirmed();
    void FailConfirmed();
    void UnknownCellConfirmed();
    void DiscardUnknownCell();
    void ConfirmOutcome();
    // Starts the saved differentiation again with the member picked in the staff picker.
    void StaffPicked(Staff::StaffMember* pickedStaffMember);
    void RefreshDifferentiationPrerequisite();
    // The roll: the outcome of the running differentiation, from its stats.
    void ComputeOutcome();

    void OnStarted() override;
    void ResetStation() override;
    void LabStationTapped() override;
    void DayUpdate() override;

    Engine::Ref<Farm::BaseCellData> stemCellType{};
    float minAliveCellOutcome = 0.25f;
    // Days.
    float maxCompletionTime = 1.0f;
    Engine::Ref<Farm::BaseCellData> unknownCellType{};
    Engine::Ref<Qev::Variables::FloatVariable> cultureDishFillRequirement{};
    Engine::Ref<Qev::Variables::IntVariable> optimalCellNumber{};
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> discardCellsStory{};
    Engine::Ref<Engine::ParticleSystem> stationCompletedParticleSystem{};
    Engine::Ref<Engine::Material> stationCompletedParticleMaterial{};
    Engine::Ref<Engine::Material> stationFailedParticleMaterial{};
    Engine::Ref<GeneratedAction> differentiateCells_ACTION{};
    Engine::Ref<GeneratedAction> discoveredNewCell{};
    Engine::Ref<Qev::Variables::BoolVariable> hasDiscoveredAllCells{};

protected:
    void StaffAttached(StaffMember* staffMember) override;
    void OnStationCompletion(bool shouldRestart) override;

private:
    float FillRequirement() const;
    int OptimalCellNumber() const;
    void ShowCompletionTime(bool showRemainingTime);
    void EmptyDish();
    static float Now();
};

}  // namespace Vornel::Lab::Station
