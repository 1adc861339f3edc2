#pragma once

#include "engine/render/Screen.h"

namespace Vornel::Shell {

// A desktop window has no notch. To see how the HUD keeps clear of one, the stored settings may
// hold insets from each edge, in points of the game's 1080 x 1920 screen:
// "SafeAreaInsetLeft", "SafeAreaInsetRight", "SafeAreaInsetTop", "SafeAreaInsetBottom".
class SafeAreaSettings {
public:
    static constexpr const char* kLeft = "SafeAreaInsetLeft";
    static constexpr const char* kRight = "SafeAreaInsetRight";
    static constexpr const char* kTop = "SafeAreaInsetTop";
    static constexpr const char* kBottom = "SafeAreaInsetBottom";

    // The stored insets; a missing, negative or unreadable one is 0.
    static Engine::SafeAreaInsets Read();
    // Gives the screen the stored insets, at this many screen pixels per point.
    static void Apply(float pixelsPerPoint);
};

}  // namespace Vornel::Shell
