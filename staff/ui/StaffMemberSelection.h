#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Vornel::Staff {

class StaffMember;

// One row of a staff list: the member's forename, experience and head picture, and the button
// whose click the list owning the row decides.
class StaffMemberSelection : public Engine::Component {
public:
    StaffMemberSelection() = default;
    ~StaffMemberSelection() override = default;

    StaffMember* Member() const { return staffMember.Get(); }
    Engine::Button* SelectButton() const { return selectButton.Get(); }

    // Stores the member and refreshes the row; none as the picture clears it.
    void SetStaffMember(StaffMember* member, Engine::Texture* picture);
    // Experience as the row shows it: x 100, held within 1..100, no decimals.
    static int ExperienceShown(float experience);

    Engine::Ref<StaffMember> staffMember{};
    Engine::Ref<Engine::Text> forenameText{};
    Engine::Ref<Engine::Text> experienceText{};
    Engine::Ref<Engine::RawImage> picture{};
    Engine::Ref<Engine::Button> selectButton{};
};

}  // namespace Vornel::Staff
