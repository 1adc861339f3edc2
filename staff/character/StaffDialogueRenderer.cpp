/*
 * Runs two portrait slots through one shared pair of functions, Set and Clear, which get the
 * slot's visual, animation and camera. Filling a slot builds the character, wakes its animator,
 * asks for a rebind and turns the camera on; clearing it removes the look and turns animator and
 * camera off. Both slots are cleared on creation, so neither camera draws before someone is set.
 */
#include "staff/character/StaffDialogueRenderer.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"

namespace Vornel::Staff {

void StaffDialogueRenderer::OnCreated() {
    if (characterAVisual) characterAAnimation = characterAVisual->GetNode().GetComponent<StaffAnimation>();
    if (characterBVisual) characterBAnimation = characterBVisual->GetNode().GetComponent<StaffAnimation>();
    ClearCharacterA();
    ClearCharacterB();
}

// The order matters: the look is set first, so the parts exist when the animator wakes and when
// the rebind searches for them.
void StaffDialogueRenderer::Set(CharacterVisual* visual, StaffAnimation* animation, Engine::Camera* camera,
                                StaffMemberDataAsset* staffMember) {
    if (visual != nullptr) {
        visual->StaffMember(staffMember);
        // The parts are there now: the clips have what they move.
        if (auto* animator = visual->GetComponent<Engine::Animator>()) animator->SetEnabled(true);
    }
    // The rebind ends a frame later by playing the activity's animation, so another animation,
    // such as a talking one, lasts only when asked for after that.
    if (animation != nullptr) animation->ReBind();
    if (camera != nullptr) camera->SetEnabled(true);
}

void StaffDialogueRenderer::Clear(CharacterVisual* visual, Engine::Camera* camera) {
    if (visual != nullptr) {
        visual->StaffMember(nullptr);
        // An empty slot has no parts for the clips to move.
        if (auto* animator = visual->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
    }
    if (camera != nullptr) camera->SetEnabled(false);
}

void StaffDialogueRenderer::SetCharacterA(StaffMemberDataAsset* staffMember) {
    Set(characterAVisual, characterAAnimation, characterACamera, staffMember);
}

void StaffDialogueRenderer::SetCharacterB(StaffMemberDataAsset* staffMember) {
    Set(characterBVisual, characterBAnimation, characterBCamera, staffMember);
}

void StaffDialogueRenderer::ClearCharacterA() { Clear(characterAVisual, characterACamera); }

void StaffDialogueRenderer::ClearCharacterB() { Clear(characterBVisual, characterBCamera); }

void StaffDialogueRenderer::PlayCharacterAAnimation(StaffAnimationTriggerEnum animation) {
    if (characterAAnimation) characterAAnimation->PlayAnimation(animation);
}

void StaffDialogueRenderer::PlayCharacterBAnimation(StaffAnimationTriggerEnum animation) {
    if (characterBAnimation) characterBAnimation->PlayAnimation(animation);
}

StaffMemberDataAsset* StaffDialogueRenderer::CharacterA() const {
    return characterAVisual ? characterAVisual->StaffMember() : nullptr;
}

StaffMemberDataAsset* StaffDialogueRenderer::CharacterB() const {
    return characterBVisual ? characterBVisual->StaffMember() : nullptr;
}

// Takes over both textures and points the public references at them. A second call destroys the
// textures held before, so nothing else may still be using those.
void StaffDialogueRenderer::OwnRenderTextures(std::unique_ptr<Engine::RenderTexture> a,
                                              std::unique_ptr<Engine::RenderTexture> b) {
    ownedA_ = std::move(a);
    ownedB_ = std::move(b);
    renderTextureCharacterA = ownedA_.get();
    renderTextureCharacterB = ownedB_.get();
}

}  // namespace Vornel::Staff
