/*
 * Runs a differentiation from the choice of worker to the confirmed result. BeginDifferentiation
 * attaches the member and fills the saved stats, DayUpdate lets the work advance or time out,
 * OnStationCompletion settles the outcome, and a tap then opens the result screen, whose confirm
 * methods change the dish and call ResetStation. All progress lives in the
 * SavedDifferentiationStation beside the station, so OnStarted can pick up a running or
 * unconfirmed differentiation. The dish is kept there by name, which is why it must be dealt with
 * before the saved data is reset.
 */
#include "lab/stations/DifferentiationStation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/StringExtension.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/CultureDish.h"
#include "lab/freezer/Freezer.h"
#include "lab/stations/DifferentiationUI.h"
#include "lab/stations/LabStationManager.h"
#include "base/achievements/AchievementCounter.h"
#include "progression/story/StoryManager.h"
#include "gameui/LabHud.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Lab::Station {

namespace {
using Qev::Analytics::AnalyticsWrapper;
using Staff::StaffMemberActivity;

// Both forms of idleness let a member be attached, but TryAttachStaffMember frees a different kind
// of place for each.
bool IsIdle(StaffMemberActivity activity) {
    return activity == StaffMemberActivity::Idle || activity == StaffMemberActivity::IdleByStation;
}

// Falls back to the enum's number, so a log line can still be built for a cell without data.
std::string CellName(Farm::BaseCellDataEnum cell) {
    const Farm::BaseCellData* type = Farm::BaseCellData::GetByEnum(cell);
    return type != nullptr ? type->GetName() : std::to_string(static_cast<int>(cell));
}

// A half goes to the even neighbour.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

DifferentiationStation::DifferentiationStation() {
    stationName = "Differentiation Station";
    maxStaffOnStation = 1;
}

// Day time counted in days, the same unit as maxCompletionTime; 0 while there is no day simulator.
float DifferentiationStation::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

SavedDifferentiationStation* DifferentiationStation::SavedDifferentiation() const {
    return GetComponent<SavedDifferentiationStation>();
}

bool DifferentiationStation::IsDifferentiating() const {
    const SavedDifferentiationStation* saved = SavedDifferentiation();
    return saved != nullptr && saved->IsDifferentiating();
}

// Points into the saved data, so what it shows changes with StaffPicked and ResetStation. Copy it
// to keep a result; null without the saved component.
const DifferentiationOutcomeStats* DifferentiationStation::Outcome() const {
    const SavedDifferentiationStation* saved = SavedDifferentiation();
    return saved != nullptr ? &saved->currentDifferentiationOutcome : nullptr;
}

float DifferentiationStation::FillRequirement() const {
    return cultureDishFillRequirement ? cultureDishFillRequirement->Value() : 0.0f;
}

int DifferentiationStation::OptimalCellNumber() const { return optimalCellNumber ? optimalCellNumber->Value() : 0; }

// These limits protect the two divisors in ComputeOutcome, 1 - r and m. An unset optimal cell
// number reads as 0 and is refused, while an unset fill requirement reads as 0 and passes, so that
// any fill is enough.
bool DifferentiationStation::HasValidTuning() const { return FillRequirement() < 1.0f && OptimalCellNumber() > 0; }

// ---------------------------------------------------------------- what can be differentiated

bool DifferentiationStation::IsCorrectCellType(const Farm::CultureDish* dish) const {
    return dish != nullptr && stemCellType && dish->CurrentCellType() == stemCellType.Get();
}

// The limit itself counts as full enough: with a requirement of 0.5 and a capacity of 100, 50
// alive cells pass and 49 do not. A dish of no capacity never passes, which also avoids dividing
// by zero.
bool DifferentiationStation::DoesDishMeetCapacityReqirement(const Farm::CultureDish* dish) const {
    if (dish == nullptr || dish->Capacity() <= 0) return false;
    return FillRequirement() <= static_cast<float>(dish->AliveCells()) / static_cast<float>(dish->Capacity());
}

// The full check to make before a fresh start. BeginDifferentiation repeats only the tuning and
// already-running parts, because a restart through StaffPicked works on a dish that already shows
// the unknown type and would fail the stem cell test.
bool DifferentiationStation::CanDifferentiateDish(const Farm::CultureDish* dish) const {
    return HasValidTuning() && IsCorrectCellType(dish) && DoesDishMeetCapacityReqirement(dish) && !IsDifferentiating();
}

float DifferentiationStation::CultureDishFillRequirementPercentage() const { return FillRequirement() * 100.0f; }

// ---------------------------------------------------------------- starting

void DifferentiationStation::BeginDifferentiation(Farm::BaseCellDataEnum cellToDifferentiateTo,
                                                  Farm::CultureDish* dishToDifferentiate, Staff::StaffMember* staffMember) {
    SavedDifferentiationStation* saved = SavedDifferentiation();
    if (saved == nullptr || dishToDifferentiate == nullptr) {
        Qev::ConsoleLog::PrintError("Failed to attach staff member to differentiation station");
        return;
    }
    if (saved->IsDifferentiating()) {
        Qev::ConsoleLog::PrintError("Already differentiating cell type: " +
                                    CellName(saved->currentDifferentiationStats.cellType));
        return;
    }
    if (!HasValidTuning()) {
        Qev::ConsoleLog::PrintError("Differentiation station " + GetNode().GetName() +
                                    " cannot differentiate: its fill requirement must be below 1 and its optimal cell number above 0");
        return;
    }
    // Whoever stood by the station makes room for the new worker.
    idleBuffer_.assign(idlingStaff.begin(), idlingStaff.end());
    for (const auto& idle : idleBuffer_) {
        Staff::StaffMember* member = Staff::StaffManager::GetStaffMemberFromSettings(idle.Get());
        // The new worker may be one of those idling here; TryAttachStaffMember gives up that place
        // itself.
        if (member == staffMember) continue;
        UnassignFromIdle(idle.Get());
        std::erase_if(idlingStaff, [&](const auto& d) { return d.Get() == idle.Get(); });
        if (member != nullptr && member->dragAndDrop) member->dragAndDrop->MoveToIdlePosition();
    }
    // TryAttachStaffMember refuses anyone who is not idle, so a member at work elsewhere has to be
    // taken off that station first.
    if (staffMember != nullptr && !IsIdle(staffMember->CurrentActivity()) && LabStationManager::Exist())
        if (BaseLabStation* busy = LabStationManager::instance->GetLabStation(staffMember))
            busy->RemoveStaff(staffMember->Definition(), true, false);
    // ResetStation leaves the station closed to staff. It is opened here for the attach and closed
    // again if that fails.
    canAttachStaff = true;
    if (!TryAttachStaffMember(staffMember)) {
        canAttachStaff = false;
        Qev::ConsoleLog::PrintError("Failed to attach staff member to differentiation station");
        return;
    }
    // The dish and the saved aim are touched only from here on, once a worker is in place, so a
    // failed attach leaves the dish as it was.
    DifferentiationStats& stats = saved->currentDifferentiationStats;
    stats.cellType = cellToDifferentiateTo;
    const int capacity = dishToDifferentiate->Capacity();
    stats.fillAmmount =
        capacity > 0 ? static_cast<float>(dishToDifferentiate->AliveCells()) / static_cast<float>(capacity) : 0.0f;
    // Only the name is kept, since a pointer could not be saved; CultureDish() finds the dish
    // again from it.
    stats.cultureDishName = dishToDifferentiate->GetName();
    dishToDifferentiate->CurrentCellType(unknownCellType.Get());
    stats.numCellsDifferentiating = dishToDifferentiate->AliveCells();
    stats.differentiationStartTime = Now();
    // Set after the attach, so that StaffAttached still sees no running differentiation and stores
    // this worker's experience as it is instead of averaging it with an older value.
    saved->differentiationStarted = true;
    // The first one has no time limit to count down.
    ShowCompletionTime(!saved->isFirstDifferentiation);
    AnalyticsWrapper::SendDesignEventUpdate("DIFFERENTIATION", "DIFFERENTIATION_STARTED", Now());
}

// The time passed on is the moment of the deadline, not a duration: a start at day 2.25 with a
// limit of 1 gives 3.25.
void DifferentiationStation::ShowCompletionTime(bool showRemainingTime) {
    const SavedDifferentiationStation* saved = SavedDifferentiation();
    if (visual == nullptr || saved == nullptr) return;
    visual->SetCompletionTime(saved->currentDifferentiationStats.differentiationStartTime + maxCompletionTime,
                              showRemainingTime);
}

// Moves an idle member to work here. The idle place is released first, at the last station for
// IdleByStation or at the staff manager otherwise, then the member is attached and placed. False
// means the member does not work here.
bool DifferentiationStation::TryAttachStaffMember(Staff::StaffMember* staffMember) {
    if (staffMember == nullptr || !IsIdle(staffMember->CurrentActivity())) return false;
    Staff::StaffMemberDataAsset* definition = staffMember->Definition();
    if (staffMember->CurrentActivity() == StaffMemberActivity::IdleByStation) {
        if (LabStationManager::Exist())
            if (BaseLabStation* last = LabStationManager::instance->GetLabStation(staffMember->lastStationInteractedWith))
                last->UnassignFromIdle(definition);
    } else if (Staff::StaffManager::Exist()) {
        Staff::StaffManager::instance->UnassignStaffMemberFromIdlePoint(definition);
    }
    if (!AttachStaff(definition, false)) return false;
    if (!PlaceMember(staffMember)) {
        // Without a place the member is not one of its workers.
        RemoveStaff(definition, true, false);
        return false;
    }
    // Set last, because the activity read above decides which idle place is released, and a member
    // without a place must not be marked as working.
    staffMember->CurrentActivity(StaffMemberActivity::DifferentiationStation);
    return true;
}

// The first worker's experience is taken as it is. One who joins during a differentiation is
// averaged with the stored value: 0.4 stored and 0.8 joining give 0.6. With further joiners the
// latest always weighs half, so this is not an even mean.
void DifferentiationStation::StaffAttached(StaffMember* staffMember) {
    BaseLabStation::StaffAttached(staffMember);
    SavedDifferentiationStation* saved = SavedDifferentiation();
    if (saved == nullptr) return;
    float& experience = saved->currentDifferentiationStats.staffMemberExperience;
    experience = saved->IsDifferentiating() ? (experience + staffMember->Experience()) * 0.5f : staffMember->Experience();
}

// ---------------------------------------------------------------- the work

void DifferentiationStation::DayUpdate() {
    SavedDifferentiationStation* saved = SavedDifferentiation();
    // With no differentiation running, the base update is skipped too, so no work is done.
    if (saved == nullptr || !saved->IsDifferentiating()) return;
    BaseLabStation::DayUpdate();
    // Work that finished on this tick is judged by its outcome, not by the clock.
    if (!saved->differentiationFinished && !saved->isFirstDifferentiation &&
        Now() - saved->currentDifferentiationStats.differentiationStartTime >= maxCompletionTime) {
        AnalyticsWrapper::SendDesignEventUpdate("DIFFERENTIATION", "DIFFERENTIATION_FAILED", Now());
        // Must be set before SetStationCompleted: OnStationCompletion rolls an outcome unless it
        // already finds Failure. A start at day 3.5 with a limit of 1 fails on the first tick at
        // or after 4.5.
        saved->currentDifferentiationOutcome.outcome = DifferentiationOutcome::Failure;
        SetStationCompleted();
    }
    if (visual) visual->SetProgressActive(saved->currentDifferentiationOutcome.outcome == DifferentiationOutcome::NotAssigned);
}

void DifferentiationStation::ComputeOutcome() {
    SavedDifferentiationStation* saved = SavedDifferentiation();
    if (saved == nullptr) return;
    const DifferentiationStats& stats = saved->currentDifferentiationStats;
    DifferentiationOutcomeStats& result = saved->currentDifferentiationOutcome;
    const float f = stats.fillAmmount;
    const float r = FillRequirement();
    const float n = static_cast<float>(stats.numCellsDifferentiating);
    const int m = OptimalCellNumber();
    // The tuning is checked again because a saved differentiation can finish under other tuning
    // than it began with; the minimum share then stands in for the division.
    const float share = HasValidTuning() ? ((f - r) / (1.0f - r)) * (n / static_cast<float>(m)) : minAliveCellOutcome;
    // minAliveCellOutcome must not exceed 1, as std::clamp needs its lower bound at or below its
    // upper one.
    const float alive = std::clamp(share, minAliveCellOutcome, 1.0f);
    result.aliveCells = RoundHalfEven(alive * n);
    // Taken as the remainder, so alive and dead always add up to the cells that went in.
    result.deadCells = stats.numCellsDifferentiating - result.aliveCells;
    // Experience counts in three steps: 0.25 gives 0.5 and rounds to 0, 0.5 gives 1, and 0.75
    // gives 1.5 and rounds to 2.
    const int k = RoundHalfEven(2.0f * std::clamp(stats.staffMemberExperience, 0.0f, 1.0f));
    const int roll = Engine::Random::Range(0, 10);
    // The roll is 0 to 9. With k = 0 the rolls 0 to 6 succeed, seven in ten; with k = 2 only a 9
    // misses, so even the best worker can end with a mystery cell.
    if (roll <= k + 6 || saved->isFirstDifferentiation) {
        AnalyticsWrapper::SendDesignEventUpdate("DIFFERENTIATION", "DIFFERENTIATION_FINISHED", Now());
        AnalyticsWrapper::SendDesignEventUpdate("DIFFERENTIATION", "DIFFERENTIATION_SUCCESS_RATE", alive);
        result.cellType = stats.cellType;
        result.actualCellType = stats.cellType;
        result.outcome = DifferentiationOutcome::Success;
        // Cleared only on success, which the first one is sure to reach here; from then on the
        // time limit and the roll count.
        saved->isFirstDifferentiation = false;
    } else {
        result.cellType = Farm::BaseCellDataEnum::CELL_Unknown;
        result.actualCellType = stats.cellType;
        result.outcome = DifferentiationOutcome::Unknown;
    }
}

// Settles the result before the base completes the task. A Failure set by DayUpdate is kept and
// only picks the other particle material; in other cases the outcome is rolled here and the action
// is invoked.
void DifferentiationStation::OnStationCompletion(bool shouldRestart) {
    SavedDifferentiationStation* saved = SavedDifferentiation();
    if (saved != nullptr) {
        saved->differentiationFinished = true;
        if (visual) visual->SetStationCompleted(true);
        Engine::Material* material = stationFailedParticleMaterial.Get();
        if (saved->currentDifferentiationOutcome.outcome != DifferentiationOutcome::Failure) {
            ComputeOutcome();
            material = stationCompletedParticleMaterial.Get();
            Qev::ConsoleLog::Print(std::string("Differentiation station completed with outcome: ") +
                                   DifferentiationOutcomeName(saved->currentDifferentiationOutcome.outcome));
            if (differentiateCells_ACTION) differentiateCells_ACTION->Invoke();
        }
        if (stationCompletedParticleSystem && material) {
            stationCompletedParticleSystem->SetMaterial(material);
            stationCompletedParticleSystem->Play();
        }
    }
    BaseLabStation::OnStationCompletion(shouldRestart);
}

// ---------------------------------------------------------------- the result

void DifferentiationStation::LabStationTapped() {
    BaseLabStation::LabStationTapped();
    const SavedDifferentiationStation* saved = SavedDifferentiation();
    // The result screen opens only for a finished differentiation that awaits its confirmation,
    // and not at night or while the clock stands still. The base has handled the tap by then in
    // every case.
    if (IsNight() || IsClockStopped() || saved == nullptr || saved->IsDifferentiating() || !saved->differentiationFinished)
        return;
    if (LabHud* hud = LabHud::Live(); hud != nullptr && hud->DifferentiationScreen())
        hud->DifferentiationScreen()->OpenMenu();
    else
        Qev::ConsoleLog::Print("Differentiation UI was null");
}

void DifferentiationStation::EmptyDish() {
    const SavedDifferentiationStation* saved = SavedDifferentiation();
    if (saved == nullptr) return;
    if (Farm::CultureDish* dish = saved->currentDifferentiationStats.CultureDish()) dish->ClearDish();
}

// Hands out the rewards, stores the type in the freezer and refills the dish. It does not look at
// the outcome itself, so it is for the caller to use it for a Success, where cellType is the
// chosen aim.
void DifferentiationStation::SuccessConfirmed() {
    if (visual) visual->StationTapped();
    SavedDifferentiationStation* saved = SavedDifferentiation();
    if (saved == nullptr) return;
    // A copy, so the cell counts used for the dish do not depend on what the achievements and
    // actions below do to the saved outcome.
    const DifferentiationOutcomeStats result = saved->currentDifferentiationOutcome;
    Farm::BaseCellData* type = Farm::BaseCellData::GetByEnum(result.cellType);
    if (Achivements::AchievementCounter* counter = Achivements::AchievementCounter::Live()) {
        Achivements::AchievementCounter& achievements = *counter;
        achievements.IncrementAchivement(Achivements::AchivementLinkedTypeEnum::DIFFERENCIATE_CELL, 1.0f);
        if (type != nullptr && type->achivementRecevedForDifferentiating != 0)
            achievements.UnlockAchivement(
                static_cast<Achivements::AchivementLinkedTypeEnum>(type->achivementRecevedForDifferentiating));
    }
    if (Shared::Freezer::Exist() && type != nullptr) {
        Shared::Freezer& freezer = *Shared::Freezer::instance;
        // Asked before AddToFreezer, so that storing the type cannot make it look already
        // discovered.
        if (!freezer.HasDiscoveredCellType(type) && discoveredNewCell) discoveredNewCell->Invoke();
        freezer.AddToFreezer(type, 0);
    }
    if (type != nullptr && GeneratedActionManager::Exist()) {
        // The trigger is built from the display name in capitals: a type shown as "Neuron" would
        // send "DIFFERENTIATE_NEURON".
        GeneratedActionManager::instance->SendTrigger(
            Qev::Extensions::StringExtension::ToUpper("DIFFERENTIATE_" + type->DisplayName()), 1.0f);
    }
    // Comes after AddToFreezer so that the type just stored can count. The variable is then set,
    // which keeps this step from running at later confirmations.
    if (hasDiscoveredAllCells && !hasDiscoveredAllCells->Value() && Shared::Freezer::Exist() &&
        Shared::Freezer::instance->HasDiscoveredAllCellTypes()) {
        if (Achivements::AchievementCounter::Live() != nullptr)
            Achivements::AchievementCounter::Live()->UnlockAchivement(Achivements::AchivementDataAssetEnum::A__35_ARTIFICIALORGANS);
        hasDiscoveredAllCells->Value(true);
    }
    if (Farm::CultureDish* dish = saved->currentDifferentiationStats.CultureDish()) {
        // Emptied first, so the new cells do not mix with those that went in.
        dish->ClearDish();
        dish->AddCells(result.aliveCells, result.deadCells, type);
    }
    // Last, since the dish was looked up through the saved stats that this resets.
    ResetStation();
}

void DifferentiationStation::FailConfirmed() {
    if (visual) visual->StationTapped();
    // The dish has to be emptied before the reset, while its saved name can still be read.
    EmptyDish();
    ResetStation();
}

void DifferentiationStation::UnknownCellConfirmed() {
    if (visual) visual->StationTapped();
    DiscardUnknownCell();
}

void DifferentiationStation::DiscardUnknownCell() {
    AnalyticsWrapper::SendDesignEventUpdate("DIFFERENTIATION", "DIFFERENTIATION_DISCARDED", Now());
    EmptyDish();
    ResetStation();
    if (!Story::StoryManager::Exist() || discardCellsStory.empty()) return;
    // The upper bound is exclusive, so three stories give an index from 0 to 2. The list was
    // checked for being empty above, and an unset entry starts no story.
    const auto& pick = discardCellsStory[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(discardCellsStory.size())))];
    if (pick) Story::StoryManager::instance->InitStory(*pick, false, {}, 0.0f);
}

