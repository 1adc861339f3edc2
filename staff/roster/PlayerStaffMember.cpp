#include "staff/roster/PlayerStaffMember.h"

#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"

namespace Vornel::Staff {

::CareerLevel PlayerStaffMember::CareerLevel() const {
    return staffMember != nullptr ? staffMember->careerLevel : ::CareerLevel::NOT_SET;
}

bool PlayerStaffMember::CareerLevelUp(bool unlockNewDish) {
    if (staffMember == nullptr || staffMember->careerLevel == ::CareerLevel::Professor) return false;
    staffMember->careerLevel = unlockNewDish ? static_cast<::CareerLevel>(static_cast<int>(staffMember->careerLevel) + 1)
                                             : ::CareerLevel::Undergraduate;
    return true;
}

::CareerLevel PlayerStaffMember::GetPlayerCareerLevel() {
    if (!StaffManager::Exist() || StaffManager::instance->userStaffMember.Get() == nullptr) return ::CareerLevel::NOT_SET;
    return StaffManager::instance->userStaffMember->CareerLevel();
}

}  // namespace Vornel::Staff
