/*
 * Runs the lab background's night animation and passes variable effects on to the flash manager.
 * Effects arrive through a static hook set at program start, and nights through the day clock's
 * end-of-day event.
 */
#include "shell/hud/BackgroundManager.h"

#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/BackgroundTriggerEffect.h"
#include "presentation/audio/QevAudioManager.h"

namespace Vornel::Lab {

namespace {
// The shared variables' big changes reach the background through this; they sit below it.
[[maybe_unused]] const bool triggerLinked = (BackgroundTriggerEffect::reachBackground = [](TriggerEffectType type,
                                                                                         BackgroundTriggerEffect* effect) {
    // The instance is looked up on each call, so an effect sent while no background exists is
    // dropped.
    if (BackgroundManager::Exist()) BackgroundManager::instance->SendTriggerEffect(type, effect);
}, true);
}  // namespace

void BackgroundManager::OnCreated() {
    Singleton<BackgroundManager>::OnCreated();
    // The animator is found first because Init below looks up its clip in it at once.
    if (!animator) animator = GetNode().GetComponentInChildren<Engine::Animator>(true);
    if (!triggerEffectManager) {
        triggerEffectManager = GetNode().GetComponentInChildren<BackgroundTriggerEffectManager>(true);
        if (triggerEffectManager) triggerEffectManager->Init(animator.Get());
    }
    if (animatedBackgroundContainer) animatedBackgroundContainer->SetActive(isAnimatedBackgroundEnabled);
}

void BackgroundManager::OnStarted() {
    // The flag is read once here; changing it later neither adds nor removes the subscription.
    if (DaySimulator::Exist() && isAnimatedBackgroundEnabled)
        Keep(DaySimulator::instance->onEndOfDay.Add([this] { OnNighStart(); }));
}

bool BackgroundManager::SendTriggerEffect(TriggerEffectType type, BackgroundTriggerEffect* effect) {
    return triggerEffectManager ? triggerEffectManager->SendTriggerEffect(type, effect) : false;
}

void BackgroundManager::OnNighStart() {
    // Played before the clip is looked up, so a missing animation does not silence the night.
    if (nightAudioClip && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(nightAudioClip.Get(), 1.0f);
    Engine::AnimationClip* clip = animator ? animator->GetClip(nightClipName) : nullptr;
    if (clip == nullptr) {
        Qev::ConsoleLog::PrintError("The lab background has no night clip \"" + nightClipName + "\"; no night is shown");
        return;
    }
    const float night = DaySimulator::Exist() ? DaySimulator::instance->lengthOfNight : 0.0f;
    // Speed is clip length over night length: a clip of 6 in a night of 3 runs at 2. Without a
    // clock or with a zero night it stays at 1, which avoids dividing by zero.
    animator->SetFloat(nightClipSpeedParam, night > 0.0f ? clip->GetLength() / night : 1.0f);
    // The one name serves as both clip name and trigger name, so the animator needs both under it.
    animator->SetTrigger(nightClipName);
}

}  // namespace Vornel::Lab
