#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

glm::vec2 Screen::FromWindowPoint(glm::vec2 windowPoint, glm::ivec2 windowSizeInPoints) {
    const float sx = windowSizeInPoints.x > 0 ? static_cast<float>(width_) / static_cast<float>(windowSizeInPoints.x) : 1.0f;
    const float sy = windowSizeInPoints.y > 0 ? static_cast<float>(height_) / static_cast<float>(windowSizeInPoints.y) : 1.0f;
    return {windowPoint.x * sx, static_cast<float>(height_) - windowPoint.y * sy};
}

glm::vec2 Screen::ToWindowPoint(glm::vec2 screenPoint, glm::ivec2 windowSizeInPoints) {
    const float sx = windowSizeInPoints.x > 0 ? static_cast<float>(windowSizeInPoints.x) / static_cast<float>(width_) : 1.0f;
    const float sy = windowSizeInPoints.y > 0 ? static_cast<float>(windowSizeInPoints.y) / static_cast<float>(height_) : 1.0f;
    return {screenPoint.x * sx, (static_cast<float>(height_) - screenPoint.y) * sy};
}

}  // namespace Engine
