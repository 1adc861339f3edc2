#include "gameui/AnimationEvents.h"

#include "engine/anim/Animator.h"

void AnimationEvents::OnCreated() {
    if (auto* animator = GetComponent<Engine::Animator>()) Keep(animator->RegisterEvent(kEventName, [this] { AnimationEnded(); }));
}

void AnimationEvents::AnimationEnded() {
    if (OnAnimationEnded.HasListeners()) OnAnimationEnded.Raise();
}
