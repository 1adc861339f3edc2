#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

// Plays clips on its node: one main clip (Play) and any number of overlapping one-shots. Time runs
// in real seconds times the pitch, the same on the real device and on the silent one used headless
// and in tests: a clip plays for its length / pitch, then stops (or starts over when looping).
// Disabling the source stops it. Position is accepted and ignored: every sound is heard flat.
class AudioSource : public Component {
public:
    // Play when enabled.
    bool playOnAwake = false;

    // Changing the clip stops the main clip (one-shots go on).
    void SetClip(AudioClip* clip);
    AudioClip* GetClip() const { return clip_.Get(); }
    // 0..1.
    void SetVolume(float volume);
    float GetVolume() const { return volume_; }
    // 0..3; 2 plays an octave up in half the time. Reverse play is not supported.
    void SetPitch(float pitch);
    float GetPitch() const { return pitch_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool GetLoop() const { return loop_; }
    // None: straight to the output, past every group.
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_ = group; }
    AudioMixerGroup* GetOutputAudioMixerGroup() const { return group_.Get(); }

    // Starts the clip from its beginning (also when paused or playing).
    void Play();
    // Plays the clip once over whatever else plays, at volume × volumeScale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    // Continues where Pause left off; nothing when not paused.
    void UnPause();
    // Something sounds: false when paused or stopped.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the main clip.
    float GetTime() const;
    void SetTime(float seconds);

    // Plays the clip once on a new node at the position, which goes when the clip ends.
    static void PlayClipAtPoint(AudioClip* clip, const glm::vec3& position, float volume = 1.0f);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    struct Voice {
        Ref<AudioClip> clip;
        double time = 0.0;
        float volumeScale = 1.0f;
        std::uint64_t deviceVoice = 0;
        std::uint64_t deviceGeneration = 0;
        std::uint64_t startFrame = 0;
    };

    bool CanPlay() const;
    VoiceParams ParamsFor(const Voice& voice, bool loop) const;
    void StartVoice(Voice& voice, bool loop);
    void SyncVoice(Voice& voice, bool loop);
    void SyncAll();
    void StopVoice(Voice& voice);
    // Moves the voice on by the frame; false once it has ended.
    bool Advance(Voice& voice, double seconds, bool loop);

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    Ref<AudioMixerGroup> group_;
    bool paused_ = false;
    bool destroyWhenDone_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Engine
