#pragma once

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Screen pixels kept clear of a notch or rounded corners, from each edge.
struct SafeAreaInsets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const SafeAreaInsets&) const = default;
};

// The size of what the game draws to: the window's drawable area, or the headless frame.
//
// Screen points everywhere in the engine (cameras, touches, UI, the Renderer) are output pixels
// with the origin at the bottom-left corner, x to the right and y up.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static glm::ivec2 Size() { return {width_, height_}; }
    // The render system keeps this current; tests without a renderer may set it themselves.
    static void SetSize(int width, int height);

    // The part of the screen free of notches and rounded corners, in screen points. A desktop
    // window has none: the whole screen, less the insets set here (a notch can be simulated).
    static Rect SafeArea();
    static void SetSafeAreaInsets(SafeAreaInsets insets) { insets_ = insets; }
    static SafeAreaInsets GetSafeAreaInsets() { return insets_; }
    // How a phone is held; a desktop window stays in the portrait it started in unless told.
    static ScreenOrientation Orientation() { return orientation_; }
    static void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    // SDL reports window coordinates from the top-left, possibly in points rather than pixels
    // (high-density displays): this turns one into a screen point.
    static glm::vec2 FromWindowPoint(glm::vec2 windowPoint, glm::ivec2 windowSizeInPoints);
    static glm::vec2 ToWindowPoint(glm::vec2 screenPoint, glm::ivec2 windowSizeInPoints);

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline SafeAreaInsets insets_{};
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace Engine
