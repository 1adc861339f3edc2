/*
 * Plays one random clip on the caller's source. Every check comes before the source is changed, so
 * an abandoned play leaves its clip, volume and pitch as they were.
 */
#include "presentation/audio/SimpleAudioEvent.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/audio/AudioRandom.h"

namespace Qev {

ENGINE_REGISTER_ASSET(SimpleAudioEvent);

void SimpleAudioEvent::Play(Engine::AudioSource* source, bool shouldInteruptCurrent) {
    if (!Engine::IsLive(source)) {
        ConsoleLog::PrintWarning("No audio source to play this audio event on", this);
        return;
    }
    // A busy source is an ordinary outcome, so this exit gives no warning, and it hides an empty
    // clip list while the source plays.
    if (!shouldInteruptCurrent && source->IsPlaying()) return;
    if (clips.empty()) {
        ConsoleLog::PrintWarning("No Auto Clips to play for this audio event", this);
        return;
    }
    // Index needs a non-empty list, hence the check above.
    Engine::AudioClip* clip = clips[AudioRandom::Index(clips.size())].Get();
    if (clip == nullptr) {
        ConsoleLog::PrintWarning("A clip of this audio event is missing", this);
        return;
    }
    source->SetClip(clip);
    source->SetVolume(volume.Value());
    source->SetPitch(pitch.RandomPointBetween());
    source->PlayOneShot(clip);
}

void SimpleAudioEvent::VisitFields(Engine::FieldVisitor& v) {
    v("clips", clips);
    v("volume", volume);
    v("pitch", pitch);
}

}  // namespace Qev
