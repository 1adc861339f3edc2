#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace Engine {

class RenderTexture;

enum class CameraClear { SolidColor, Nothing };

// An orthographic camera on its node: it looks along the node's forward (+z) with the node's up as
// screen up. Screen points are pixels from the bottom-left of the output (or of the target texture),
// z the distance in front of the camera along its forward.
class Camera : public Component {
public:
    Camera() = default;
    ~Camera() override = default;

    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Lower depths draw first.
    float depth = 0.0f;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Bit n set: nodes on layer n are drawn.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // The part of the output drawn into, normalised (0..1, bottom-left origin).
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Draws into this texture instead of the screen when set.
    Ref<RenderTexture> targetTexture;

    // The first enabled camera on an active node tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // Every enabled camera on an active node, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    // --- size
    // Pixels of the output (or target texture) this camera draws into.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the pixel rect.
    float Aspect() const;

    // --- conversions
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // The ray through a screen point: it starts on the near plane and runs along the forward.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The camera's space: x right, y up, z forward, origin at the node; no scale.
    glm::mat4 WorldToCameraMatrix() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    glm::ivec2 TargetSize() const;
};

}  // namespace Engine
