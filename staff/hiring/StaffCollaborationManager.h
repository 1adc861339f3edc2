#pragma once

#include <map>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// Hiring and dismissal of collaborators, one per lab scene. For now only the lookup by id that a
// saved record uses to find its definition again; hiring builds on this.
class StaffCollaborationManager : public Qev::Singleton<StaffCollaborationManager> {
public:
    StaffCollaborationManager() = default;
    ~StaffCollaborationManager() override = default;

    // The definition with that id, or none.
    StaffMemberDataAsset* GetStaffMember(int id) const;
    // One more collaborator may join the lab (a career rise); no slots are kept yet.
    void IncrementStaffMemberSlots() {}

    // Every definition by its id.
    std::map<int, Engine::Ref<StaffMemberDataAsset>> allStaffMembers{};
};

}  // namespace Vornel::Staff
