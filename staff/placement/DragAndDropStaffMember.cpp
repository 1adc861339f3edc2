/*
 * Lets the player pick up a staff member and turns the drop into a place at a station or an idle
 * point, followed by a walk there. CanInteract gives up the member's present place, StateChange
 * turns gesture changes into TouchBegin and TouchEnd, and DragUpdate lights the station under the
 * member in between. TouchEnd casts the ray again, tries the station and falls back to an idle
 * point. Both ways lead through StartWalk, which blocks picking up until EndWalk restores it.
 * Because the old place is released at pick-up, a drop has to find a new one.
 */
#include "staff/placement/DragAndDropStaffMember.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/stations/BaseLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "presentation/easing/EasingLerps.h"
#include "staff/placement/RoomHoverText.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffAnimation.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

namespace {
using Engine::GestureState;
using Lab::Station::LabStationManager;
}  // namespace

const std::string& DragAndDropStaffMember::LabStationLayerName() {
    static const std::string name = "LabStation";
    return name;
}

void DragAndDropStaffMember::StaffMember(Staff::StaffMember* member) { staffMember = member; }

// The drag plane comes from the manager, so both change together and a null manager clears both.
void DragAndDropStaffMember::StaffManager(Staff::StaffManager* manager) {
    staffManager = manager;
    dragPlane = manager != nullptr ? manager->FrontOfLab() : nullptr;
}

void DragAndDropStaffMember::InitActions(GeneratedAction* onDrop, GeneratedAction* onPickUp) {
    ACTION_OnDropAnyStaff = onDrop;
    ACTION_OnPickUpAnyStaff = onPickUp;
}

void DragAndDropStaffMember::Appear() { GetNode().SetActive(true); }

void DragAndDropStaffMember::Disappear() { GetNode().SetActive(false); }

void DragAndDropStaffMember::OnCreated() {
    DragAndDrop::OnCreated();
    staffMember = GetComponent<Staff::StaffMember>();
    characterVisual = GetComponent<CharacterVisual>();
    animation = GetComponent<StaffAnimation>();
}

// A member held when the day starts or the game resumes is put down as if released. The flag is
// tested because TouchEnd would otherwise send members who are not being carried off to an idle
// point.
void DragAndDropStaffMember::OnStarted() {
    if (!DaySimulator::Exist()) return;
    auto dropHeld = [this] {
        if (isBeingDragged) TouchEnd();
    };
    Keep(DaySimulator::instance->onStartOfDay.Add(dropHeld));
    Keep(DaySimulator::instance->onUnPause.Add(dropHeld));
}

// Only the walking flags are put back here. The member is not moved to the walk's target and the
// drop action is not invoked.
void DragAndDropStaffMember::OnDisabled() {
    DragAndDrop::OnDisabled();
    // A walk cut short by a hidden member must not leave them unpickable.
    if (walking_) EndWalk();
}

// ---------------------------------------------------------------- stations and activities

Lab::Station::BaseLabStation* DragAndDropStaffMember::GetCurrentLabStation() const {
    return staffMember ? GetLabStation(staffMember->CurrentActivity()) : nullptr;
}

// The two idle activities belong to no station and give null silently. An activity without a case
// of its own leaves the switch, is logged and gives null too.
Lab::Station::BaseLabStation* DragAndDropStaffMember::GetLabStation(StaffMemberActivity activity) const {
    if (!LabStationManager::Exist()) return nullptr;
    const LabStationManager& stations = *LabStationManager::instance;
    switch (activity) {
        case StaffMemberActivity::Idle:
        case StaffMemberActivity::IdleByStation: return nullptr;
        case StaffMemberActivity::StaffRoom:
        case StaffMemberActivity::ResearchPaperStation:
        case StaffMemberActivity::FeedCellsStation:
        case StaffMemberActivity::StemCellStation:
        case StaffMemberActivity::DifferentiationStation:
        case StaffMemberActivity::SocialStation: return stations.GetLabStation(activity);
    }
    Qev::ConsoleLog::Print("Current staff member actifity not implemented");
    return nullptr;
}

