/*
 * Turns the presence of staff into finished work for a lab station. The clock drives DayUpdate,
 * which by day first takes idle staff back in and then lets UpdateLabStationGoals add each
 * member's share to the saved completedWork; once that reaches workToCompleteTask, the completion
 * methods raise the events and either go on to another round or clear the station. AttachStaff and
 * RemoveStaff move people between the working list and the idle list, while position points record
 * who holds a place. SaveMemberIds mirrors the working list so that OnStarted can restore it, and
 * hasPaidFeed records that the round's requirements are paid.
 */
#include "lab/stations/BaseLabStation.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/stations/StaffPlacementLocations.h"
#include "lab/variables/SharedVariablesManager.h"
#include "staff/character/StaffAnimation.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Lab::Station {

namespace {
using Qev::Analytics::AnalyticsWrapper;
using Staff::StaffMemberActivity;

Staff::StaffMember* MemberOf(const Staff::StaffMemberDataAsset* definition) {
    return Staff::StaffManager::GetStaffMemberFromSettings(definition);
}

void Raise(const Engine::Ref<GeneratedAction>& action) {
    if (action) action->Invoke();
}
}  // namespace

float BaseLabStation::DayDelta() { return DaySimulator::Exist() ? DaySimulator::instance->DayDeltaTime() : 0.0f; }
bool BaseLabStation::IsNight() { return DaySimulator::Exist() && DaySimulator::instance->IsNightTime(); }
bool BaseLabStation::IsClockStopped() { return DaySimulator::Exist() && DaySimulator::instance->IsPaused(); }

StaffMemberActivity BaseLabStation::StationActivity() {
    Qev::ConsoleLog::PrintWarning("Station " + GetNode().GetName() +
                                  " is using the default station activity of Idle. This should be overridden in the child class.");
    return StaffMemberActivity::Idle;
}

// ---------------------------------------------------------------- saved state

SavedBaseLabStation* BaseLabStation::SavedLabStation() const { return GetComponent<SavedBaseLabStation>(); }

bool BaseLabStation::HasBeenUnlocked() const {
    const SavedBaseLabStation* saved = SavedLabStation();
    return saved != nullptr && saved->hasBeenUnlocked;
}

void BaseLabStation::HasBeenUnlocked(bool unlocked) {
    SavedBaseLabStation* saved = SavedLabStation();
    if (saved == nullptr) {
        Qev::ConsoleLog::PrintError("No saved lab station on " + GetNode().GetName());
        return;
    }
    saved->hasBeenUnlocked = unlocked;
    if (tapCollider) tapCollider->SetEnabled(unlocked);
}

float BaseLabStation::CompletedWork() const {
    const SavedBaseLabStation* saved = SavedLabStation();
    return saved != nullptr ? saved->completedWork : 0.0f;
}

// Rebuilds the saved ids from the whole working list, leaving out members without a definition. It
// has to follow a change of currentLabMembers, or the next start would bring back the wrong staff.
void BaseLabStation::SaveMemberIds() {
    SavedBaseLabStation* saved = SavedLabStation();
    if (saved == nullptr) return;
    saved->currentLabMembers.clear();
    for (const auto& member : currentLabMembers)
        if (member && member->Definition()) saved->currentLabMembers.push_back(member->Definition()->id);
}

// ---------------------------------------------------------------- lifecycle

void BaseLabStation::OnCreated() {
    visual = GetComponent<StationVisual>();
    if (!visual) visual = GetNode().GetComponentInChildren<StationVisual>(true);
    positionPoints.clear();
    for (StaffPlacementLocations* locations : GetNode().GetComponentsInChildren<StaffPlacementLocations>(true))
        for (const auto& place : locations->staffPlatform) positionPoints.emplace_back(nullptr, place.transform.Get(), place.facingDirection);
    if (onUpgradedEvent) upgraded_ = onUpgradedEvent->onEventVoid.Add([this] { UpgradeStation(); });
    // Carries out a reset that ResetStation put off because the node was inactive.
    if (shouldReset) ResetStation();
}

