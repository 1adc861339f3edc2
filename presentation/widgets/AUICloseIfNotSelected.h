#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace Qev::UI {

// Base of panels that close when the player presses anywhere outside them. Each frame a press
// outside the panel's own rectangle calls ClickedAway, where a kind closes itself. Phones test the
// first finger every frame it is down; elsewhere the frame the left button goes down.
// CooldownButton gives a kind a short spell in which it ignores its own buttons.
class AUICloseIfNotSelected : public Engine::Component {
public:
#if defined(__ANDROID__) || defined(VORNEL_PHONE_BUILD)
    static constexpr bool kPhoneBuild = true;
#else
    static constexpr bool kPhoneBuild = false;
#endif

    AUICloseIfNotSelected() = default;
    ~AUICloseIfNotSelected() override = default;

    // Does nothing while a cooldown runs: cooldowns don't stack.
    void CooldownButton();

    bool isButtonCooldown = false;
    float buttonCooldownTime = 0.2f;
    // The camera of the outermost canvas above; none for overlay canvases, whose points are screen points.
    Engine::Ref<Engine::Camera> cam{};

    // Which press test runs: the phone's or the desktop's. Follows the build; tests may switch it.
    static inline bool usesTouchPressTest = kPhoneBuild;

protected:
    void OnStarted() override;
    void OnFrame() override;
    virtual void ClickedAway() {}

private:
    Engine::Routine Cooldown();

    Engine::RoutineHandle cooldownRoutine{};
};

}  // namespace Qev::UI
