/*
 * Shows one flash at a time by setting sprites and a tint and then firing an animator trigger.
 * Init must come first, since it supplies the animator and the clip whose length decides how long
 * further effects are refused.
 */
#include "shell/hud/BackgroundTriggerEffectManager.h"

#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/variables/BackgroundTriggerEffect.h"

namespace Vornel::Lab {

void BackgroundTriggerEffectManager::Init(Engine::Animator* backgroundAnimator) {
    animator = backgroundAnimator;
    triggerAnimationClip = animator ? animator->GetClip(backgroundAnimation) : nullptr;
}

bool BackgroundTriggerEffectManager::SendTriggerEffect(TriggerEffectType type, BackgroundTriggerEffect* effect) {
    if (effect == nullptr) {
        Qev::ConsoleLog::PrintError("No trigger affect found ");
        return false;
    }
    // An effect that arrives during a flash is dropped, not queued.
    if (isTriggerEffectActive) return false;
    isTriggerEffectActive = true;
    const float length = triggerAnimationClip ? triggerAnimationClip->GetLength() : 0.0f;
    // Releases the flash after the clip's length, or with a delay of 0 when no clip was found.
    Qev::SceneBehaviourExtensions::Invoke(this, [this] { isTriggerEffectActive = false; }, length);
    const bool up = type == TriggerEffectType::Possitive;
    // Tested after the flash is claimed, so a type without visuals still holds off others for the
    // same time.
    if (!up && type != TriggerEffectType::Negative) {
        Qev::ConsoleLog::PrintWarning("No trigger affect madefor this type: " + std::to_string(static_cast<int>(type)));
        return true;
    }
    for (auto& arrow : arrows)
        if (arrow) arrow->sprite = up ? possitiveArrow : negativeArrow;
    if (backgroundImage) backgroundImage->color = up ? triggerPossitiveEffect : triggerNegitiveEffect;
    if (effectImage) effectImage->sprite = up ? effect->possitiveImage : effect->negativeImage;
    // Fired last, once the pictures and the tint for this direction are in place.
    if (animator) animator->SetTrigger(up ? possitiveTriggerEffectName : negativeTriggerEffectName);
    return true;
}

}  // namespace Vornel::Lab
