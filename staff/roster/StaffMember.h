#pragma once

#include "engine/core/Component.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Staff {

class SavedStaffMember;

// A staff character in the lab showing one employed person's saved record. For now only what the
// story and the main story ask of it; the member's stats, work and absences build on this.
class StaffMember : public Engine::Component {
public:
    StaffMember() = default;
    ~StaffMember() override = default;

    // The record shown; none on a spare character.
    SavedStaffMember* StaffSettings() const { return staffMember; }
    void StaffSettings(SavedStaffMember* record) { staffMember = record; }
    // The definition's level; NOT_SET without a record.
    virtual ::CareerLevel CareerLevel() const;
    // Away on a course or sent home; nobody goes away yet.
    bool IsUpgrading() const { return false; }

    SavedStaffMember* staffMember = nullptr;
};

}  // namespace Vornel::Staff
