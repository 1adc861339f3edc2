#pragma once

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Qev::Movement {

class RectUtils {
public:
    RectUtils() = delete;

    // Whether elem's screen rectangle overlaps viewport's (or, with no viewport, the screen's),
    // shrunk by a pixel on every side; touching counts. Elements on a canvas are placed in screen
    // points already; others are seen through cam.
    static bool IsRectOverlapping(const Engine::Camera* cam, const Engine::RectTransform& elem,
                                  const Engine::RectTransform* viewport);
};

}  // namespace Qev::Movement
