#pragma once

#include <glm/glm.hpp>

namespace Engine {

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

    // SDL reports window coordinates from the top-left, possibly in points rather than pixels
    // (high-density displays): this turns one into a screen point.
    static glm::vec2 FromWindowPoint(glm::vec2 windowPoint, glm::ivec2 windowSizeInPoints);
    static glm::vec2 ToWindowPoint(glm::vec2 screenPoint, glm::ivec2 windowSizeInPoints);

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace Engine
