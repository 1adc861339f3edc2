#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/variables/FloatReference.h"
#include "foundation/variables/RangedFloat.h"
#include "presentation/audio/AudioEvent.h"

namespace Qev {

// A handful of takes of one sound; each play picks one of them at a pitch within the range, so a
// sound heard often doesn't grate.
//   {"type": "SimpleAudioEvent", "clips": ["Audio/Clips/Pop"],
//    "volume": {"UseConstant": true, "ConstantValue": 1}, "pitch": {"minValue": 0.9, "maxValue": 1.1}}
class SimpleAudioEvent : public AudioEvent {
public:
    SimpleAudioEvent() = default;
    ~SimpleAudioEvent() override = default;

    // Played as a one-shot over whatever the source plays, unless told not to interrupt it.
    void Play(Engine::AudioSource* source, bool shouldInteruptCurrent = true) override;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<Engine::Ref<Engine::AudioClip>> clips{};
    Variables::FloatReference volume{1.0f};
    Variables::RangedFloat pitch{1.0f, 1.0f};
};

}  // namespace Qev
