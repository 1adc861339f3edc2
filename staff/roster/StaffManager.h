#pragma once

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;
class PlayerStaffMember;

// The lab's roster, one per lab scene. For now only what a saved record needs to find the
// player's definition and what stories ask of it; the roster itself builds on this.
class StaffManager : public Qev::Singleton<StaffManager> {
public:
    StaffManager() = default;
    ~StaffManager() override = default;

    // The lab's founding principal investigator: who speaks in a story when nobody else can.
    StaffMemberDataAsset* PrincipalInvestigator() const { return originalPI.Get(); }
    // A collaborator for a story or dilemma; none while the roster keeps nobody.
    StaffMemberDataAsset* GetRandomStaffMemberFromLab() { return nullptr; }

    // The player's definition (editor-set).
    Engine::Ref<StaffMemberDataAsset> userStaffCharacter{};
    // The player's character in the lab (editor-set).
    Engine::Ref<PlayerStaffMember> userStaffMember{};
    Engine::Ref<StaffMemberDataAsset> originalPI{};
};

}  // namespace Vornel::Staff
