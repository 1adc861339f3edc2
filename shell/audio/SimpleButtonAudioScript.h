#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "presentation/audio/SimpleAudioEvent.h"

namespace Vornel::Audio {

// Plays its sound each time the button on its node is clicked.
class SimpleButtonAudioScript : public Engine::Component {
public:
    SimpleButtonAudioScript() = default;
    ~SimpleButtonAudioScript() override = default;

    Engine::Ref<Qev::SimpleAudioEvent> sfx{};
    Engine::Ref<Engine::Button> linkedButton{};

protected:
    void OnStarted() override;

private:
    void PlaySFX();
};

}  // namespace Vornel::Audio
