/*
 * Subscribes to the animator's end event on creation; without an animator, nothing is registered.
 */
#include "gameui/AnimationEvents.h"

#include "engine/anim/Animator.h"

namespace Vornel::UI {

void AnimationEvents::OnCreated() {
    if (auto* animator = GetComponent<Engine::Animator>())
        Keep(animator->RegisterEvent(kAnimationEnded, [this] { AnimationEnded(); }));
}

}  // namespace Vornel::UI
