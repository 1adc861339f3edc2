#pragma once

#include <string>

#include "base/audio/LabMusic.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/RangedFloat.h"

namespace Vornel {

// The lab's music: a base track and a layered take of it playing side by side. The music group's
// "Volume" fades down for the night and up for the day, its "Lowpass" muffles the music while a
// story is on screen, and a collected reward cross-fades to the layered take for a while.
// Each of the three fades runs at most once; a new one takes over from where the last one got to.
class BackingTrackManager : public Qev::Singleton<BackingTrackManager>, public LabMusic {
public:
    BackingTrackManager() = default;
    ~BackingTrackManager() override = default;

    void FadeVolumeOff() override;
    void FadeVolumeMedium();
    void FadeVolumeHigh() override;
    // To a level in decibels; a fade across the whole range takes volumeLerpTime.
    void FadeVolume(float fadeTo);
    void FadeLowPassFilerIn() override;
    void FadeLowPassFilerOut() override;
    void FadeToBaseTrack();
    // Fades back to the base track after that many seconds; below 0 it stays layered.
    void FadeToLayeredTrack(float timeBeforeFadingBack) override;

    Engine::Ref<Engine::AudioSource> baseAudioTrack{};
    Engine::Ref<Engine::AudioSource> layeredAudioTrack{};
    Engine::Ref<Engine::AudioSource> activeAudioSource{};
    Engine::Ref<Engine::AudioMixerGroup> audioMixer{};
    Qev::Variables::RangedFloat volumeRange{-80.0f, 0.0f};
    float midVolume = 0.75f;
    float volumeLerpTime = 1.0f;
    Engine::RoutineHandle volumeFadeRoutine{};
    std::string volumeVariableName = "Volume";
    Qev::Variables::RangedFloat lowpassRange{300.0f, 5000.0f};
    float lowpassLerpSpeed = 1.0f;
    Engine::RoutineHandle lowPassRoutine{};
    std::string lowPassFileterVariableName = "Lowpass";
    float fadeSpeed = 0.3f;
    Engine::RoutineHandle audiofadeRoutine{};
    Engine::Ref<Qev::Variables::FloatVariable> musicLevel{};

protected:
    void OnCreated() override;

private:
    void UpdateVolume();
    Engine::Routine DoFadeVolume(float fadeTo);
    Engine::Routine FadeLowPassFilter(float fadeTo);
    void FadeBetweenTracks(bool baseTrack, float timeBeforeFadingBack);
    Engine::Routine FadeAudioTracks(float fadeTo, float timeBeforeFadingBack);
    Engine::Routine FadeShare(float fadeTo);

    float MusicLevel() const;
    // How much of the music the layered track carries, 0..1.
    float LayeredShare() const;
    void ApplyShare(float share);
    Engine::AudioMixer* Mixer() const;
    float ReadParameter(const std::string& name) const;
    void WriteParameter(const std::string& name, float value);
};

}  // namespace Vornel
