#pragma once

#include "engine/core/Object.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/audio/QevAudioManager.h"

namespace Vornel {

// The game's audio manager: the effects volume follows the player's SFX setting. A change applies
// to effects started after it; sounds already playing keep their level.
class VornelAudioManager : public Qev::QevAudioManager {
public:
    VornelAudioManager() = default;
    ~VornelAudioManager() override = default;

    Engine::Ref<Qev::Variables::FloatVariable> sfxScriptableVolume{};

protected:
    void OnCreated() override;
};

}  // namespace Vornel
