#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Vornel::Lab::Equipment {

// The picture of a newly bought item popping up over the shop.
class NewEquipmentAnimationController : public Engine::Component {
public:
    static inline const std::string POP_UP_TRIGGER = "PopUp";

    NewEquipmentAnimationController() = default;
    ~NewEquipmentAnimationController() override = default;

    void AnimateNewItem(Engine::Sprite* newItemImage);

    Engine::Ref<Engine::Image> newEquipmentImage{};
    Engine::Ref<Engine::Animator> anim{};

protected:
    void OnStarted() override;
};

}  // namespace Vornel::Lab::Equipment
