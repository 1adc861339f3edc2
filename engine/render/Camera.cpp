/*
 * Converts points between world, viewport and screen space for an orthographic camera, and keeps
 * the list of enabled cameras. Viewport coordinates run from 0 to 1 across the camera's pixel
 * rectangle, and z carries the depth along its forward axis unchanged. Sizes, aspect and
 * conversions all build on PixelRect, so a new target or rect affects them together.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnabled() { Enabled().push_back(this); }
void Camera::OnDisabled() { std::erase(Enabled(), this); }

Camera* Camera::Main() {
    // With several tagged cameras, the one enabled first wins.
    for (Camera* c : Enabled())
        if (c->GetNode().tag == "MainCamera" && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return Enabled(); }

glm::ivec2 Camera::TargetSize() const {
    if (RenderTexture* t = targetTexture.Get()) return t->Size();
    return Screen::Size();
}

Rect Camera::PixelRect() const {
    const glm::vec2 size = TargetSize();
    // The edges are clamped rather than the width, so a part hanging outside is cut off: x from
    // -0.25 to 0.75 on a target 800 wide gives 0 and 600.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.XMax(), 0.0f, 1.0f), y1 = std::clamp(rect.YMax(), 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width + 0.5f); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height + 0.5f); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 rotation = glm::mat4_cast(glm::inverse(t.Rotation()));
    glm::mat4 translation(1.0f);
    // The translation applies first, then the inverse rotation. The node's scale is left out.
    translation[3] = glm::vec4(-t.Position(), 1.0f);
    return rotation * translation;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 p = glm::vec3(WorldToCameraMatrix() * glm::vec4(world, 1.0f));
    const float halfHeight = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
    const float halfWidth = halfHeight * Aspect();
    // With size 5 and aspect 0.5, half the width is 2.5, so a point 2.5 to the right lands at
    // viewport x = 1.
    return {p.x / halfWidth * 0.5f + 0.5f, p.y / halfHeight * 0.5f + 0.5f, p.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * Aspect();
    const glm::vec3 p{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * p;
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    const Rect r = PixelRect();
    // An empty rectangle maps to 0 instead of dividing by its size.
    return {r.width > 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    // The ray starts on the near plane. Its direction is the same for every pixel, as the
    // projection has no perspective; only the origin moves.
    ray.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    ray.direction = glm::normalize(GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
    return ray;
}

}  // namespace Engine
