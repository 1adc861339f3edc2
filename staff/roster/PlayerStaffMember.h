#pragma once

#include "staff/roster/StaffMember.h"

namespace Vornel::Staff {

// The player's own character: its career level is the record's, and the main story raises it.
// For now only the level and its rise; the rise's extras (events, achievements, a new dish) build
// on this.
class PlayerStaffMember : public StaffMember {
public:
    PlayerStaffMember() = default;
    ~PlayerStaffMember() override = default;

    // The record's level, which changes in play; NOT_SET without a record.
    ::CareerLevel CareerLevel() const override;
    // One level up, or back to Undergraduate for a new career without unlockNewDish; false at
    // Professor, or without a record.
    bool CareerLevelUp(bool unlockNewDish);
    // The player character's level when there is a staff manager with one, else NOT_SET.
    static ::CareerLevel GetPlayerCareerLevel();
};

}  // namespace Vornel::Staff
