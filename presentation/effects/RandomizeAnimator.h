#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Qev {

// Puts copies of one template out of step: a random speed within the range and/or a random start
// point in the animation, once, at start.
class RandomizeAnimator : public Engine::Component {
public:
    RandomizeAnimator() = default;
    ~RandomizeAnimator() override = default;

    void OnStarted() override;

    bool randomizeSpeed = false;
    float modifierMin = 0.8f;
    float modifierMax = 1.2f;
    bool randomizeStartTime = false;
    Engine::Ref<Engine::Animator> anim;
};

}  // namespace Qev
