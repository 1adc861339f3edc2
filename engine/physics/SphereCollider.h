#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

// A ball. Its world radius is `radius` times the node's largest scale axis.
class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    Bounds GetBounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    bool ContainsPoint(const glm::vec3& point) const override;

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;
};

}  // namespace Engine
