#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "lab/variables/TriggerEffectType.h"

namespace Vornel::Lab {

class BackgroundTriggerEffect;

// The background's flash after a big change of a core variable: arrows up or down, the effect's
// picture and a tint, for the length of the flash clip; one flash at a time.
class BackgroundTriggerEffectManager : public Engine::Component {
public:
    BackgroundTriggerEffectManager() = default;
    ~BackgroundTriggerEffectManager() override = default;

    void Init(Engine::Animator* backgroundAnimator);
    // True when the flash shows (or for a type it has nothing for); false with no effect or while
    // another flash shows.
    bool SendTriggerEffect(TriggerEffectType type, BackgroundTriggerEffect* effect);

    std::vector<Engine::Ref<Engine::Image>> arrows{};
    Engine::Ref<Engine::Sprite> possitiveArrow{};
    Engine::Ref<Engine::Sprite> negativeArrow{};
    Engine::Ref<Engine::Image> effectImage{};
    Engine::Ref<Engine::Image> backgroundImage{};
    Engine::Color triggerNegitiveEffect{};
    Engine::Color triggerPossitiveEffect{};
    std::string triggerEffectAnimationMulplierParamer = "TriggerEffectMultipler";
    std::string possitiveTriggerEffectName = "PossitiveBackgroundTriggerEffect";
    std::string negativeTriggerEffectName = "NegativeBackgroundTriggerEffect";
    std::string backgroundAnimation = "BackgroundTriggerEffect";
    Engine::Ref<Engine::Animator> animator{};
    Engine::Ref<Engine::AnimationClip> triggerAnimationClip{};
    bool isTriggerEffectActive = false;
};

}  // namespace Vornel::Lab
