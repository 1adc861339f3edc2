/*
 * Gives portrait i the definition at index i, and null past the list's end so earlier faces do not
 * linger.
 */
#include "staff/ui/StaffMemberHeadRenderController.h"

namespace Vornel::Staff {

void StaffMemberHeadRenderController::SetStaff(const std::vector<StaffMemberDataAsset*>& staff) {
    for (std::size_t i = 0; i < headRenderers.size(); ++i)
        if (headRenderers[i]) headRenderers[i]->ShowLabMember(i < staff.size() ? staff[i] : nullptr);
}

}  // namespace Vornel::Staff
