/*
 * An oriented box collider. Queries take the box's centre, rotation axes and half size from the
 * node's transform on each call, move the point or ray into the box's own frame, and turn the
 * result back to world space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Node.h"
#include "engine/physics/RayEntry.h"

namespace Engine {

glm::vec3 BoxCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

glm::mat3 BoxCollider::WorldAxes() const { return glm::mat3_cast(glm::normalize(GetTransform().Rotation())); }

// The absolute value keeps half sizes positive under a mirroring scale.
glm::vec3 BoxCollider::WorldHalfExtents() const { return glm::abs(size * GetTransform().LossyScale()) * 0.5f; }

Bounds BoxCollider::GetBounds() const {
    const glm::mat3 axes = WorldAxes();
    const glm::vec3 h = WorldHalfExtents();
    glm::vec3 extents{0.0f};
    // Sums each axis's reach: half sizes of 1 turned 45 degrees about z reach about 1.41 along x
    // and y.
    for (int i = 0; i < 3; ++i) extents += glm::abs(axes[i]) * h[i];
    return {WorldCenter(), extents};
}

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& point) const {
    const glm::mat3 axes = WorldAxes();
    const glm::vec3 c = WorldCenter();
    const glm::vec3 h = WorldHalfExtents();
    // The axes are a pure rotation, so the transpose is the inverse. A point inside is left
    // unchanged by the clamp.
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
    // Written this way round to reject a NaN length too.
    if (!(len > 0.0f)) return false;
    const glm::vec3 dir = ray.direction / len;
    const glm::mat3 axes = WorldAxes();
    const glm::mat3 toLocal = glm::transpose(axes);
    const glm::vec3 o = toLocal * (ray.origin - WorldCenter());
    const glm::vec3 d = toLocal * dir;
    const auto face = RayEntry::Box(o, d, WorldHalfExtents(), maxDistance);
    if (!face) return false;
    hit.collider = this;
    hit.distance = face->distance;
    hit.point = ray.origin + dir * face->distance;
    // The column is the hit face's axis in world space; the sign picks the side.
    hit.normal = axes[face->axis] * face->sign;
    return true;
}

}  // namespace Engine