// The tap subscription lives only while the component is enabled: it is made here and dropped in
// OnDisabled, so a disabled station does not react to taps.
void BaseLabStation::OnEnabled() {
    if (!tapGesture) tapGesture = GetNode().GetComponentInChildren<Engine::TapGesture>(true);
    if (tapGesture) tapped_ = tapGesture->tapped.Add([this](Engine::TapGesture&) { LabStationTapped(); });
}

void BaseLabStation::OnDisabled() { tapped_.Reset(); }

void BaseLabStation::LabStationTapped() {
    if (IsNight() || IsClockStopped()) return;
    onStationTap.Raise();
}

void BaseLabStation::Init() {
    Qev::ConsoleLog::Print("Initializing lab station " + GetNode().GetName(), Qev::VerboseLevel::TRACE);
    if (!hasBeenInitilized) OnTimeInitlization();
    if (tapCollider) tapCollider->SetEnabled(HasBeenUnlocked());
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { DayUpdate(); }));
    const float work = CompletedWork();
    if (visual) {
        // The bar resumes from the saved work, for example 30 of 120 as 0.25, and is hidden while
        // no work has been done. The guard avoids dividing by zero.
        visual->SetProgressBar(workToCompleteTask > 0.0f ? work / workToCompleteTask : 0.0f, true);
        if (work == 0.0f) visual->SetProgressActive(false);
    }
}

void BaseLabStation::OnTimeInitlization() { hasBeenInitilized = true; }

// Restores the staff in two passes: saved ids are first turned into live members, skipping unknown
// ones and those already at work, and then each member gets a place, the station's activity and
// its animation. A member who finds no free point is reported but stays on the working list.
void BaseLabStation::OnStarted() {
    Init();
    SavedBaseLabStation* saved = SavedLabStation();
    if (saved == nullptr || !Staff::StaffManager::Exist()) return;
    for (std::int32_t id : saved->currentLabMembers) {
        StaffMember* member = Staff::StaffManager::instance->GetStaffMemberByID(id);
        if (member != nullptr && !IsWorking(member->Definition())) currentLabMembers.emplace_back(member);
    }
    for (const auto& member : currentLabMembers) {
        if (!member) continue;
        if (!PlaceMember(member.Get()))
            Qev::ConsoleLog::PrintError("Staff placement position was null when trying to initialize staff members on " +
                                        GetNode().GetName());
        member->CurrentActivity(StationActivity());
        if (member->staffAnimation) member->staffAnimation->PlayAnimation(staffAnimation);
    }
}

