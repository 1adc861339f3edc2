/*
 * Builds the character for a portrait, then puts the camera at its head plus an offset.
 */
#include "staff/ui/StaffMemberHeadRender.h"

#include "engine/core/Node.h"
#include "staff/character/CharacterVisual.h"

namespace Vornel::Staff {

void StaffMemberHeadRender::ShowLabMember(StaffMemberDataAsset* labMember) {
    glm::vec3 head(0.0f);
    if (characterVisual) {
        characterVisual->StaffMember(labMember);
        // Read after StaffMember, so the point belongs to the new character; without a visual it
        // stays zero.
        head = characterVisual->GetBodyPartAttachPoint(CharacterVisual::BodyPart::BodyPartType::Head);
    }
    if (renderCamera) renderCamera->GetTransform().SetPosition(head + cameraOffset);
}

void StaffMemberHeadRender::DEBUG_ShowLabMember() { ShowLabMember(DEBUG_labMember.Get()); }

}  // namespace Vornel::Staff
