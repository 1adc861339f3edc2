#pragma once

namespace Vornel::UI {

// The primary press as the popups read it: the left mouse button or any finger.
class PressInput {
public:
    PressInput() = delete;

    // The button went down, or a finger landed, this frame; never while an advert is on screen.
    static bool PressBegan();
    // The button or a finger is down.
    static bool PressHeld();
};

}  // namespace Vornel::UI
