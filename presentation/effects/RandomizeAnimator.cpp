/*
 * Scales an animator's speed and sets its start point by random draws, once at start.
 */
#include "presentation/effects/RandomizeAnimator.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace Qev {

void RandomizeAnimator::OnStarted() {
    anim = GetComponent<Engine::Animator>();
    Engine::Animator* a = anim.Get();
    if (!a) return;
    // Multiplied, so a speed of 2 and a draw of 0.8 play at 1.6.
    if (randomizeSpeed) a->speed *= Engine::Random::Range(modifierMin, modifierMax);
    if (randomizeStartTime) a->SetNormalisedTime(Engine::Random::Range(0.0f, 1.0f));
}

}  // namespace Qev
