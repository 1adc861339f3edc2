#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

// A box, turned and scaled with its node. `center` and `size` are in the node's local units.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Bounds GetBounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    bool ContainsPoint(const glm::vec3& point) const override;

    // The box in world space: centre, unit axes and half extents along them.
    glm::vec3 WorldCenter() const;
    glm::mat3 WorldAxes() const;
    glm::vec3 WorldHalfExtents() const;
};

}  // namespace Engine
