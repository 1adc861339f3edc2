/*
 * Shows a member on one face of the staff menu and reports presses on it to the StaffMenuUI
 * instance. SetStaffMember and ClearStaffMemeber fill and empty the face. ScaleUp and ResetScale
 * switch its selected look, with a grey factor of 0 when raised and 1 when reset.
 */
#include "staff/ui/StaffMemberUIButton.h"

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "staff/roster/StaffMember.h"
#include "staff/ui/StaffMenuUI.h"

namespace Vornel::Staff {

void StaffMemberUIButton::OnCreated() {
    if (staffImage) matInstance = staffImage->MaterialForEdit();
    if (!button) button = GetComponent<Engine::Button>();
    if (button) Keep(button->onClick.Add([this] { OnStaffButtonPressed(); }));
}

void StaffMemberUIButton::Gray(float amount) {
    // Fetched here as well, for a call that comes before OnCreated has run.
    if (!matInstance && staffImage) matInstance = staffImage->MaterialForEdit();
    if (matInstance) matInstance->SetFloat(GRAY_FACTOR, amount);
}

void StaffMemberUIButton::SetStaffMember(StaffMember* staffMember) {
    associatedStaffMember = staffMember;
    if (portrait && staffMember != nullptr) {
        portrait->ShowLabMember(staffMember->Definition());
        // Only a raw image has a texture to set; another kind of graphic keeps what it shows.
        if (auto* picture = dynamic_cast<Engine::RawImage*>(staffImage.Get())) picture->texture = portrait->RenderTexture();
    }
    if (staffImage) staffImage->GetNode().SetActive(true);
    if (button) button->SetInteractable(true);
}

void StaffMemberUIButton::ClearStaffMemeber(bool locked) {
    associatedStaffMember.Reset();
    if (staffImage) {
        // Undo a raised scale so that the next member starts at normal size.
        staffImage->GetNode().GetTransform().SetLocalScale(glm::vec3(1.0f));
        staffImage->GetNode().SetActive(false);
    }
    if (button) button->SetInteractable(false);
    if (lockedImage) lockedImage->GetNode().SetActive(locked);
}

void StaffMemberUIButton::OnStaffButtonPressed() {
    if (StaffMenuUI::Exist()) StaffMenuUI::instance->SwitchCharacter(this);
}

void StaffMemberUIButton::ScaleUp() {
    if (anim) anim->SetTrigger("ScaleUp");
    Gray(0.0f);
}

void StaffMemberUIButton::ResetScale(bool force) {
    // force sets the size at once, without the animation.
    if (force) {
        if (staffImage) staffImage->GetNode().GetTransform().SetLocalScale(glm::vec3(1.0f));
    } else if (anim) {
        anim->SetTrigger("ScaleDown");
    }
    Gray(1.0f);
}

}  // namespace Vornel::Staff
