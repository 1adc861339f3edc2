#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle in the node's x-y plane, turned about z and scaled with its node.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};

    Bounds GetBounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& point) const override;
    bool OverlapPoint(const glm::vec2& point) const override;
    bool Raycast2D(const glm::vec2& origin, const glm::vec2& direction, float maxDistance,
                   RaycastHit2D& hit) override;

    glm::vec2 WorldCenter() const;
    // Unit x and y axes of the rectangle in world space.
    glm::mat2 WorldAxes() const;
    glm::vec2 WorldHalfExtents() const;
};

}  // namespace Engine
