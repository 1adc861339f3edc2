#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/TapGesture.h"
#include "engine/physics/Collider.h"
#include "foundation/variables/EventVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/stations/SavedBaseLabStation.h"
#include "lab/stations/StationRequirements.h"
#include "lab/stations/StationVisual.h"
#include "staff/character/StaffAnimationTriggerEnum.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::Staff {
class StaffMember;
class StaffMemberDataAsset;
}  // namespace Vornel::Staff

namespace Vornel::Lab::Station {

// A place in the lab where staff work. A task needs workToCompleteTask member-days of work; each
// clock tick of day fraction d, every member adds LAB_PRODUCTIVITY x d x 0.5 + d x (1 + their
// productivity) and their energy changes by staffEnergyModifier x d. The start requirements are
// checked and charged once per task, when its first member attaches (or when a looping station
// restarts). A finished task either starts the next with the same staff (looping) or leaves them
// standing idle by the station, holding their places. What lasts (unlocked, work done, who works
// here) is in the SavedBaseLabStation beside it; members stand on the StaffPlacementLocations
// below it; the highlight and progress bar are its StationVisual. Members are walked last to first
// wherever they may leave during the walk.
class BaseLabStation : public Engine::Component {
public:
    using StaffMember = Staff::StaffMember;
    using StaffMemberDataAsset = Staff::StaffMemberDataAsset;
    using StaffPositionPoint = Staff::StaffManager::StaffPositionPoint;

    BaseLabStation() = default;
    ~BaseLabStation() override = default;

    virtual Staff::StaffMemberActivity StationActivity();

    // Writing also switches the station's tap collider.
    bool HasBeenUnlocked() const;
    void HasBeenUnlocked(bool unlocked);
    bool IsStationActive() const { return isStationActive; }
    int NumberOfCurrentLabMembers() const { return static_cast<int>(currentLabMembers.size()); }
    SavedBaseLabStation* SavedLabStation() const;
    float CompletedWork() const;

    bool CanAttachStaff(const StaffMemberDataAsset* staffModel) const;
    // skipSimulation is not used.
    bool AttachStaff(StaffMemberDataAsset* staffModel, bool skipSimulation);
    bool CanRemoveStaff(const StaffMemberDataAsset* staffModel) const;
    virtual bool RemoveStaff(StaffMemberDataAsset* staffModel, bool force, bool addToIdle);
    void RemoveAllStaff();
    // Reserves the first free place for the member; none when every place is held.
    StaffPositionPoint* GetStaffPlacementPosition(const StaffMember* staffMember);
    void UnassignFromIdle(const StaffMemberDataAsset* staffModel);
    bool IsWorking(const StaffMemberDataAsset* staffModel) const;
    bool IsIdling(const StaffMemberDataAsset* staffModel) const;

    virtual void DayUpdate();
    virtual void UpdateLabStationGoals();
    // Finishes the task under way at once.
    void SetStationCompleted();
    virtual void ResetStation();
    // Unlocked exactly when every requirement is met.
    void CheckIfUnlocked();
    void SetStationInteractable(bool interactable) { canAttachStaff = interactable; }
    void HighlightStation(bool forceStayOn);
    void UnHighlightStation(bool resetForceStayOn);
    void UpgradeStation();
    bool UpgradeStation(float amount);
    virtual void LabStationTapped();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    std::string stationName = "UNNAMED STATION";

    // Open in a new lab; the tutorial opens these again once it has welcomed the player.

    bool startsUnlocked = false;
    bool canAttachStaff = true;
    std::vector<StationRequirements> TEMP_requirements{};
    bool canMoveAwayWhileUsing = false;
    int maxStaffOnStation = 1;
    bool isStationActive = false;
    std::vector<Engine::Ref<StaffMember>> currentLabMembers{};
    // The staff room; the work cycle does not read it.
    bool hasNoTasks = false;
    float workToCompleteTask = 1.0f;
    float stationUpgradeAmount = 0.005f;
    std::vector<StaffPositionPoint> positionPoints{};
    std::vector<Engine::Ref<StaffMemberDataAsset>> idlingStaff{};
    Engine::Event<> onAttachStaff{};
    Engine::Event<> onStationComplete{};
    Engine::Event<> onStationTap{};
    float staffEnergyModifier = -1.1f;
    // Not applied by any station.
    float staffExperienceGainOnCompete = 0.01f;
    bool doesLoopAfterCompletion = false;
    bool hasStaffAnimation = false;
    Staff::StaffAnimationTriggerEnum staffAnimation = Staff::StaffAnimationTriggerEnum::SA_Differentiation;
    Engine::Ref<StationVisual> visual{};
    Engine::Ref<GeneratedAction> ACTION_onAttachThisStation{};
    Engine::Ref<GeneratedAction> ACTION_onAttachAnyStation{};
    Engine::Ref<GeneratedAction> ACTION_onStationCompleteThisStation{};
    Engine::Ref<GeneratedAction> ACTION_onStationCompleteAnyStation{};
    Engine::Ref<GeneratedAction> ACTION_OnCompleteStationWithMultipleStaff{};
    Engine::Ref<Qev::EventVariable> onUpgradedEvent{};
    // The station's tap target: the collider and gesture that HasBeenUnlocked switches.
    Engine::Ref<Engine::Collider> tapCollider{};
    Engine::Ref<Engine::TapGesture> tapGesture{};
    bool hasBeenInitilized = false;
    bool shouldReset = false;
    bool hasPaidFeed = false;
    bool shouldForceHighlightOn = false;

protected:
    virtual void Init();
    virtual void OnTimeInitlization();
    virtual void StaffAttached(StaffMember* staffMember);
    virtual void OnStationCompletion(bool shouldRestart);
    void AddIdlingStaff();
    bool RequirementsMet() const;
    void PayRequirements();
    // Places a restored or newly attached member on a free place, mirrored on a flipped one.
    bool PlaceMember(StaffMember* staffMember);
    static float DayDelta();
    static bool IsNight();
    static bool IsClockStopped();

    // Kept copies for walks over lists that change as they are walked.
    std::vector<StaffMember*> memberBuffer_{};
    std::vector<Engine::Ref<StaffMemberDataAsset>> idleBuffer_{};

private:
    void SaveMemberIds();
    Engine::Subscription upgraded_{};
    Engine::Subscription tapped_{};
};

}  // namespace Vornel::Lab::Station