// The reverse of GetLabStation: each station activity is looked up in turn and the first whose
// station is the given one wins. A new station activity has to be added both to this list and to
// the switch above, or its station is reported as Idle.
StaffMemberActivity DragAndDropStaffMember::GetActivityTypeFromLabStation(const BaseLabStation* station) {
    if (station != nullptr && LabStationManager::Exist()) {
        const LabStationManager& stations = *LabStationManager::instance;
        static constexpr StaffMemberActivity order[] = {
            StaffMemberActivity::StaffRoom,        StaffMemberActivity::ResearchPaperStation,
            StaffMemberActivity::FeedCellsStation, StaffMemberActivity::StemCellStation,
            StaffMemberActivity::DifferentiationStation, StaffMemberActivity::SocialStation};
        for (StaffMemberActivity activity : order)
            if (stations.GetLabStation(activity) == station) return activity;
    }
    Qev::ConsoleLog::PrintError("Give station was either null or not implemented");
    return StaffMemberActivity::Idle;
}

// ---------------------------------------------------------------- picking up

bool DragAndDropStaffMember::CanInteract() {
    // More than a question: once the tests for night, upgrade and definition have passed, it
    // releases the member's station or idle point. Call it only when a pick-up is really meant.
    Staff::StaffMember* member = staffMember.Get();
    if (!staffManager && !alwaysAllowDrag) {
        Qev::ConsoleLog::PrintWarning("Staff manager is not set on staff member " + (member ? member->Name() : std::string()));
        return false;
    }
    if (DaySimulator::Exist() && DaySimulator::instance->IsNightTime()) return false;
    if (member == nullptr || member->IsUpgrading()) return false;
    StaffMemberDataAsset* definition = member->Definition();
    if (definition == nullptr) return false;
    if (staffManager) {
        BaseLabStation* station = GetCurrentLabStation();
        if (station != nullptr && !alwaysAllowDrag) {
            // A station may refuse to let its worker go. The pick-up then fails before the idle
            // point is touched.
            if (!station->RemoveStaff(definition, false, false)) return false;
            staffManager->UnassignStaffMemberFromIdlePoint(definition);
        } else if (member->CurrentActivity() == StaffMemberActivity::IdleByStation) {
            // IdleByStation maps to no station, so the one they wait beside is found through the
            // last station they were sent to, and that station holds the idle place.
            if (BaseLabStation* last = GetLabStation(member->lastStationInteractedWith)) last->UnassignFromIdle(definition);
        } else {
            staffManager->UnassignStaffMemberFromIdlePoint(definition);
        }
    }
    return DragAndDrop::CanInteract();
}

// Only changes into or out of Idle matter. Going from Idle to another state begins the drag, a
// change between two other states does nothing here, and a return to Idle ends it.
void DragAndDropStaffMember::StateChange(const Engine::GestureStateChange& stateChangeArgs) {
    DragAndDrop::StateChange(stateChangeArgs);
    if (stateChangeArgs.state == GestureState::Idle)
        TouchEnd();
    else if (stateChangeArgs.previousState == GestureState::Idle)
        TouchBegin();
}

// isBeingDragged, set here, is what lets DragUpdate look for stations and lets a new day or an
// unpause end the drag.
void DragAndDropStaffMember::TouchBegin() {
    if (characterVisual) characterVisual->SetAsFrontRenderOrder();
    if (animation) animation->PlayAnimation(StaffAnimationTriggerEnum::SA_Dragging);
    if (RoomHoverText::Exist()) RoomHoverText::instance->ShowText();
    isBeingDragged = true;
    if (ACTION_OnPickUpAnyStaff) ACTION_OnPickUpAnyStaff->Invoke();
}

// ---------------------------------------------------------------- carrying and dropping

