/*
 * Tests whether two rectangles overlap on the screen. ScreenBox brings each one to a pair of
 * screen corners, and IsRectOverlapping compares the pairs as upright boxes, so the first corner
 * has to be the lower left one.
 */
#include "presentation/movement/RectUtils.h"

#include <array>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Qev::Movement {

namespace {
// Bottom-left and top-right of a rectangle in screen points.
std::array<glm::vec2, 2> ScreenBox(const Engine::Camera* cam, const Engine::RectTransform& rect) {
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
    const glm::vec3 bottomLeft = corners[0], topRight = corners[2];
    // Decided for each rectangle apart, so an element on a canvas can be tested against a viewport
    // that is not on one. Without a camera the corners are taken as screen points.
    if (rect.GetCanvas() || !cam) return {glm::vec2(bottomLeft), glm::vec2(topRight)};
    return {glm::vec2(cam->WorldToScreenPoint(bottomLeft)), glm::vec2(cam->WorldToScreenPoint(topRight))};
}
}  // namespace

bool RectUtils::IsRectOverlapping(const Engine::Camera* cam, const Engine::RectTransform& elem,
                                  const Engine::RectTransform* viewport) {
    std::array<glm::vec2, 2> view{glm::vec2(0.0f), glm::vec2(Engine::Screen::Size())};
    if (viewport) view = ScreenBox(cam, *viewport);
    // A 1920 by 1080 screen becomes 1 to 1919 by 1 to 1079, so an element starting at x 1920 is
    // out.
    const glm::vec2 min = view[0] + glm::vec2(1.0f), max = view[1] - glm::vec2(1.0f);
    const auto [a, b] = ScreenBox(cam, elem);
    return !(a.x > max.x || a.y > max.y || b.x < min.x || b.y < min.y);
}

}  // namespace Qev::Movement
