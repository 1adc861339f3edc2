#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Vornel::Staff {

class StaffMember;

// One row of the staff picker: the member's forename, their experience out of 100 and their face.
class StaffMemberSelection : public Engine::Component {
public:
    StaffMemberSelection() = default;
    ~StaffMemberSelection() override = default;

    void SetStaffMember(StaffMember* staffMember, Engine::Texture* texture);
    // The picker replaces its click listeners.
    Engine::Button* SelectButton() const { return selectButton.Get(); }
    StaffMember* CurrentStaffMember() const { return currentStaffMember.Get(); }

    Engine::Ref<Engine::Text> staffNameText{};
    Engine::Ref<Engine::Text> staffExperienceText{};
    Engine::Ref<Engine::RawImage> staffMemberImage{};
    Engine::Ref<Engine::Button> selectButton{};
    Engine::Ref<StaffMember> currentStaffMember{};
};

}  // namespace Vornel::Staff