Lab::Station::BaseLabStation* DragAndDropStaffMember::RayCastForLabStation() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return nullptr;
    // The ray starts at the dragged point and follows the camera's view direction, not straight
    // down, so it finds the station behind the member as the player sees it.
    const Engine::Ray ray{GetTransform().Position() + DragPoint(), glm::normalize(camera->GetTransform().Forward())};
    Engine::RaycastHit hit;
    // The mask limits the ray to the station layer, so other members or furniture in between do
    // not block it.
    const Engine::LayerMask mask = Engine::Layers::Bit(Engine::Layers::Named(LabStationLayerName()));
    if (!Engine::Physics::Raycast(ray, hit, Engine::Physics::kInfinity, mask)) return nullptr;
    Engine::Node* node = hit.GetNode();
    // The station component has to sit on the very node that was hit; a hit on any other node
    // counts as no station.
    return node != nullptr ? node->GetComponent<BaseLabStation>() : nullptr;
}

void DragAndDropStaffMember::ForgetHoveredStation() {
    if (BaseLabStation* remembered = currentlyHoveringLabStation.Get()) remembered->UnHighlightStation(false);
    currentlyHoveringLabStation.Reset();
}

void DragAndDropStaffMember::DragUpdate() {
    // The base goes first so that the ray below starts from the member's position for this update.
    DragAndDrop::DragUpdate();
    // The base eases on after the drop; a dropped member lights nothing.
    if (!isBeingDragged) return;
    BaseLabStation* station = RayCastForLabStation();
    if (station == nullptr) {
        ForgetHoveredStation();
        if (RoomHoverText::Exist()) RoomHoverText::instance->SetDefaultText();
        return;
    }
    // Staying over the same station changes nothing, so its highlight is not restarted at each
    // update. A station that refused the member is not remembered and is asked again each time, so
    // it lights up once it has room.
    if (station == currentlyHoveringLabStation.Get()) return;
    // A station left behind is forgotten with its highlight, so coming back to it lights it again.
    ForgetHoveredStation();
    if (staffMember && station->CanAttachStaff(staffMember->Definition())) {
        currentlyHoveringLabStation = station;
        station->HighlightStation(false);
    }
    if (currentlyHoveringLabStation && RoomHoverText::Exist())
        RoomHoverText::instance->SetText(currentlyHoveringLabStation->stationName);
}

void DragAndDropStaffMember::TouchEnd() {
    // Cleared before anything else, so later updates of the base's easing cannot light a station
    // again.
    isBeingDragged = false;
    if (characterVisual) characterVisual->SetRenderOrderInScene();
    if (animation) animation->PlayAnimation(StaffAnimationTriggerEnum::SA_Idle);
    if (RoomHoverText::Exist()) RoomHoverText::instance->HideText();
    ForgetHoveredStation();
    // The ray is cast anew because the remembered station has just been forgotten, and it would in
    // any case only have been one that could take the member.
    if (BaseLabStation* station = RayCastForLabStation()) {
        station->UnHighlightStation(false);
        if (MoveToLabStation(station)) return;
    }
    // Reached when no station was hit or the station had no room.
    MoveToIdlePosition();
    SetState(DragAndDropState::Idle);
}

bool DragAndDropStaffMember::SendToStaffRoom() {
    BaseLabStation* staffRoom = LabStationManager::Exist() ? LabStationManager::instance->GetLabStation(StaffMemberActivity::StaffRoom)
                                                           : nullptr;
    if (MoveToLabStation(staffRoom)) return true;
    // A full room: rest where the lab has room instead.
    MoveToIdlePosition();
    // Tells whether a walk is under way, not whether an idle point was found: MoveToIdlePosition
    // starts a walk even when the member stays put.
    return walking_;
}

// False means no walk was started and the caller must find another place. At an unlocked station
// the member is attached first and given a position second, and only when both succeed does the
// walk begin and the activity change.
bool DragAndDropStaffMember::MoveToLabStation(BaseLabStation* labStation) {
    Staff::StaffMember* member = staffMember.Get();
    if (labStation == nullptr || member == nullptr) return false;
    StaffMemberDataAsset* definition = member->Definition();
    if (labStation->HasBeenUnlocked()) {
        if (!labStation->AttachStaff(definition, false)) return false;
        StaffManager::StaffPositionPoint* point = labStation->GetStaffPlacementPosition(member);
        if (point == nullptr) {
            // Without a place the member is not one of its workers.
            labStation->RemoveStaff(definition, true, false);
            return false;
        }
        StartWalk(point->Position(), true, point->flipped);
        const StaffMemberActivity activity = GetActivityTypeFromLabStation(labStation);
        member->CurrentActivity(activity);
        // Kept beside the current activity because it survives a change to idling, when
        // CanInteract needs it to find the station again.
        member->lastStationInteractedWith = activity;
        return true;
    }
    // A locked station takes no workers, so the member goes to the closest idle point instead.
    // That still returns true, which keeps TouchEnd from looking for a second place.
    if (!StaffManager::Exist()) return false;
    const auto point = StaffManager::instance->AssignStaffMemberToClosestIdlePoint(member);
    if (!point) return false;
    StartWalk(*point, false, std::nullopt);
    return true;
}

