#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "staff/character/StaffMemberHeadRender.h"

namespace Vornel::Staff {

class StaffMember;

// One face of the staff menu's row: a member's head portrait, greyed unless it is the one
// selected; empty, or locked when the lab has no slot for a member there.
class StaffMemberUIButton : public Engine::Component {
public:
    static inline const char* const GRAY_FACTOR = "_GrayFactor";

    StaffMemberUIButton() = default;
    ~StaffMemberUIButton() override = default;

    StaffMember* AssociatedStaffMember() const { return associatedStaffMember.Get(); }
    void SetStaffMember(StaffMember* staffMember);
    void ClearStaffMemeber(bool locked);
    void OnStaffButtonPressed();
    void ScaleUp();
    void ResetScale(bool force);

    void OnCreated() override;

    Engine::Ref<StaffMember> associatedStaffMember{};
    Engine::Ref<Engine::Graphic> staffImage{};
    Engine::Ref<Engine::Image> lockedImage{};
    Engine::Ref<Engine::Animator> anim{};
    // The face's own material, so each face greys on its own.
    Engine::Ref<Engine::Material> matInstance{};
    Engine::Ref<Engine::Button> button{};
    // The rig that draws this face's portrait into the staff image (a raw image); optional.
    Engine::Ref<StaffMemberHeadRender> portrait{};

private:
    void Gray(float amount);
};

}  // namespace Vornel::Staff
