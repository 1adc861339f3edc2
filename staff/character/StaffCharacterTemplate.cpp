/*
 * Assembles a staff character on a given node and registers that assembly as a named template,
 * which builds it without a staff member.
 */
#include "staff/character/StaffCharacterTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "staff/character/StaffAnimation.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

CharacterVisual* StaffCharacterTemplate::Build(Engine::Node& root, StaffMemberDataAsset* shown) {
    Engine::World& world = root.GetWorld();
    world.HoldActivation();
    Engine::Node* pivot = root.AddChild(BODY_PIVOT_NAME);
    // Taken from the root now, so a caller that wants the character on a layer of its own sets the
    // root's layer before calling Build.
    pivot->layer = root.layer;
    // The look first, so that a character shown at once has its parts when the animator binds.
    auto* visual = root.AddComponentWith<CharacterVisual>([&](CharacterVisual& v) {
        v.characterBuilder = CharacterCustomization::CharacterBuilder::Load();
        v.bodyPivot = pivot;
        v.staffMember = shown;
    });
    root.AddComponentWith<Engine::Animator>([](Engine::Animator& animator) {
        animator.SetController(Engine::Assets::Load<Engine::AnimatorController>(ANIMATOR_LOCATION));
    });
    // Added after the animator, because StaffAnimation looks for one on its own node when it is
    // created.
    root.AddComponent<StaffAnimation>();
    world.ReleaseActivation();
    return visual;
}

namespace {
const Engine::TemplateRegistrar registerStaffCharacter(StaffCharacterTemplate::TEMPLATE_NAME,
                                                        [](Engine::Node& root) { StaffCharacterTemplate::Build(root); });
}  // namespace

}  // namespace Vornel::Staff
