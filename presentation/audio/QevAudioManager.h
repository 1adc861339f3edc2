#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

namespace Qev {

class SimpleAudioEvent;

// The one player of every sound in the game: a music channel, a voice-over channel and a small
// pool of effect channels, all on its own node. Each channel plays at master × its own volume.
// A full pool drops the effect rather than cutting one that is playing.
class QevAudioManager : public Singleton<QevAudioManager> {
public:
    QevAudioManager() = default;
    ~QevAudioManager() override = default;

    // Setters clamp to 0..1 and push the new levels to the sources.
    void MasterVolume(float value);
    void SXFVolume(float value);
    void VoiceOverVolume(float value);
    void BackgroundMusicVolume(float value);
    float BackgroundMusicVolume() const { return backgroundMusicVolume; }

    virtual void UpdateAudioVolumes();

    // The first pooled source that exists and is not playing, or none.
    Engine::AudioSource* GetFreeAudioSource() const;

    void PlayBackgroundMusic(Engine::AudioClip* clip, bool bshouldLoop = false, float pitch = 1.0f);
    void PlayVoiceOver(Engine::AudioClip* clip, float pitch = 1.0f);

    // One of the event's clips at a pitch within its range, at master × effects volume (the
    // event's own volume is for its Play only).
    void PlaySFX(const SimpleAudioEvent& audioEvent);
    // With a point the clip plays there on its own and none is returned; otherwise the pooled
    // source that took it, or none when the pool is full.
    Engine::AudioSource* PlaySFX(Engine::AudioClip* clip, float pitch = 1.0f,
                                 std::optional<glm::vec3> atPoint = std::nullopt);
    Engine::AudioSource* PlaySFX(const std::vector<Engine::Ref<Engine::AudioClip>>& clips, float pitch = 1.0f,
                                 std::optional<glm::vec3> atPoint = std::nullopt);
    // Plays on a pooled source and stops it after `delay` game seconds, unless that source has
    // moved on to another sound by then.
    Engine::AudioSource* PlaySFXAndStopAfter(Engine::AudioClip* clip, float delay, float pitch = 1.0f);

    void PauseAllAudio();
    void PauseAllSFX();
    void PauseVoiceOverAudio();
    void PauseBackgroundMusic();
    void UnPauseAllAudio();
    void UnPauseAlLSFXEffects();
    void UnPauseBackgroundMusic();
    void UnPauseVoiceOverBackgroundMusic();
    void StopAllAudio();
    void StopAllSFX();
    void StopBackgroundMusic();
    void StopVoiceOver();

    float masterVolume = 1.0f;
    float sfxVolume = 1.0f;
    float voiceOverVolume = 1.0f;
    float backgroundMusicVolume = 1.0f;
    Engine::Ref<Engine::AudioSource> backGroundMusicSouce{};
    Engine::Ref<Engine::AudioSource> voiceOverSouce{};
    std::vector<Engine::Ref<Engine::AudioSource>> sFXSources{};
    int maxNumberSFXSouces = 5;

protected:
    void OnCreated() override;

private:
    // Which play a pooled source is on, so a delayed stop can tell its own sound from a later one.
    struct PlayStamp {
        Engine::Ref<Engine::AudioSource> source{};
        std::uint64_t play = 0;
    };

    Engine::AudioSource* PlayOnFreeSource(Engine::AudioClip* clip, float pitch);
    std::uint64_t StampOf(const Engine::AudioSource* source) const;
    Engine::Routine StopAfter(Engine::Ref<Engine::AudioSource> source, std::uint64_t play, float delay);

    std::vector<PlayStamp> stamps_{};
    std::uint64_t nextPlay_ = 0;
};

}  // namespace Qev
