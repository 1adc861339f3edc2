/*
 * Answers bounds, nearest-point, containment and ray queries for a ball in world space, working
 * out centre and radius from the node's transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/RayEntry.h"

namespace Engine {

glm::vec3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(GetTransform().LossyScale());
    // Absolute values keep the radius from going negative under mirrored scales: 0.5 with scale
    // (1, -3, 2) gives 1.5.
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::GetBounds() const { return {WorldCenter(), glm::vec3(WorldRadius())}; }

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& point) const {
    const glm::vec3 c = WorldCenter();
    const float r = WorldRadius();
    const glm::vec3 d = point - c;
    const float dist = glm::length(d);
    // This also catches a point at the centre, where the division below would be by zero.
    if (dist <= r) return point;
    return c + d * (r / dist);
}

bool SphereCollider::ContainsPoint(const glm::vec3& point) const {
    const float r = WorldRadius();
    const glm::vec3 d = point - WorldCenter();
    return glm::dot(d, d) <= r * r;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const float len = glm::length(ray.direction);
    if (!(len > 0.0f)) return false;
    // Ball needs a unit direction; it also makes the hit distance a world length.
    const glm::vec3 dir = ray.direction / len;
    const glm::vec3 c = WorldCenter();
    const float r = WorldRadius();
    const auto t = RayEntry::Ball(ray.origin - c, dir, r, maxDistance);
    if (!t) return false;
    hit.collider = this;
    hit.distance = *t;
    hit.point = ray.origin + dir * *t;
    hit.normal = r > 0.0f ? (hit.point - c) / r : -dir;
    return true;
}

}  // namespace Engine
