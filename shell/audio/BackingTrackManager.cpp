/*
 * Runs three independent fades as routines: the mixer's volume, its low-pass, and the cross-fade
 * between the base and layered tracks. The first two write mixer parameters, while the cross-fade
 * sets the volumes of the two sources, so they can overlap without overwriting each other. Each
 * fade has a handle that is stopped before a new one starts and cleared when it ends. The player's
 * music level scales the sources only, through UpdateVolume at rest and through ApplyShare during
 * a cross-fade.
 */
#include "shell/audio/BackingTrackManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Vornel {

namespace {

// The day, the projects and the stories sit below the backing track and move it through this.
[[maybe_unused]] const bool musicLinked = (LabMusic::live = []() -> LabMusic* {
    return BackingTrackManager::Exist() ? BackingTrackManager::instance.Get() : nullptr;
}, true);

float Lerp01(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

// ---------------------------------------------------------------- creation and the music level

void BackingTrackManager::OnCreated() {
    Qev::Singleton<BackingTrackManager>::OnCreated();
    if (Engine::AudioSource* layered = layeredAudioTrack.Get()) layered->SetVolume(0.0f);
    if (Engine::AudioSource* base = baseAudioTrack.Get()) base->SetVolume(MusicLevel());
    activeAudioSource = baseAudioTrack;
    if (Qev::Variables::FloatVariable* level = musicLevel.Get()) Keep(level->onUpdate.Add([this] { UpdateVolume(); }));
}

void BackingTrackManager::UpdateVolume() {
    // A cross-fade reads the level every frame itself; jumping the tracks would undo it.
    if (audiofadeRoutine.IsRunning()) return;
    const bool baseIsActive = activeAudioSource == baseAudioTrack;
    Engine::AudioSource* other = baseIsActive ? layeredAudioTrack.Get() : baseAudioTrack.Get();
    if (Engine::AudioSource* active = activeAudioSource.Get()) active->SetVolume(MusicLevel());
    if (other != nullptr) other->SetVolume(0.0f);
}

float BackingTrackManager::MusicLevel() const {
    const Qev::Variables::FloatVariable* level = musicLevel.Get();
    if (level == nullptr) return 1.0f;
    const float value = level->Value();
    // NaN is caught first because std::clamp would let it through to the audio sources.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// ---------------------------------------------------------------- the mixer

Engine::AudioMixer* BackingTrackManager::Mixer() const {
    const Engine::AudioMixerGroup* group = audioMixer.Get();
    return group != nullptr ? group->GetAudioMixer() : nullptr;
}

// Reads 0 when there is no mixer.
float BackingTrackManager::ReadParameter(const std::string& name) const {
    float value = 0.0f;
    if (const Engine::AudioMixer* mixer = Mixer()) mixer->GetFloat(name, value);
    return value;
}

void BackingTrackManager::WriteParameter(const std::string& name, float value) {
    if (Engine::AudioMixer* mixer = Mixer()) mixer->SetFloat(name, value);
}

// ---------------------------------------------------------------- volume

void BackingTrackManager::FadeVolumeOff() { FadeVolume(volumeRange.minValue); }

void BackingTrackManager::FadeVolumeMedium() { FadeVolume(volumeRange.Lerp(midVolume)); }

void BackingTrackManager::FadeVolumeHigh() { FadeVolume(volumeRange.maxValue); }

void BackingTrackManager::FadeVolume(float fadeTo) {
    volumeFadeRoutine.Stop();
    volumeFadeRoutine = StartRoutine(DoFadeVolume(fadeTo));
}

Engine::Routine BackingTrackManager::DoFadeVolume(float fadeTo) {
    // Starting from the mixer's present value lets a fade that replaces another go on without a
    // jump.
    const float start = ReadParameter(volumeVariableName);
    const float width = std::abs(volumeRange.maxValue - volumeRange.minValue);
    // A range of no width would make every fade endless.
    const float duration = width > 0.0f ? std::abs(fadeTo - start) / width * volumeLerpTime : 0.0f;
    float timer = 0.0f;
    while (timer < duration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        WriteParameter(volumeVariableName, Lerp01(start, fadeTo, timer / duration));
    }
    // Lands exactly on the target, and is the only write when the duration is 0.
    WriteParameter(volumeVariableName, fadeTo);
    volumeFadeRoutine = {};
}

// ---------------------------------------------------------------- low-pass

void BackingTrackManager::FadeLowPassFilerIn() {
    lowPassRoutine.Stop();
    lowPassRoutine = StartRoutine(FadeLowPassFilter(lowpassRange.minValue));
}

void BackingTrackManager::FadeLowPassFilerOut() {
    lowPassRoutine.Stop();
    lowPassRoutine = StartRoutine(FadeLowPassFilter(lowpassRange.maxValue));
}

Engine::Routine BackingTrackManager::FadeLowPassFilter(float fadeTo) {
    const float start = ReadParameter(lowPassFileterVariableName);
    float timer = 0.0f;
    // The timer is progress from 0 to 1, not seconds: a speed of 2 ends the fade in half a second.
    // Unlike the volume fade, it takes equally long whatever the distance.
    while (timer < 1.0f) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime() * lowpassLerpSpeed;
        WriteParameter(lowPassFileterVariableName, Lerp01(start, fadeTo, timer));
    }
    WriteParameter(lowPassFileterVariableName, fadeTo);
    lowPassRoutine = {};
}

// ---------------------------------------------------------------- base and layered tracks

void BackingTrackManager::FadeToBaseTrack() { FadeBetweenTracks(true, -1.0f); }

void BackingTrackManager::FadeToLayeredTrack(float timeBeforeFadingBack) {
    FadeBetweenTracks(false, timeBeforeFadingBack);
}

void BackingTrackManager::FadeBetweenTracks(bool baseTrack, float timeBeforeFadingBack) {
    audiofadeRoutine.Stop();
    audiofadeRoutine = StartRoutine(FadeAudioTracks(baseTrack ? 0.0f : 1.0f, timeBeforeFadingBack));
    activeAudioSource = baseTrack ? baseAudioTrack : layeredAudioTrack;
}

// One routine covers the fade, the wait and the way back, so stopping audiofadeRoutine also
// cancels a pending return to the base track.
Engine::Routine BackingTrackManager::FadeAudioTracks(float fadeTo, float timeBeforeFadingBack) {
    co_await FadeShare(fadeTo);
    if (timeBeforeFadingBack < 0.0f) {
        // UpdateVolume holds back while this handle is running; clearing it lets level changes
        // reach the tracks directly again.
        audiofadeRoutine = {};
        co_return;
    }
    co_await Engine::WaitSeconds(timeBeforeFadingBack);
    activeAudioSource = baseAudioTrack;
    co_await FadeShare(0.0f);
    audiofadeRoutine = {};
}

Engine::Routine BackingTrackManager::FadeShare(float fadeTo) {
    const float start = LayeredShare();
    float timer = 0.0f;
    while (timer < 1.0f) {
        co_await Engine::NextFrame();
        // At the default speed of 0.3 a cross-fade takes about 3.3 seconds.
        timer += Engine::Time::DeltaTime() * fadeSpeed;
        ApplyShare(Lerp01(start, fadeTo, timer));
    }
    ApplyShare(fadeTo);
}

float BackingTrackManager::LayeredShare() const {
    const Engine::AudioSource* layered = layeredAudioTrack.Get();
    const float level = MusicLevel();
    // The layered volume is level × share; read as a share it would jump every fade below full level.
    if (level <= 0.0f) return activeAudioSource == layeredAudioTrack && layered != nullptr ? 1.0f : 0.0f;
    // Dividing by the level undoes the scaling in ApplyShare: a layered volume of 0.2 at level 0.5
    // is a share of 0.4.
    return layered != nullptr ? std::clamp(layered->GetVolume() / level, 0.0f, 1.0f) : 0.0f;
}

void BackingTrackManager::ApplyShare(float share) {
    const float level = MusicLevel();
    if (Engine::AudioSource* layered = layeredAudioTrack.Get()) layered->SetVolume(level * share);
    if (Engine::AudioSource* base = baseAudioTrack.Get()) base->SetVolume(level * (1.0f - share));
}

}  // namespace Vornel
