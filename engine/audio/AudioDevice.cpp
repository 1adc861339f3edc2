#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStreamer.h"
#include "engine/core/Console.h"

namespace Engine {

namespace {

constexpr int kDeviceRate = 48000;
constexpr int kDeviceBufferFrames = 1024;

class SilentAudioDevice final : public AudioDevice {
public:
    bool IsSilent() const override { return true; }
    std::uint64_t Start(AudioClip&, double, const VoiceParams&) override { return ++nextId_; }
    void Update(std::uint64_t, const VoiceParams&) override {}
    void Seek(std::uint64_t, double) override {}
    void Stop(std::uint64_t) override {}
    void SetPaused(bool) override {}

private:
    std::uint64_t nextId_ = 0;
};

// Our own voices are mixed in after SDL2_mixer's (unused) channels, on the audio thread.
class MixerAudioDevice final : public AudioDevice {
public:
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);
        // No changes allowed: SDL converts, so the stream and every decoded chunk are stereo floats.
        if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_F32SYS, 2, kDeviceBufferFrames, nullptr, 0) != 0) {
            error = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        auto device = std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
        Mix_SetPostMix(&MixerAudioDevice::Callback, device.get());
        return device;
    }

    ~MixerAudioDevice() override {
        Mix_SetPostMix(nullptr, nullptr);
        // SDL may already be down at the very end of the app; then there is nothing left to close.
        if (SDL_WasInit(SDL_INIT_AUDIO)) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool IsSilent() const override { return false; }

    std::uint64_t Start(AudioClip& clip, double startSeconds, const VoiceParams& params) override {
        DropEndedStreams();
        if (clip.IsStreamed()) {
            if (std::unique_ptr<ClipStreamer> streamer = clip.OpenStream(kDeviceRate)) {
                std::uint64_t voice = 0;
                {
                    std::lock_guard lock(mutex_);
                    voice = mixer_.Start(streamer->Samples(), startSeconds * kDeviceRate, params);
                }
                streamer->TopUp(mutex_);
                streams_.push_back({voice, std::move(streamer)});
                return voice;
            }
        }
        AudioClip::Samples samples = clip.IsStreamed() ? nullptr : clip.DecodedSamples();
        std::lock_guard lock(mutex_);
        // An undecodable clip still gets a voice, so its source keeps time like any other.
        return mixer_.Start(samples ? samples : Silence(), startSeconds * kDeviceRate, params);
    }
    // Sources update their voices every frame: the streamed ones are topped up then.
    void Update(std::uint64_t voice, const VoiceParams& params) override {
        {
            std::lock_guard lock(mutex_);
            mixer_.Update(voice, params);
        }
        if (ClipStreamer* streamer = StreamOf(voice)) streamer->TopUp(mutex_);
    }
    void Seek(std::uint64_t voice, double seconds) override {
        {
            std::lock_guard lock(mutex_);
            mixer_.Seek(voice, seconds * kDeviceRate);
        }
        if (ClipStreamer* streamer = StreamOf(voice)) streamer->TopUp(mutex_);
    }
    void Stop(std::uint64_t voice) override {
        {
            std::lock_guard lock(mutex_);
            mixer_.Stop(voice);
        }
        std::erase_if(streams_, [&](const Streamed& s) { return s.voice == voice; });
    }
    void SetPaused(bool paused) override {
        std::lock_guard lock(mutex_);
        paused_ = paused;
    }

private:
    MixerAudioDevice() = default;

    static AudioClip::Samples Silence() {
        static const AudioClip::Samples none = std::make_shared<const std::vector<float>>();
        return none;
    }

    ClipStreamer* StreamOf(std::uint64_t voice) {
        for (Streamed& s : streams_)
            if (s.voice == voice) return s.streamer.get();
        return nullptr;
    }
    // Voices that came to their end on the audio thread leave their decoders behind.
    void DropEndedStreams() {
        std::lock_guard lock(mutex_);
        std::erase_if(streams_, [&](const Streamed& s) { return !mixer_.IsActive(s.voice); });
    }

    static void Callback(void* self, Uint8* stream, int bytes) {
        auto* device = static_cast<MixerAudioDevice*>(self);
        std::lock_guard lock(device->mutex_);
        if (device->paused_) {
            std::memset(stream, 0, static_cast<std::size_t>(bytes));
            return;
        }
        device->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    struct Streamed {
        std::uint64_t voice = 0;
        std::unique_ptr<ClipStreamer> streamer;
    };

    std::mutex mutex_;
    VoiceMixer mixer_{kDeviceRate};
    bool paused_ = false;
    // The game thread's alone: decoding never runs under the lock the audio thread mixes with.
    std::vector<Streamed> streams_;
};

struct DeviceState {
    SilentAudioDevice silent;
    std::unique_ptr<MixerAudioDevice> real;
    bool gaveUp = false;  // failed to open or shut down: silent for the rest of the run
    bool withoutWindow = false;
    std::uint64_t generation = 0;
};
DeviceState& State() {
    static DeviceState state;
    return state;
}

// Sound belongs to the windowed game; a headless run (or SDL's own offscreen drivers) stays silent.
bool WindowRuns() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    DeviceState& s = State();
    if (s.real) return *s.real;
    if (s.gaveUp || !(s.withoutWindow || WindowRuns())) return s.silent;
    std::string error;
    s.real = MixerAudioDevice::Open(error);
    if (!s.real) {
        s.gaveUp = true;
        Report::Send(Severity::Warning, "No sound: the audio device could not be opened (" + error + ")");
        return s.silent;
    }
    ++s.generation;
    return *s.real;
}

AudioDevice& AudioDevice::Active() {
    DeviceState& s = State();
    if (s.real) return *s.real;
    return s.silent;
}

void AudioDevice::OpenWithoutWindow() { State().withoutWindow = true; }

std::uint64_t AudioDevice::Generation() { return State().generation; }

void AudioDevice::Shutdown() {
    DeviceState& s = State();
    s.gaveUp = true;
    if (!s.real) return;
    s.real.reset();
    ++s.generation;
}

}  // namespace Engine
