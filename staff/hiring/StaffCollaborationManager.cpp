#include "staff/hiring/StaffCollaborationManager.h"

#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

StaffMemberDataAsset* StaffCollaborationManager::GetStaffMember(int id) const {
    auto it = allStaffMembers.find(id);
    return it == allStaffMembers.end() ? nullptr : it->second.Get();
}

}  // namespace Vornel::Staff
