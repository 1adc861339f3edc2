#pragma once

#include <cstdint>

#include "engine/audio/VoiceMixer.h"

namespace Engine {

class AudioClip;

// Where sources send their sound. A real SDL2_mixer device opens at the first use once a window
// runs; headless runs and tests (and a device that fails to open) use the silent one, which accepts
// everything and plays nothing. Sources keep their own time either way.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The device to use now; opens the real one when a window has appeared since the last call.
    static AudioDevice& Current();
    // The device in use, without opening one: for stopping what was started on it.
    static AudioDevice& Active();
    // Rises when the device changes, so sources restart their voices on the new one.
    static std::uint64_t Generation();
    // Closes the real device (before SDL goes); the silent one serves from then on.
    static void Shutdown();
    // The real device opens at first use even with no window, as in a measured run of what a
    // player's game holds (SDL's "dummy" audio driver plays it nowhere on a machine with no sound).
    static void OpenWithoutWindow();

    virtual bool IsSilent() const = 0;
    virtual std::uint64_t Start(AudioClip& clip, double startSeconds, const VoiceParams& params) = 0;
    virtual void Update(std::uint64_t voice, const VoiceParams& params) = 0;
    virtual void Seek(std::uint64_t voice, double seconds) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
    // The whole output holds while the app is in the background.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
