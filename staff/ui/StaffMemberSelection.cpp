/*
 * Writes one member into the row's forename, experience and picture widgets, skipping widgets that
 * are not set.
 */
#include "staff/ui/StaffMemberSelection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

int StaffMemberSelection::ExperienceShown(float experience) {
    // The clamp comes before the rounding: 0 shows as 1, 0.456 as 46 and 1.2 as 100.
    return static_cast<int>(std::nearbyint(std::clamp(experience * 100.0f, 1.0f, 100.0f)));
}

void StaffMemberSelection::SetStaffMember(StaffMember* member, Engine::Texture* texture) {
    staffMember = member;
    // With no member both texts are emptied, so a reused row keeps nothing old.
    const StaffMemberDataAsset* definition = member != nullptr ? member->Definition() : nullptr;
    if (forenameText) forenameText->text = definition != nullptr ? definition->Forename() : std::string{};
    if (experienceText)
        experienceText->text = member != nullptr ? std::to_string(ExperienceShown(member->Experience())) : std::string{};
    if (picture) picture->texture = texture;
}

}  // namespace Vornel::Staff
