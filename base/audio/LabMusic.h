#pragma once

#include "base/LiveInstance.h"

namespace Vornel {

// The music as the day, the research projects and the stories move it. They sit below the shell's
// backing track, which is this while it exists.
class LabMusic : public LiveInstance<LabMusic> {
public:
    virtual void FadeVolumeOff() = 0;
    virtual void FadeVolumeHigh() = 0;
    virtual void FadeLowPassFilerIn() = 0;
    virtual void FadeLowPassFilerOut() = 0;
    // The layered track for a while, then back to the base one.
    virtual void FadeToLayeredTrack(float timeBeforeFadingBack) = 0;

protected:
    ~LabMusic() = default;
};

}  // namespace Vornel
