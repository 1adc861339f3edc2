#pragma once

#include "engine/core/Object.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/variables/EventVariable.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Staff {

// The player's own lab member. Their career level is the record's, and it rises with the main
// story; their experience is how far up the career they are, 0 to 1.
class PlayerStaffMember : public StaffMember {
public:
    PlayerStaffMember() = default;
    ~PlayerStaffMember() override = default;

    // The player character's level; NOT_SET without a staff manager.
    static ::CareerLevel GetPlayerCareerLevel();

    // (career level + progression within it) / 5.
    float Experience() const override;
    ::CareerLevel CareerLevel() const override;
    // One level up (a new career from Undergraduate when unlockNewDish is false); false at the top.
    bool CareerLevelUp(bool unlockNewDish);

    void OnCreated() override;
    // Also titles the current slot after the player: forename and the surname's initial.
    void InitializeStaffMember() override;

    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveManager{};
    Engine::Ref<Qev::EventVariable> onCareerLevelChange{};
};

}  // namespace Vornel::Staff
