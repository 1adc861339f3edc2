#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Node.h"

namespace Engine {

glm::vec3 BoxCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

glm::mat3 BoxCollider::WorldAxes() const { return glm::mat3_cast(glm::normalize(GetTransform().Rotation())); }

glm::vec3 BoxCollider::WorldHalfExtents() const { return glm::abs(size * GetTransform().LossyScale()) * 0.5f; }

Bounds BoxCollider::GetBounds() const {
    const glm::mat3 axes = WorldAxes();
    const glm::vec3 h = WorldHalfExtents();
    glm::vec3 extents{0.0f};
    for (int i = 0; i < 3; ++i) extents += glm::abs(axes[i]) * h[i];
    return {WorldCenter(), extents};
}

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& point) const {
    const glm::mat3 axes = WorldAxes();
    const glm::vec3 c = WorldCenter();
    const glm::vec3 h = WorldHalfExtents();
    const glm::vec3 local = glm::clamp(glm::transpose(axes) * (point - c), -h, h);
    return c + axes * local;
}

bool BoxCollider::ContainsPoint(const glm::vec3& point) const {
    const glm::vec3 local = glm::abs(glm::transpose(WorldAxes()) * (point - WorldCenter()));
    const glm::vec3 h = WorldHalfExtents();
    return local.x <= h.x && local.y <= h.y && local.z <= h.z;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const float len = glm::length(ray.direction);
    if (!(len > 0.0f)) return false;
    const glm::vec3 dir = ray.direction / len;
    const glm::mat3 axes = WorldAxes();
    const glm::mat3 toLocal = glm::transpose(axes);
    const glm::vec3 o = toLocal * (ray.origin - WorldCenter());
    const glm::vec3 d = toLocal * dir;
    const glm::vec3 h = WorldHalfExtents();

    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-8f) {
            if (std::abs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    // Behind the origin, or the origin is inside.
    if (axis < 0 || tNear < 0.0f || tNear > maxDistance) return false;
    hit.collider = this;
    hit.distance = tNear;
    hit.point = ray.origin + dir * tNear;
    hit.normal = axes[axis] * sign;
    return true;
}

}  // namespace Engine
