#pragma once

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// The lab's roster, one per lab scene. For now only what a saved record needs to find the
// player's definition; the roster itself builds on this.
class StaffManager : public Qev::Singleton<StaffManager> {
public:
    StaffManager() = default;
    ~StaffManager() override = default;

    // Every lab member's happiness changes by the amount. No lab member is on the roster yet, so
    // nobody's changes.
    void UpdateAllStaffHappiness(float changeAmmount) { (void)changeAmmount; }

    // The player's definition (editor-set).
    Engine::Ref<StaffMemberDataAsset> userStaffCharacter{};
};

}  // namespace Vornel::Staff
