#pragma once

namespace Vornel {

// The music as the day, the research projects and the stories move it. They sit below the shell's
// backing track, which is this while it exists.
class LabMusic {
public:
    virtual void FadeVolumeOff() = 0;
    virtual void FadeVolumeHigh() = 0;
    virtual void FadeLowPassFilerIn() = 0;
    virtual void FadeLowPassFilerOut() = 0;
    // The layered track for a while, then back to the base one.
    virtual void FadeToLayeredTrack(float timeBeforeFadingBack) = 0;

    // The live music, else null (a fade then does nothing).
    static LabMusic* Live() { return live != nullptr ? live() : nullptr; }
    // Set once, at start-up, by the backing track's own code; a plain pointer, so it is never
    // initialised after that.
    static inline LabMusic* (*live)() = nullptr;

protected:
    ~LabMusic() = default;
};

}  // namespace Vornel
