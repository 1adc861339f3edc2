#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit2D;

// A flat shape in the node's x-y plane at the node's z. Rays along the plane that start inside
// the shape hit it at distance 0.
class Collider2D : public Collider {
public:
    // Of the shape's centre from the node, in local units.
    glm::vec2 offset{0.0f};

    bool Is2D() const override { return true; }
    virtual bool OverlapPoint(const glm::vec2& point) const = 0;
    virtual bool Raycast2D(const glm::vec2& origin, const glm::vec2& direction, float maxDistance,
                           RaycastHit2D& hit) = 0;
    // The world point at which a 3D ray crosses this collider's plane inside the shape.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    bool ContainsPoint(const glm::vec3& point) const override { return OverlapPoint(glm::vec2(point)); }
    // The node's z: the depth of the plane the shape lies in.
    float Depth() const;
};

}  // namespace Engine
