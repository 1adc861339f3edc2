/*
 * Sets the new item's picture before firing the trigger, so the animation plays with it; a call
 * before the start looks the animator up itself.
 */
#include "lab/equipment/NewEquipmentAnimationController.h"

namespace Vornel::Lab::Equipment {

void NewEquipmentAnimationController::OnStarted() { anim = GetComponent<Engine::Animator>(); }

void NewEquipmentAnimationController::AnimateNewItem(Engine::Sprite* newItemImage) {
    if (newEquipmentImage) newEquipmentImage->sprite = newItemImage;
    if (!anim) anim = GetComponent<Engine::Animator>();
    if (anim) anim->SetTrigger(POP_UP_TRIGGER);
}

}  // namespace Vornel::Lab::Equipment
