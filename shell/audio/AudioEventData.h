#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/variables/EventVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "presentation/audio/SimpleAudioEvent.h"

namespace Vornel::Audio {

// One sound tied, as data, to a gameplay event: a generated action, an event variable, both or
// neither ("AE_" + name, under Data/Audio/SFX/). Adding a sound to an event needs no code.
class AudioEventData : public Engine::DataAsset {
public:
    static inline const std::string SFX_FOLDER = "Data\\Audio\\SFX\\";

    AudioEventData() = default;
    ~AudioEventData() override = default;

    // Every sound event under the folder, in path order.
    static std::vector<AudioEventData*> LoadAll();

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<GeneratedAction> ACTION_GeneratedAction{};
    Engine::Ref<Qev::EventVariable> EVENT_EventVariable{};
    Engine::Ref<Qev::SimpleAudioEvent> associatedAudio{};
};

}  // namespace Vornel::Audio