// A walk starts in every case, even one of no length, so the steps at the end of Walk, such as the
// drop action and the render order, also run for a member who stays put.
void DragAndDropStaffMember::MoveToIdlePosition() {
    Staff::StaffMember* member = staffMember.Get();
    std::optional<glm::vec3> point;
    if (staffManager && member != nullptr) point = staffManager->AssignStaffMemberToClosestIdlePoint(member);
    if (member != nullptr) member->CurrentActivity(StaffMemberActivity::Idle);
    // No point to be had: the member stays where they stand.
    StartWalk(point.value_or(GetTransform().Position()), false, std::nullopt);
}

// ---------------------------------------------------------------- walking

void DragAndDropStaffMember::StartWalk(glm::vec3 target, bool toStation, std::optional<bool> facing) {
    // A walk may replace one still running. interactable is then already false because of the
    // first walk, so the value saved at its start is kept; saving again would leave the member
    // unpickable for good.
    if (walking_) {
        walk_.Stop();
    } else {
        interactableBeforeWalk_ = interactable;
    }
    walking_ = true;
    interactable = false;
    const Qev::EasingLerp easing = toStation ? moveToStaionLerp : moveToIdelLerp;
    walk_ = StartRoutine(Walk(target, easing, facing));
}

// A coroutine that outlives the call that started it, hence the parameters by value: references to
// the caller's variables would dangle after the first wait.
Engine::Routine DragAndDropStaffMember::Walk(glm::vec3 target, Qev::EasingLerp easing, std::optional<bool> facing) {
    Engine::Transform& transform = GetTransform();
    const glm::vec3 start = transform.Position();
    const glm::vec3 offset = target - start;
    const glm::vec3 startScale = transform.LocalScale();
    glm::vec3 scaleChange(0.0f);
    // Facing is done by mirroring the x scale, and the scale change is spread over the walk. From
    // a scale of 1 to flipped the change in x is -2, so x is 0 at the halfway blend and -1 at the
    // end. Without a facing the change is zero and the scale stays.
    if (facing) scaleChange = (*facing ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f)) - startScale;
    // A distance of 6 at speed 3 takes 2 seconds. A speed of zero or less gives a duration of 0,
    // which skips the loop and puts the member at the target at once, without dividing by zero.
    const float duration = moveSpeed > 0.0f ? glm::length(offset) / moveSpeed : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // The last frame usually overshoots the duration, so progress is held at 1 before it is
        // eased.
        const float k = Qev::EasingLerps::EasingLerp(easing.lerpType, easing.inoutType, std::min(elapsed / duration, 1.0f), 0.0f, 1.0f, 1.0f);
        transform.SetPosition(start + offset * k);
        transform.SetLocalScale(startScale + scaleChange * k);
    }
    // Sets the exact end values whatever the easing returned last, and is the only movement when
    // the duration is zero.
    transform.SetPosition(target);
    transform.SetLocalScale(startScale + scaleChange);
    // The walk is closed before the action is invoked, so its listeners already find the member
    // standing and with their earlier interactability.
    EndWalk();
    if (ACTION_OnDropAnyStaff) ACTION_OnDropAnyStaff->Invoke();
    if (characterVisual) characterVisual->SetRenderOrderInScene();
}

// Restores the saved value instead of simply setting true, so a member who could not be picked up
// before the walk still cannot be afterwards.
void DragAndDropStaffMember::EndWalk() {
    walking_ = false;
    interactable = interactableBeforeWalk_;
}

}  // namespace Vornel::Staff
