/*
 * Holds the drawable size at one pixel or more, and uses it to place the safe area and to convert
 * window points to screen points and back.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetSize(int width, int height) {
    // ToWindowPoint divides by both sizes, so neither may be zero.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Rect Screen::SafeArea() {
    // Insets wider than the screen leave an empty area at the left or bottom, never a negative one.
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const float x = std::clamp(insets_.left, 0.0f, w), y = std::clamp(insets_.bottom, 0.0f, h);
    // Using x and y as lower bounds makes overlapping insets collapse: width 100, left 70, right
    // 50 gives right = 70, so zero width.
    const float right = std::clamp(w - insets_.right, x, w), top = std::clamp(h - insets_.top, y, h);
    return {x, y, right - x, top - y};
}

glm::vec2 Screen::FromWindowPoint(glm::vec2 windowPoint, glm::ivec2 windowSizeInPoints) {
    const float sx = windowSizeInPoints.x > 0 ? static_cast<float>(width_) / static_cast<float>(windowSizeInPoints.x) : 1.0f;
    const float sy = windowSizeInPoints.y > 0 ? static_cast<float>(height_) / static_cast<float>(windowSizeInPoints.y) : 1.0f;
    // Scale first, then flip, as height_ is in pixels: at 540x960 over 270x480 points, (10, 20)
    // becomes (20, 920).
    return {windowPoint.x * sx, static_cast<float>(height_) - windowPoint.y * sy};
}

glm::vec2 Screen::ToWindowPoint(glm::vec2 screenPoint, glm::ivec2 windowSizeInPoints) {
    const float sx = windowSizeInPoints.x > 0 ? static_cast<float>(windowSizeInPoints.x) / static_cast<float>(width_) : 1.0f;
    const float sy = windowSizeInPoints.y > 0 ? static_cast<float>(windowSizeInPoints.y) / static_cast<float>(height_) : 1.0f;
    return {screenPoint.x * sx, (static_cast<float>(height_) - screenPoint.y) * sy};
}

}  // namespace Engine
