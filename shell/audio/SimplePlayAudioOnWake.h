#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "presentation/audio/SimpleAudioEvent.h"

// Plays its sound once, as its node starts. Global, as the original helper was.
class SimplePlayAudioOnWake : public Engine::Component {
public:
    SimplePlayAudioOnWake() = default;
    ~SimplePlayAudioOnWake() override = default;

    Engine::Ref<Qev::SimpleAudioEvent> sfx{};

protected:
    void OnStarted() override;
};
