#pragma once

namespace Engine {
class RectTransform;
}

namespace Vornel::UI {

// The tutorial's pointing hand as the screens below the tutorial show it a drag; the tutorial's
// hand is this while it exists.
class PointingHand {
public:
    // Drags from one place to the other, over and over.
    virtual void ShowDrag(Engine::RectTransform* from, Engine::RectTransform* to) = 0;
    // Out of the way while the player drags, and back after.
    virtual void HideWhileDragging() = 0;
    virtual void ComeBackAfterDrag() = 0;
    // Fades out and goes back to its place.
    virtual void StopShowing() = 0;

    // The live hand, else null.
    static PointingHand* Live() { return live != nullptr ? live() : nullptr; }
    // Set once, at start-up, by the hand's own code; a plain pointer, so it is never initialised
    // after that.
    static inline PointingHand* (*live)() = nullptr;

protected:
    ~PointingHand() = default;
};

}  // namespace Vornel::UI
