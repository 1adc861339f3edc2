#include "staff/roster/StaffMember.h"

#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

::CareerLevel StaffMember::CareerLevel() const {
    if (staffMember == nullptr || staffMember->StaffMember() == nullptr) return ::CareerLevel::NOT_SET;
    return staffMember->StaffMember()->careerLevel;
}

}  // namespace Vornel::Staff
