#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "lab/actions/GeneratedAction.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Staff {

// The full-screen celebration when the player's career rises: the lab greys and waits for five
// seconds while the overlay of the new level plays.
class CareerProgressChangeUI : public Qev::Singleton<CareerProgressChangeUI> {
public:
    static constexpr float kShowSeconds = 5.0f;

    CareerProgressChangeUI() = default;
    ~CareerProgressChangeUI() override = default;

    void PlayCareerUpgrade();
    // The overlay's trigger for a level; none below PhD.
    static const char* TriggerFor(CareerLevel level);

    Engine::Ref<Engine::Animator> animator{};
    Engine::Ref<GeneratedAction> closeMenuAction{};
};

}  // namespace Vornel::Staff
