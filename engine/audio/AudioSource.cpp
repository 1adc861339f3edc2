/*
 * Keeps the playing time of each sound itself and makes the audio device follow. Play and
 * PlayOneShot create voices; OnFrame moves them on, drops the ended ones and passes volume, pitch
 * and pause to the device through SyncAll. A voice's device id means something only within the
 * device generation it was started in, so the two are compared before the id is used. When the
 * generation has changed, the voice starts again on the new device at its current time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

// ---------------------------------------------------------------- settings

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again doesn't interrupt it.
    if (clip_.Get() == clip) return;
    clip_ = clip;
    if (main_) {
        // Stopped before the reset, which throws away the id the device needs.
        StopVoice(*main_);
        main_.reset();
    }
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SyncAll();
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) return;
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    SyncAll();
}

// ---------------------------------------------------------------- playing

bool AudioSource::CanPlay() const {
    if (IsEnabled() && !IsPendingDestroy() && GetNode().IsActiveInHierarchy()) return true;
    Report::Send(Severity::Warning, "Can't play audio on '" + GetNode().GetName() + "': its source is disabled or inactive");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    if (main_) {
        StopVoice(*main_);
        main_.reset();
    }
    // The pause is shared by the whole source, so paused one-shots go on as well, even when there
    // is no clip to play.
    paused_ = false;
    AudioClip* clip = clip_.Get();
    if (!clip) return;
    main_ = Voice{clip, 0.0, 1.0f, 0, 0, Time::FrameCount()};
    StartVoice(*main_, loop_);
    // Carries the lifted pause to one-shots now instead of at the next frame.
    SyncAll();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Report::Send(Severity::Warning, "A one-shot on '" + GetNode().GetName() + "' was asked for without a clip");
        return;
    }
    if (!CanPlay()) return;
    // NaN counts as 1 and negative scales as 0, but there is no upper limit. On a paused source
    // the one-shot starts paused and waits for UnPause or Play.
    oneShots_.push_back(Voice{clip, 0.0, std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale), 0, 0,
                              Time::FrameCount()});
    StartVoice(oneShots_.back(), false);
}

void AudioSource::Stop() {
    if (main_) StopVoice(*main_);
    main_.reset();
    for (Voice& v : oneShots_) StopVoice(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // Ignored when nothing plays, so that a later one-shot isn't held by it.
    if (!main_ && oneShots_.empty()) return;
    paused_ = true;
    SyncAll();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    SyncAll();
}

bool AudioSource::IsPlaying() const { return !paused_ && (main_.has_value() || !oneShots_.empty()); }

float AudioSource::GetTime() const { return main_ ? static_cast<float>(main_->time) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!main_ || std::isnan(seconds)) return;
    const AudioClip* clip = main_->clip.Get();
    const double length = clip ? clip->GetLength() : 0.0;
    // A clip that is gone counts as length 0. A time equal to the length ends the clip at the next
    // Advance, or wraps to the start when looping.
    main_->time = std::clamp(static_cast<double>(seconds), 0.0, length);
    // On a generation mismatch no seek is needed: SyncVoice starts the voice from this time.
    if (main_->deviceGeneration == AudioDevice::Generation()) AudioDevice::Active().Seek(main_->deviceVoice, main_->time);
}

void AudioSource::PlayClipAtPoint(AudioClip* clip, const glm::vec3& position, float volume) {
    if (!clip) {
        Report::Send(Severity::Warning, "A sound at a point was asked for without a clip");
        return;
    }
    World* world = World::TryCurrent();
    if (!world) {
        Report::Send(Severity::Error, "A sound at a point needs a running world");
        return;
    }
    Node* node = world->CreateNode("One shot audio");
    node->GetTransform().SetPosition(position);
    auto* source = node->AddComponent<AudioSource>();
    // From here OnFrame destroys the node once no voice is left.
    source->destroyWhenDone_ = true;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
}

// ---------------------------------------------------------------- the device

VoiceParams AudioSource::ParamsFor(const Voice& voice, bool loop) const {
    VoiceParams p;
    // Volume 0.5, scale 0.8 and a group chain at 0.5 give a gain of 0.2.
    p.gain = volume_ * voice.volumeScale;
    p.pitch = pitch_;
    p.loop = loop;
    p.paused = paused_;
    if (const AudioMixerGroup* group = group_.Get()) {
        p.gain *= group->ChainGain();
        p.lowpassStages = group->ChainLowpass(std::span<float>(p.lowpass));
    }
    return p;
}

void AudioSource::StartVoice(Voice& voice, bool loop) {
    // Current may open a device and so raise the generation, which is why the generation is stored
    // only after the start.
    AudioDevice& device = AudioDevice::Current();
    AudioClip* clip = voice.clip.Get();
    if (!clip) return;
    voice.deviceVoice = device.Start(*clip, voice.time, ParamsFor(voice, loop));
    voice.deviceGeneration = AudioDevice::Generation();
}

void AudioSource::SyncVoice(Voice& voice, bool loop) {
    // Comes before the comparison, as opening the device here can change the generation.
    AudioDevice& device = AudioDevice::Current();
    // A device that opened since (the window came up after the scene started) takes over mid-clip.
    if (voice.deviceGeneration != AudioDevice::Generation())
        StartVoice(voice, loop);
    else
        device.Update(voice.deviceVoice, ParamsFor(voice, loop));
}

void AudioSource::SyncAll() {
    if (main_) SyncVoice(*main_, loop_);
    for (Voice& v : oneShots_) SyncVoice(v, false);
}

void AudioSource::StopVoice(Voice& voice) {
    // Active is used because stopping must not open a device. An id from an earlier generation
    // could belong to another voice by now.
    if (voice.deviceGeneration == AudioDevice::Generation()) AudioDevice::Active().Stop(voice.deviceVoice);
}

bool AudioSource::Advance(Voice& voice, double seconds, bool loop) {
    const AudioClip* clip = voice.clip.Get();
    if (!clip) return false;
    const double length = clip->GetLength();
    // Pitch scales the clock: 0.5 s at pitch 2 moves one second through the clip, and pitch 0
    // holds it in place.
    voice.time += seconds * pitch_;
    if (voice.time < length) return true;
    if (!loop) return false;
    // Keeps the overshoot, so a 2 s clip at 2.3 goes on from 0.3. A zero length would make fmod
    // give NaN.
    voice.time = length > 0.0 ? std::fmod(voice.time, length) : 0.0;
    return true;
}

// ---------------------------------------------------------------- steps

void AudioSource::OnEnabled() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisabled() { Stop(); }

// Stopping twice does no harm, as the first Stop leaves no voices.
void AudioSource::OnDestroyed() { Stop(); }

void AudioSource::OnFrame() {
    if (!paused_) {
        const double seconds = Time::UnscaledDeltaTime();
        const std::uint64_t frame = Time::FrameCount();
        // A sound started this frame has not played any of it yet.
        if (main_ && main_->startFrame != frame && !Advance(*main_, seconds, loop_)) {
            StopVoice(*main_);
            main_.reset();
        }
        // The frame check comes first so that a new voice isn't advanced. The device voice is
        // stopped inside the predicate because its id goes with the erased element.
        std::erase_if(oneShots_, [&](Voice& v) {
            if (v.startFrame == frame || Advance(v, seconds, false)) return false;
            StopVoice(v);
            return true;
        });
    }
    // Runs while paused too, so held voices move to a new device. A changed loop flag or group
    // setting also reaches the device here.
    SyncAll();
    if (destroyWhenDone_ && !main_ && oneShots_.empty()) GetWorld().Destroy(&GetNode());
}

// Holds the whole device and leaves paused_ alone, so a source paused by the game stays paused
// afterwards.
void AudioSource::OnAppPause(bool paused) { AudioDevice::Active().SetPaused(paused); }

void AudioSource::OnAppQuit() { AudioDevice::Shutdown(); }

}  // namespace Engine