// Ends the differentiation without touching the dish. The log line comes first because result
// points into the data that ResetStation resets.
void DifferentiationStation::ConfirmOutcome() {
    const DifferentiationOutcomeStats* result = Outcome();
    Qev::ConsoleLog::Print(std::string("User confirmed the outcome of differentiation ") +
                           DifferentiationOutcomeName(result ? result->outcome : DifferentiationOutcome::NotAssigned) +
                           ". Resetting station");
    ResetStation();
}

// Keeps the saved aim and dish but clears the outcome and both flags first, as
// BeginDifferentiation refuses to start over a running one. Cell count, fill and start time are
// taken anew, so the time limit starts again in full.
void DifferentiationStation::StaffPicked(Staff::StaffMember* pickedStaffMember) {
    SavedDifferentiationStation* saved = SavedDifferentiation();
    if (pickedStaffMember == nullptr || saved == nullptr) return;
    saved->currentDifferentiationStats.shouldSucceed = true;
    saved->currentDifferentiationOutcome.outcome = DifferentiationOutcome::NotAssigned;
    saved->differentiationStarted = false;
    saved->differentiationFinished = false;
    BeginDifferentiation(saved->currentDifferentiationStats.cellType, saved->currentDifferentiationStats.CultureDish(),
                         pickedStaffMember);
}

