#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/singleton/Singleton.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// The lab's roster, one per lab scene. For now only what a saved record needs to find the
// player's definition and what the staff picker reads; the roster itself builds on this.
class StaffManager : public Qev::Singleton<StaffManager> {
public:
    StaffManager() = default;
    ~StaffManager() override = default;

    // The lab member whose record refers to the definition; none without a manager or a match.
    static StaffMember* GetStaffMemberFromSettings(const StaffMemberDataAsset* definition) {
        if (!Exist() || definition == nullptr) return nullptr;
        for (StaffMember* member : instance->GetWorld().EnabledComponents<StaffMember>())
            if (const SavedStaffMember* record = member->StaffSettings(); record && record->StaffMember() == definition)
                return member;
        return nullptr;
    }

    // The player's definition (editor-set).
    Engine::Ref<StaffMemberDataAsset> userStaffCharacter{};
    // The records of the staff employed in the slot, the player first; the hiring state owns them.
    std::vector<SavedStaffMember*> employedStaffMembers{};
};

}  // namespace Vornel::Staff
