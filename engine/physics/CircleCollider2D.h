#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace Engine {

// A disc in the node's x-y plane; its world radius is `radius` times the larger of the node's x
// and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Bounds GetBounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& point) const override;
    bool OverlapPoint(const glm::vec2& point) const override;
    bool Raycast2D(const glm::vec2& origin, const glm::vec2& direction, float maxDistance,
                   RaycastHit2D& hit) override;

    glm::vec2 WorldCenter() const;
    float WorldRadius() const;
};

}  // namespace Engine
