#pragma once

#include "engine/core/Component.h"
#include "staff/character/StaffActivitySource.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::Staff {

// A lab member in the scene: the staff character that shows one employed person's saved record.
// Only what the culture-dish screen's pickers and the animations read of it so far; the roster
// builds the member's stats and work on it.
class StaffMember : public Engine::Component, public StaffActivitySource {
public:
    StaffMember() = default;
    ~StaffMember() override = default;

    // The record it shows; none for a spare character.
    SavedStaffMember* StaffSettings() const { return staffMember; }
    StaffMemberActivity CurrentActivity() const override { return currentActivity; }
    float Energy() const { return staffMember != nullptr ? staffMember->currentEnergy : 0.0f; }
    virtual float Experience() const { return staffMember != nullptr ? staffMember->currentExperience : 0.0f; }
    // Away from the lab: on a course or sent home.
    bool IsUpgrading() const { return isUpgrading; }

    // Owned by the hiring state's records.
    SavedStaffMember* staffMember = nullptr;
    StaffMemberActivity currentActivity = StaffMemberActivity::Idle;
    bool isUpgrading = false;
};

}  // namespace Vornel::Staff
