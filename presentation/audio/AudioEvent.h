#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/data/DataAsset.h"

namespace Qev {

// A sound authored as data, played on a source the caller owns.
class AudioEvent : public Engine::DataAsset {
public:
    AudioEvent() = default;
    ~AudioEvent() override = default;

    virtual void Play(Engine::AudioSource* source, bool shouldInterup = false) = 0;
};

}  // namespace Qev
