/*
 * Plays, pauses and stops the game's sounds on audio sources that OnCreated adds to the manager's
 * node. Music and voice each have one source, which a new clip takes over, while effects share a
 * pool and go through PlayOnFreeSource unless they are played at a point. Each pooled play gets a
 * new number, kept in stamps_, by which a delayed stop knows whether its sound is still the one on
 * the source. Volumes live in the manager and are multiplied by the master level both when a sound
 * starts and when a setter runs.
 */
#include "presentation/audio/QevAudioManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/audio/AudioRandom.h"
#include "presentation/audio/SimpleAudioEvent.h"

namespace Qev {

namespace {

float Clamp01(float value) {
    // A NaN from a broken slider or save must not reach the sources.
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

void PrintDebug(const LogText& message, const LogMessageType& type, const Engine::Object* context) {
    ConsoleLog::Print(message, &type, OutputType::Log, false, false, context, VerboseLevel::DEBUG);
}

// Skips references whose source is gone, so the action can take a plain reference without a test
// of its own.
template <class F>
void ForEachSource(const std::vector<Engine::Ref<Engine::AudioSource>>& sources, F&& action) {
    for (const auto& ref : sources)
        if (Engine::AudioSource* source = ref.Get()) action(*source);
}

}  // namespace

// ---------------------------------------------------------------- creation and volumes

void QevAudioManager::OnCreated() {
    Singleton<QevAudioManager>::OnCreated();
    Engine::Node& node = GetNode();
    backGroundMusicSouce = node.AddComponent<Engine::AudioSource>();
    voiceOverSouce = node.AddComponent<Engine::AudioSource>();
    // The pool size is read only here, so a later change of maxNumberSFXSouces adds no sources. At
    // zero or less the pool is empty and every effect meant for it is dropped.
    for (int i = 0; i < maxNumberSFXSouces; ++i) sFXSources.emplace_back(node.AddComponent<Engine::AudioSource>());
    PrintDebug("---------------Audio Manager Loaded---------------", LogMessageType::GENERAL, this);
}

// Writing the public field directly skips the clamp, and sources already playing keep their old
// level until the next update.
void QevAudioManager::MasterVolume(float value) {
    masterVolume = Clamp01(value);
    UpdateAudioVolumes();
}

void QevAudioManager::SXFVolume(float value) {
    sfxVolume = Clamp01(value);
    UpdateAudioVolumes();
}

void QevAudioManager::VoiceOverVolume(float value) {
    voiceOverVolume = Clamp01(value);
    UpdateAudioVolumes();
}

void QevAudioManager::BackgroundMusicVolume(float value) {
    backgroundMusicVolume = Clamp01(value);
    UpdateAudioVolumes();
}

void QevAudioManager::UpdateAudioVolumes() {
    PrintDebug("Updating volume levels", LogMessageType::GENERAL, this);
    if (Engine::AudioSource* music = backGroundMusicSouce.Get()) music->SetVolume(masterVolume * backgroundMusicVolume);
    if (Engine::AudioSource* voice = voiceOverSouce.Get()) voice->SetVolume(masterVolume * voiceOverVolume);
    // A master of 0.5 with effects at 0.4 gives each pooled source 0.2.
    const float effects = masterVolume * sfxVolume;
    ForEachSource(sFXSources, [&](Engine::AudioSource& source) { source.SetVolume(effects); });
}

// ---------------------------------------------------------------- music and voice

void QevAudioManager::PlayBackgroundMusic(Engine::AudioClip* clip, bool bshouldLoop, float pitch) {
    // Returning before Stop means that a null clip leaves the current music playing.
    if (clip == nullptr) {
        PrintDebug("NULL audio clip when trying to play background music", LogMessageType::WARNING, this);
        return;
    }
    Engine::AudioSource* music = backGroundMusicSouce.Get();
    if (music == nullptr) return;
    music->SetLoop(bshouldLoop);
    music->Stop();
    music->SetClip(clip);
    music->SetPitch(pitch);
    // Set on each start as well, so a volume field written without its setter still counts from
    // the next clip on.
    music->SetVolume(masterVolume * backgroundMusicVolume);
    music->Play();
}

void QevAudioManager::PlayVoiceOver(Engine::AudioClip* clip, float pitch) {
    if (clip == nullptr) {
        PrintDebug("NULL audio clip when trying to play voice over audio", LogMessageType::WARNING, this);
        return;
    }
    // A new voice clip cuts off the one before it; nothing is queued.
    Engine::AudioSource* voice = voiceOverSouce.Get();
    if (voice == nullptr) return;
    voice->Stop();
    voice->SetClip(clip);
    voice->SetPitch(pitch);
    voice->SetVolume(masterVolume * voiceOverVolume);
    voice->Play();
}

// ---------------------------------------------------------------- effects

Engine::AudioSource* QevAudioManager::GetFreeAudioSource() const {
    for (const auto& ref : sFXSources) {
        Engine::AudioSource* source = ref.Get();
        if (source != nullptr && !source->IsPlaying()) return source;
    }
    return nullptr;
}

void QevAudioManager::PlaySFX(const SimpleAudioEvent& audioEvent) {
    if (audioEvent.clips.empty()) {
        ConsoleLog::PrintWarning("No Auto Clips to play for this audio event", &audioEvent);
        return;
    }
    // The list is not empty here, so the index is valid. The entry itself may still be a null
    // reference, which the overload called next reports and drops.
    Engine::AudioClip* clip = audioEvent.clips[AudioRandom::Index(audioEvent.clips.size())].Get();
    PlaySFX(clip, audioEvent.pitch.RandomPointBetween());
}

Engine::AudioSource* QevAudioManager::PlaySFX(Engine::AudioClip* clip, float pitch, std::optional<glm::vec3> atPoint) {
    if (clip == nullptr) {
        PrintDebug("NULL audio clip when trying to play SFX", LogMessageType::WARNING, this);
        return nullptr;
    }
    if (atPoint) {
        // This sound is not on a pooled source: it keeps the volume given here, and the pause and
        // stop methods below do not reach it. The pitch is not used either.
        Engine::AudioSource::PlayClipAtPoint(clip, *atPoint, masterVolume * sfxVolume);
        return nullptr;
    }
    return PlayOnFreeSource(clip, pitch);
}

Engine::AudioSource* QevAudioManager::PlaySFX(const std::vector<Engine::Ref<Engine::AudioClip>>& clips, float pitch,
                                              std::optional<glm::vec3> atPoint) {
    // An empty list is passed over without a warning, unlike an event with no clips.
    if (clips.empty()) return nullptr;
    return PlaySFX(clips[AudioRandom::Index(clips.size())].Get(), pitch, atPoint);
}

Engine::AudioSource* QevAudioManager::PlaySFXAndStopAfter(Engine::AudioClip* clip, float delay, float pitch) {
    if (clip == nullptr) {
        PrintDebug("NULL audio clip when trying to play SFX", LogMessageType::WARNING, this);
        return nullptr;
    }
    Engine::AudioSource* source = PlayOnFreeSource(clip, pitch);
    // The stamp is read right after the play, while it still belongs to this sound; read after the
    // wait, it could be that of a later one.
    if (source != nullptr) StartRoutine(StopAfter(source, StampOf(source), delay));
    return source;
}

Engine::AudioSource* QevAudioManager::PlayOnFreeSource(Engine::AudioClip* clip, float pitch) {
    Engine::AudioSource* source = GetFreeAudioSource();
    if (source == nullptr) {
        PrintDebug("Trying to play SFX but all audio sources are in use", LogMessageType::WARNING, this);
        return nullptr;
    }
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->SetVolume(masterVolume * sfxVolume);
    source->Play();

    // Counting starts at 1, which leaves 0 free as StampOf's answer for a source that has never
    // been stamped.
    const std::uint64_t play = ++nextPlay_;
    // Entries of destroyed sources go first and a known source has its entry updated in place, so
    // the list holds at most one entry for each live source.
    std::erase_if(stamps_, [](const PlayStamp& s) { return !s.source; });
    auto it = std::find_if(stamps_.begin(), stamps_.end(), [&](const PlayStamp& s) { return s.source.Get() == source; });
    if (it == stamps_.end())
        stamps_.push_back({source, play});
    else
        it->play = play;
    return source;
}

std::uint64_t QevAudioManager::StampOf(const Engine::AudioSource* source) const {
    for (const PlayStamp& s : stamps_)
        if (s.source.Get() == source) return s.play;
    return 0;
}

// Say a sound starts as play 7 with a delay of 2 seconds but ends after 1, and another takes the
// source as play 8. When the wait is over StampOf gives 8, not 7, and the new sound goes on. The
// source is held as a Ref because it may be destroyed during the wait.
Engine::Routine QevAudioManager::StopAfter(Engine::Ref<Engine::AudioSource> source, std::uint64_t play, float delay) {
    co_await Engine::WaitSeconds(delay);
    Engine::AudioSource* live = source.Get();
    // The sound may have ended early and its source gone on to another one; that one is not ours.
    if (live == nullptr || StampOf(live) != play) co_return;
    // Paused counts too, or a sound paused across its deadline would carry on after a later
    // UnPause.
    if (live->IsPlaying() || live->IsPaused()) live->Stop();
}

// ---------------------------------------------------------------- pause, resume, stop

void QevAudioManager::PauseAllAudio() {
    // Covers the three groups of sources; each can also be paused and resumed alone.
    PrintDebug("Pausing all Audio Effects ", LogMessageType::GENERAL, this);
    PauseAllSFX();
    PauseVoiceOverAudio();
    PauseBackgroundMusic();
}

void QevAudioManager::PauseAllSFX() {
    ConsoleLog::Print("Pausing all SFX Effects");
    ForEachSource(sFXSources, [](Engine::AudioSource& source) { source.Pause(); });
}

void QevAudioManager::PauseVoiceOverAudio() {
    ConsoleLog::Print("Pausing all voice over music");
    if (Engine::AudioSource* voice = voiceOverSouce.Get()) voice->Pause();
}

void QevAudioManager::PauseBackgroundMusic() {
    ConsoleLog::Print("Pausing all background music");
    if (Engine::AudioSource* music = backGroundMusicSouce.Get()) music->Pause();
}

// Resumes every group, including one that was paused on its own before PauseAllAudio.
void QevAudioManager::UnPauseAllAudio() {
    ConsoleLog::Print("UNPausing all audio");
    UnPauseAlLSFXEffects();
    UnPauseBackgroundMusic();
    UnPauseVoiceOverBackgroundMusic();
}

void QevAudioManager::UnPauseAlLSFXEffects() {
    ConsoleLog::Print("UNPausing all SFX Effects");
    ForEachSource(sFXSources, [](Engine::AudioSource& source) { source.UnPause(); });
}

void QevAudioManager::UnPauseBackgroundMusic() {
    ConsoleLog::Print("UNPausing background music");
    if (Engine::AudioSource* music = backGroundMusicSouce.Get()) music->UnPause();
}

void QevAudioManager::UnPauseVoiceOverBackgroundMusic() {
    ConsoleLog::Print("UNPausing voice over effects");
    if (Engine::AudioSource* voice = voiceOverSouce.Get()) voice->UnPause();
}

void QevAudioManager::StopAllAudio() {
    ConsoleLog::Print("Stopping all audio");
    StopAllSFX();
    StopBackgroundMusic();
    StopVoiceOver();
}

// Clearing the clip sets a stop apart from a pause: nothing is left for UnPause to resume. The
// stamps stay, and a StopAfter still waiting finds a source already stopped or one with a newer
// number.
void QevAudioManager::StopAllSFX() {
    ConsoleLog::Print("Stopping all SFX effects");
    ForEachSource(sFXSources, [](Engine::AudioSource& source) {
        source.Stop();
        source.SetClip(nullptr);
    });
}

// PlayBackgroundMusic sets loop, clip, pitch and volume anew, so nothing needs restoring after
// this.
void QevAudioManager::StopBackgroundMusic() {
    ConsoleLog::Print("Stopping background music");
    if (Engine::AudioSource* music = backGroundMusicSouce.Get()) {
        music->Stop();
        music->SetClip(nullptr);
    }
}

void QevAudioManager::StopVoiceOver() {
    ConsoleLog::Print("Stopping voice over audio");
    if (Engine::AudioSource* voice = voiceOverSouce.Get()) {
        voice->Stop();
        // With the clip gone, the voice line has to be started again through PlayVoiceOver.
        voice->SetClip(nullptr);
    }
}

}  // namespace Qev
