/*
 * Registers the sound event asset, loads the set kept in its folder, and ties its references to
 * the field names used in the data.
 */
#include "shell/audio/AudioEventData.h"

#include "engine/data/Assets.h"

namespace Vornel::Audio {

ENGINE_REGISTER_ASSET(AudioEventData);

std::vector<AudioEventData*> AudioEventData::LoadAll() { return Engine::Assets::LoadAll<AudioEventData>(SFX_FOLDER); }

void AudioEventData::VisitFields(Engine::FieldVisitor& v) {
    v("ACTION_GeneratedAction", ACTION_GeneratedAction);
    v("EVENT_EventVariable", EVENT_EventVariable);
    v("associatedAudio", associatedAudio);
}

}  // namespace Vornel::Audio
