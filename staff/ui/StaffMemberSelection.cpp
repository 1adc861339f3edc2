#include "staff/ui/StaffMemberSelection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

void StaffMemberSelection::SetStaffMember(StaffMember* staffMember, Engine::Texture* texture) {
    currentStaffMember = staffMember;
    if (staffMember == nullptr) return;
    if (staffNameText && staffMember->Definition()) staffNameText->SetText(staffMember->Definition()->Forename());
    const float experience = std::clamp(staffMember->Experience() * 100.0f, 1.0f, 100.0f);
    if (staffExperienceText) staffExperienceText->SetText(std::to_string(static_cast<int>(std::nearbyint(experience))));
    if (staffMemberImage) staffMemberImage->texture = texture;
}

}  // namespace Vornel::Staff
