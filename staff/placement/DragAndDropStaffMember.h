#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "lab/actions/GeneratedAction.h"
#include "presentation/easing/EasingLerp.h"
#include "gameui/drag/DragAndDrop.h"
#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::Lab::Station {
class BaseLabStation;
}

namespace Vornel::Staff {

class CharacterVisual;
class StaffAnimation;
class StaffManager;
class StaffMember;

// Picking a lab member up with a finger and dropping them on a station. Picking up releases the
// member from their station or idle point; while they are carried the station under them lights
// up if it would take them; a drop on a station that takes them walks them to its free place,
// anywhere else to the nearest free idle point. While a member walks they cannot be picked up;
// a new walk replaces the one under way.
class DragAndDropStaffMember : public Lab::DragAndDrop {
public:
    using BaseLabStation = Lab::Station::BaseLabStation;

    DragAndDropStaffMember() = default;
    ~DragAndDropStaffMember() override = default;

    // The physics layer of the stations' drop colliders.
    static const std::string& LabStationLayerName();

    Staff::StaffMember* StaffMember() const { return staffMember.Get(); }
    void StaffMember(Staff::StaffMember* member);
    Staff::StaffManager* StaffManager() const { return staffManager.Get(); }
    // Members are carried at the depth of the manager's front of the lab.
    void StaffManager(Staff::StaffManager* manager);

    void InitActions(GeneratedAction* onDrop, GeneratedAction* onPickUp);
    void Appear();
    void Disappear();

    // The staff room, or an idle point when it will not take the member; whether a walk started.
    bool SendToStaffRoom();
    // At a locked station the member goes to an idle point instead, keeping their activity.
    bool MoveToLabStation(BaseLabStation* labStation);
    void MoveToIdlePosition();
    BaseLabStation* GetCurrentLabStation() const;
    BaseLabStation* GetLabStation(StaffMemberActivity activity) const;
    static StaffMemberActivity GetActivityTypeFromLabStation(const BaseLabStation* station);

    bool IsWalking() const { return walking_; }

    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    bool CanInteract() override;
    void DragUpdate() override;
    void StateChange(const Engine::GestureStateChange& stateChangeArgs) override;

    bool alwaysAllowDrag = false;
    Engine::Ref<Staff::StaffMember> staffMember{};
    Engine::Ref<Staff::StaffManager> staffManager{};
    Engine::Ref<CharacterVisual> characterVisual{};
    Engine::Ref<StaffAnimation> animation{};
    // World units a second.
    float moveSpeed = 15.0f;
    Qev::EasingLerp moveToIdelLerp{Qev::EasingLerps::Circ, Qev::EasingLerps::EaseInOut};
    Qev::EasingLerp moveToStaionLerp{Qev::EasingLerps::Expo, Qev::EasingLerps::EaseInOut};
    Engine::Ref<BaseLabStation> currentlyHoveringLabStation{};
    Engine::Ref<GeneratedAction> ACTION_OnDropAnyStaff{};
    Engine::Ref<GeneratedAction> ACTION_OnPickUpAnyStaff{};
    bool isBeingDragged = false;

private:
    void TouchBegin();
    void TouchEnd();
    BaseLabStation* RayCastForLabStation() const;
    void ForgetHoveredStation();
    // facing: whether to end mirrored; none keeps the scale.
    void StartWalk(glm::vec3 target, bool toStation, std::optional<bool> facing);
    Engine::Routine Walk(glm::vec3 target, Qev::EasingLerp easing, std::optional<bool> facing);
    void EndWalk();

    Engine::RoutineHandle walk_{};
    bool walking_ = false;
    // What interactable was before the walks under way began.
    bool interactableBeforeWalk_ = true;
};

}  // namespace Vornel::Staff