// The lookup already claims the point, so call this once per arrival. A flipped point mirrors the
// member with a scale of -1 on x.
bool BaseLabStation::PlaceMember(StaffMember* staffMember) {
    StaffPositionPoint* point = GetStaffPlacementPosition(staffMember);
    if (point == nullptr) return false;
    Engine::Transform& transform = staffMember->GetTransform();
    transform.SetPosition(point->Position());
    transform.SetLocalScale(point->flipped ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
    return true;
}

// ---------------------------------------------------------------- attaching and removing

bool BaseLabStation::IsWorking(const StaffMemberDataAsset* staffModel) const {
    return staffModel != nullptr && std::any_of(currentLabMembers.begin(), currentLabMembers.end(), [&](const auto& m) {
               return m && m->Definition() == staffModel;
           });
}

bool BaseLabStation::IsIdling(const StaffMemberDataAsset* staffModel) const {
    return staffModel != nullptr && std::any_of(idlingStaff.begin(), idlingStaff.end(),
                                                [&](const auto& d) { return d.Get() == staffModel; });
}

bool BaseLabStation::RequirementsMet() const {
    return std::all_of(TEMP_requirements.begin(), TEMP_requirements.end(),
                       [](const StationRequirements& r) { return r.IsMet(); });
}

// Takes the price without checking it, so callers make sure of RequirementsMet first: a value of
// 12 with a requireValue of 5 becomes 7. Requirements without removeOnStart are only conditions
// and cost nothing.
void BaseLabStation::PayRequirements() {
    for (StationRequirements& requirement : TEMP_requirements)
        if (requirement.removeOnStart && requirement.value)
            requirement.value->Value(requirement.value->Value() - requirement.requireValue);
    hasPaidFeed = true;
}

// Idle staff keep their claim on the station, so others waiting count against the limit while the
// candidate's own idle entry does not. With maxStaffOnStation at 2, one worker and one other idler
// give 1 + 1 = 2 and the candidate is refused. Requirements matter only at zero work; a round
// under way can be joined without them.
bool BaseLabStation::CanAttachStaff(const StaffMemberDataAsset* staffModel) const {
    if (staffModel == nullptr || !HasBeenUnlocked() || !canAttachStaff) return false;
    int others = 0;
    for (const auto& idle : idlingStaff)
        if (idle && idle.Get() != staffModel) ++others;
    if (NumberOfCurrentLabMembers() + others >= maxStaffOnStation) return false;
    return CompletedWork() != 0.0f || RequirementsMet();
}

bool BaseLabStation::AttachStaff(StaffMemberDataAsset* staffModel, bool skipSimulation) {
    (void)skipSimulation;
    if (!CanAttachStaff(staffModel)) return false;
    // hasPaidFeed keeps a second member who joins before any work is done from paying for the same
    // round again.
    if (CompletedWork() == 0.0f && !hasPaidFeed) PayRequirements();
    StaffMember* member = MemberOf(staffModel);
    if (member != nullptr && !IsWorking(staffModel)) {
        currentLabMembers.emplace_back(member);
        SaveMemberIds();
    }
    Raise(ACTION_onAttachThisStation);
    Raise(ACTION_onAttachAnyStation);
    onAttachStaff.Raise();
    if (member != nullptr) StaffAttached(member);
    std::erase_if(idlingStaff, [&](const auto& d) { return d.Get() == staffModel; });
    return true;
}

void BaseLabStation::StaffAttached(StaffMember* staffMember) {
    staffMember->CurrentActivity(Staff::DragAndDropStaffMember::GetActivityTypeFromLabStation(this));
    AnalyticsWrapper::SendDesignEventUpdate("STATION", "STAFF_ATTACHED", stationName);
    if (hasStaffAnimation && staffMember->staffAnimation) staffMember->staffAnimation->PlayAnimation(staffAnimation);
}

bool BaseLabStation::CanRemoveStaff(const StaffMemberDataAsset* staffModel) const {
    if (staffModel == nullptr || (!canMoveAwayWhileUsing && isStationActive)) return false;
    return IsWorking(staffModel);
}

// With force the result of CanRemoveStaff no longer matters, which lets the station send staff off
// while it is active. With addToIdle the member keeps any position point held and waits on the
// idle list; without it UnassignFromIdle frees the point for someone else.
bool BaseLabStation::RemoveStaff(StaffMemberDataAsset* staffModel, bool force, bool addToIdle) {
    if (staffModel == nullptr || (!CanRemoveStaff(staffModel) && !force)) return false;
    if (StaffMember* member = MemberOf(staffModel)) {
        // The setter keeps the station's activity as the one last worked at.
        member->CurrentActivity(StaffMemberActivity::IdleByStation);
        if (hasStaffAnimation && member->staffAnimation)
            member->staffAnimation->PlayAnimation(Staff::StaffAnimationTriggerEnum::SA_Idle);
    }
    std::erase_if(currentLabMembers, [&](const auto& m) { return !m || m->Definition() == staffModel; });
    SaveMemberIds();
    if (addToIdle) {
        if (!IsIdling(staffModel)) idlingStaff.emplace_back(staffModel);
    } else {
        UnassignFromIdle(staffModel);
    }
    AnalyticsWrapper::SendDesignEventUpdate("STATION", "STAFF_REMOVE", stationName);
    return true;
}

// Walks backwards because RemoveStaff erases from the same list. That call also drops empty
// entries, so the list can shrink by more than one and the index is checked again. Everyone
// removed here goes to the idle list.
void BaseLabStation::RemoveAllStaff() {
    for (std::size_t i = currentLabMembers.size(); i-- > 0;) {
        if (i >= currentLabMembers.size()) continue;
        StaffMember* member = currentLabMembers[i].Get();
        if (member == nullptr) {
            currentLabMembers.erase(currentLabMembers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        RemoveStaff(member->Definition(), true, true);
    }
}

// Finds the first free point and marks it as taken in the same step, so this is more than a query.
// Null means no member was given or no point is free.
BaseLabStation::StaffPositionPoint* BaseLabStation::GetStaffPlacementPosition(const StaffMember* staffMember) {
    if (staffMember == nullptr) return nullptr;
    for (StaffPositionPoint& point : positionPoints) {
        if (!point.IsFree()) continue;
        point.SetStaffMember(staffMember->Definition());
        return &point;
    }
    return nullptr;
}

void BaseLabStation::UnassignFromIdle(const StaffMemberDataAsset* staffModel) {
    if (staffModel == nullptr) return;
    bool held = false;
    for (StaffPositionPoint& point : positionPoints) {
        if (point.staffMember.Get() != staffModel) continue;
        point.SetStaffMember(nullptr);
        held = true;
    }
    if (held) std::erase_if(idlingStaff, [&](const auto& d) { return d.Get() == staffModel; });
}

// ---------------------------------------------------------------- the work cycle

void BaseLabStation::DayUpdate() {
    // Night only hides the bar; the work done so far and the working list stay as they are for the
    // morning.
    if (IsNight()) {
        if (visual) visual->SetProgressActive(false);
        return;
    }
    if (HasBeenUnlocked() && !currentLabMembers.empty()) {
        AddIdlingStaff();
        UpdateLabStationGoals();
        return;
    }
    isStationActive = false;
    if (visual) visual->SetProgressActive(false);
}

void BaseLabStation::AddIdlingStaff() {
    // The attach below changes the idle list.
    idleBuffer_.assign(idlingStaff.begin(), idlingStaff.end());
    for (std::size_t i = idleBuffer_.size(); i-- > 0;) {
        StaffMemberDataAsset* definition = idleBuffer_[i].Get();
        StaffMember* member = MemberOf(definition);
        // Idlers who have taken up another activity, were sent home or have no energy are dropped
        // from the list instead of being put back to work.
        if (member == nullptr || member->CurrentActivity() != StaffMemberActivity::IdleByStation ||
            member->hasBeenSentHomeEarly || member->Energy() == 0.0f) {
            std::erase_if(idlingStaff, [&](const auto& d) { return d.Get() == definition; });
            continue;
        }
        member->CurrentActivity(Staff::DragAndDropStaffMember::GetActivityTypeFromLabStation(this));
        AttachStaff(definition, false);
    }
}

void BaseLabStation::UpdateLabStationGoals() {
    SavedBaseLabStation* saved = SavedLabStation();
    if (saved == nullptr) return;
    isStationActive = true;
    const Qev::Variables::FloatVariable* productivity =
        SharedVariablesManager::Exist() ? SharedVariablesManager::instance->LabProductivity() : nullptr;
    const float p = productivity ? productivity->Value() : 0.0f;
    const float d = DayDelta();
    // Members may leave during the walk.
    memberBuffer_.clear();
    for (const auto& member : currentLabMembers) memberBuffer_.push_back(member.Get());
    for (std::size_t i = memberBuffer_.size(); i-- > 0;) {
        StaffMember* member = memberBuffer_[i];
        if (member == nullptr) continue;
        // A drained member adds no work in this update and leaves with addToIdle off, so their
        // place is given up. The removal is forced because the station is marked active here,
        // which can make CanRemoveStaff refuse.
        if (member->Energy() <= 0.0f) {
            if (Staff::StaffManager::Exist()) Staff::StaffManager::instance->OutOfEnergyStaffMember(member);
            Qev::ConsoleLog::Print(member->Name() + " Energy is at 0");
            RemoveStaff(member->Definition(), true, false);
            if (member->dragAndDrop) member->dragAndDrop->SendToStaffRoom();
            continue;
        }
        // With p = 0.4, d = 0.1 and a member's Productivity of 0.5, this adds 0.02 + 0.15 = 0.17.
        // The lab's part is added once per member, so it grows with the number of staff.
        saved->completedWork += p * d * 0.5f + d * (1.0f + member->Productivity());
        member->UpdateEnergy(staffEnergyModifier * d, false);
    }
    if (saved->completedWork >= workToCompleteTask) {
        // Work and payment are cleared before SetStationCompleted, because OnStationCompletion may
        // pay for the next round and set hasPaidFeed again. Work beyond the goal is dropped:
        // reaching 10.17 of 10 still starts the next round at 0.
        saved->completedWork = 0.0f;
        hasPaidFeed = false;
        if (memberBuffer_.size() > 1) Raise(ACTION_OnCompleteStationWithMultipleStaff);
        SetStationCompleted();
        if (!doesLoopAfterCompletion) return;
    } else if (visual) {
        visual->SetProgressBar(workToCompleteTask > 0.0f ? saved->completedWork / workToCompleteTask : 1.0f, false);
    }
    if (isStationActive && visual) visual->SetProgressActive(true);
}

void BaseLabStation::OnStationCompletion(bool shouldRestart) {
    Qev::ConsoleLog::Print(GetNode().GetName() + " Station has been completed task ");
    if (visual) {
        visual->SetProgressBar(0.0f, true);
        visual->SetProgressActive(shouldRestart);
    }
    onStationComplete.Raise();
    Raise(ACTION_onStationCompleteThisStation);
    Raise(ACTION_onStationCompleteAnyStation);
    AnalyticsWrapper::SendDesignEventUpdate("STATION", "COMPLETION", stationName);
    if (!doesLoopAfterCompletion) return;
    // Checked after the completion events, so values changed by their listeners count. If the
    // check fails, the staff move to the idle list; otherwise the next round is paid for now.
    if (!RequirementsMet()) {
        RemoveAllStaff();
        return;
    }
    if (!hasPaidFeed) PayRequirements();
}

// A looping station keeps its staff as long as the requirements for the next round are met. A
// station that runs once is switched off and emptied before OnStationCompletion, so listeners find
// no one at work there.
void BaseLabStation::SetStationCompleted() {
    if (doesLoopAfterCompletion) {
        if (visual) visual->SetProgressBar(1.0f, false);
        OnStationCompletion(true);
        return;
    }
    isStationActive = false;
    if (visual) {
        visual->SetProgressActive(false);
        visual->SetProgressBar(0.0f, true);
    }
    RemoveAllStaff();
    OnStationCompletion(false);
}

void BaseLabStation::ResetStation() {
    if (!GetNode().IsActiveInHierarchy()) {
        shouldReset = true;
        return;
    }
    if (SavedBaseLabStation* saved = SavedLabStation()) saved->completedWork = 0.0f;
    RemoveAllStaff();
    shouldReset = false;
}

// Writes the outcome either way, so a station whose requirements are no longer met is locked
// again, and one with no requirements is unlocked.
void BaseLabStation::CheckIfUnlocked() { HasBeenUnlocked(RequirementsMet()); }

// A forced highlight sticks: a plain UnHighlightStation leaves it on until it is called with
// resetForceStayOn.
void BaseLabStation::HighlightStation(bool forceStayOn) {
    if (forceStayOn) shouldForceHighlightOn = true;
    if (visual) visual->SetObjectHigherActive(true);
}

void BaseLabStation::UnHighlightStation(bool resetForceStayOn) {
    if (shouldForceHighlightOn && !resetForceStayOn) return;
    shouldForceHighlightOn = false;
    if (visual) visual->SetObjectHigherActive(false);
}

// Runs when onUpgradedEvent fires. The upgrade also unlocks the station, and it shortens the
// rounds: a goal of 100 with a stationUpgradeAmount of 10 becomes 90, and 80 after the next one.
void BaseLabStation::UpgradeStation() {
    HasBeenUnlocked(true);
    workToCompleteTask -= stationUpgradeAmount;
}

bool BaseLabStation::UpgradeStation(float amount) {
    workToCompleteTask -= amount;
    return true;
}

}  // namespace Vornel::Lab::Station
