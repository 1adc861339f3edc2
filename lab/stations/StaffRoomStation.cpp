/*
 * Restores the energy of the members in the room on each update and invokes the station-complete
 * action when one fills up, and once per member at the start of a day.
 */
#include "lab/stations/StaffRoomStation.h"

#include "lab/clock/DaySimulator.h"
#include "gameui/rewards/RewardVisualController.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Lab::Station {

StaffRoomStation::StaffRoomStation() {
    stationName = "Staff Room";
    maxStaffOnStation = 4;
    workToCompleteTask = 0.0f;
    canMoveAwayWhileUsing = true;
    staffEnergyModifier = 6.0f;
    hasNoTasks = true;
}

void StaffRoomStation::Init() {
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onStartOfDay.Add([this] { StartOfDay(); }));
    BaseLabStation::Init();
}

void StaffRoomStation::StartOfDay() {
    for (std::size_t i = 0; i < currentLabMembers.size(); ++i)
        if (ACTION_onStationCompleteThisStation) ACTION_onStationCompleteThisStation->Invoke();
}

void StaffRoomStation::DayUpdate() {
    // The loop walks a copy, so a member leaving currentLabMembers on the way cannot invalidate
    // it.
    memberBuffer_.clear();
    for (const auto& member : currentLabMembers) memberBuffer_.push_back(member.Get());
    const float d = DayDelta();
    for (StaffMember* member : memberBuffer_) {
        if (member == nullptr || member->Definition() == nullptr) continue;
        if (member->StaffRoomBubble() == nullptr && UI::RewardVisualController::Exist())
            member->StaffRoomBubble(UI::RewardVisualController::instance->PlayStaffRoomBubble(member));
        // Taken before the update, so the action fires on the update that fills the member up and
        // not on later ones while they stay full. With the modifier at 6, a d of 0.01 adds 0.06
        // energy.
        const bool wasBelow = member->Energy() < member->Definition()->maxEnergyLevel;
        if (member->UpdateEnergy(staffEnergyModifier * d, false) && wasBelow && ACTION_onStationCompleteThisStation)
            ACTION_onStationCompleteThisStation->Invoke();
    }
}

}  // namespace Vornel::Lab::Station
