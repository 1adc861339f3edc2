#pragma once

#include "base/LiveInstance.h"

namespace Engine {
class RectTransform;
}

namespace Vornel::UI {

// The tutorial's pointing hand as the screens below the tutorial show it a drag; the tutorial's
// hand is this while it exists.
class PointingHand : public LiveInstance<PointingHand> {
public:
    // Drags from one place to the other, over and over.
    virtual void ShowDrag(Engine::RectTransform* from, Engine::RectTransform* to) = 0;
    // Out of the way while the player drags, and back after.
    virtual void HideWhileDragging() = 0;
    virtual void ComeBackAfterDrag() = 0;
    // Fades out and goes back to its place.
    virtual void StopShowing() = 0;

protected:
    ~PointingHand() = default;
};

}  // namespace Vornel::UI
