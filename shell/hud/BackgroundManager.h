#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "shell/hud/BackgroundTriggerEffectManager.h"
#include "lab/variables/TriggerEffectType.h"

namespace Vornel::Lab {

class BackgroundTriggerEffect;

// The lab's animated background: at every day's end it plays its night clip ("NightCycle"), sped so
// that it lasts exactly as long as the day clock's night, with an optional night sound; a big change
// of a core variable reaches it and is handed to its flash (the effect manager).
class BackgroundManager : public Qev::Singleton<BackgroundManager> {
public:
    BackgroundManager() = default;
    ~BackgroundManager() override = default;

    // Hands the effect to the flash; true when the flash showed it. False without a flash.
    bool SendTriggerEffect(TriggerEffectType type, BackgroundTriggerEffect* effect);
    void OnNighStart();

    Engine::Ref<Engine::Animator> animator{};
    Engine::Ref<BackgroundTriggerEffectManager> triggerEffectManager{};
    Engine::Ref<Engine::AudioClip> nightAudioClip{};
    std::string nightClipName = "NightCycle";
    std::string nightClipSpeedParam = "NightCycleSpeed";
    bool isAnimatedBackgroundEnabled = true;
    Engine::Ref<Engine::Node> animatedBackgroundContainer{};

protected:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace Vornel::Lab