// Writes false as well as true, so the variable follows the freezer; without a freezer it keeps
// its value.
void DifferentiationStation::RefreshDifferentiationPrerequisite() {
    if (hasDiscoveredAllCells && Shared::Freezer::Exist())
        hasDiscoveredAllCells->Value(Shared::Freezer::instance->HasDiscoveredAllCellTypes());
}

// ---------------------------------------------------------------- lifecycle

void DifferentiationStation::OnStarted() {
    BaseLabStation::OnStarted();
    if (!HasValidTuning())
        Qev::ConsoleLog::PrintError("Differentiation station " + GetNode().GetName() + " refuses its tuning: the fill requirement (" +
                                    std::to_string(FillRequirement()) + ") must be below 1 and the optimal cell number (" +
                                    std::to_string(OptimalCellNumber()) + ") above 0");
    const SavedDifferentiationStation* saved = SavedDifferentiation();
    // A finished result still waiting for its confirmation must not be reset, or the player would
    // lose it. Only a station with neither a running nor a finished differentiation is reset.
    if (saved != nullptr && saved->IsDifferentiating())
        ShowCompletionTime(true);
    else if (saved != nullptr && saved->differentiationFinished && visual)
        visual->SetStationCompleted(true);
    else
        ResetStation();
    RefreshDifferentiationPrerequisite();
}

// Clears the saved differentiation and closes the station to staff until BeginDifferentiation
// opens it again. Anything needed from the saved data must be read before this call.
void DifferentiationStation::ResetStation() {
    if (SavedDifferentiationStation* saved = SavedDifferentiation()) saved->ResetDifferentiation();
    canAttachStaff = false;
    BaseLabStation::ResetStation();
}

}  // namespace Vornel::Lab::Station
