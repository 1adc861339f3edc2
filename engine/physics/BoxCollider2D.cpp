/*
 * Answers bounds, nearest-point, containment and ray queries for a flat rectangle by moving each
 * query into the rectangle's own frame. Centre, unit axes and half extents are worked out from the
 * node's transform on every call, so this class holds no copy that could go stale. The transposed
 * axes take world offsets into the frame, and the axes themselves bring results back.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RayEntry.h"

namespace Engine {

glm::vec2 BoxCollider2D::WorldCenter() const { return glm::vec2(GetTransform().TransformPoint(glm::vec3(offset, 0.0f))); }

glm::mat2 BoxCollider2D::WorldAxes() const {
    // A node tilted out of the plane shortens this vector, so it is normalised again; one turned
    // edge-on falls back to world x. With y made from x, the matrix stays orthonormal and its
    // transpose is its inverse.
    glm::vec2 x = glm::vec2(GetTransform().Rotation() * glm::vec3(1.0f, 0.0f, 0.0f));
    const float len = glm::length(x);
    x = len > 1e-6f ? x / len : glm::vec2(1.0f, 0.0f);
    return glm::mat2(x, glm::vec2(-x.y, x.x));
}

glm::vec2 BoxCollider2D::WorldHalfExtents() const {
    // A mirrored node has negative scale; size 2 at scale -3 still gives 3, as the clamp to -h..h
    // needs.
    return glm::abs(size * glm::vec2(GetTransform().LossyScale())) * 0.5f;
}

Bounds BoxCollider2D::GetBounds() const {
    const glm::mat2 axes = WorldAxes();
    const glm::vec2 h = WorldHalfExtents();
    // At 45 degrees with h = (2, 1), both extents are 0.707 * 2 + 0.707 * 1 = 2.12.
    const glm::vec2 e = glm::abs(axes[0]) * h.x + glm::abs(axes[1]) * h.y;
    return {glm::vec3(WorldCenter(), Depth()), glm::vec3(e, 0.0f)};
}

glm::vec3 BoxCollider2D::ClosestPoint(const glm::vec3& point) const {
    const glm::mat2 axes = WorldAxes();
    const glm::vec2 c = WorldCenter();
    const glm::vec2 h = WorldHalfExtents();
    const glm::vec2 local = glm::clamp(glm::transpose(axes) * (glm::vec2(point) - c), -h, h);
    return glm::vec3(c + axes * local, Depth());
}

bool BoxCollider2D::OverlapPoint(const glm::vec2& point) const {
    const glm::vec2 local = glm::abs(glm::transpose(WorldAxes()) * (point - WorldCenter()));
    const glm::vec2 h = WorldHalfExtents();
    return local.x <= h.x && local.y <= h.y;
}

bool BoxCollider2D::Raycast2D(const glm::vec2& origin, const glm::vec2& direction, float maxDistance,
                              RaycastHit2D& hit) {
    const float len = glm::length(direction);
    // The negated form turns away a NaN length as well as zero.
    if (!(len > 0.0f)) return false;
    const glm::vec2 dir = direction / len;
    const glm::mat2 axes = WorldAxes();
    const glm::mat2 toLocal = glm::transpose(axes);
    const glm::vec2 o = toLocal * (origin - WorldCenter());
    const glm::vec2 d = toLocal * dir;
    const glm::vec2 h = WorldHalfExtents();
    if (std::abs(o.x) <= h.x && std::abs(o.y) <= h.y) {
        hit.collider = this;
        hit.distance = 0.0f;
        hit.point = origin;
        hit.normal = -dir;
        return true;
    }
    const auto face = RayEntry::Box(o, d, h, maxDistance);
    if (!face) return false;
    hit.collider = this;
    hit.distance = face->distance;
    hit.point = origin + dir * face->distance;
    // The face is an axis index and a side, so the matching column gives the world normal.
    hit.normal = axes[face->axis] * face->sign;
    return true;
}

}  // namespace Engine
