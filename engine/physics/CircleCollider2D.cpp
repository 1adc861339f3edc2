/*
 * Answers the same queries for a disc, where rotation matters only through the placing of the
 * centre. Centre and radius are derived from the transform on each call, and all the tests compare
 * distances from that centre with the radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RayEntry.h"

namespace Engine {

glm::vec2 CircleCollider2D::WorldCenter() const {
    return glm::vec2(GetTransform().TransformPoint(glm::vec3(offset, 0.0f)));
}

float CircleCollider2D::WorldRadius() const {
    const glm::vec3 s = glm::abs(GetTransform().LossyScale());
    // Scale (2, -3) with radius 0.5 gives 1.5: the shape stays round under uneven scale, and
    // mirroring cannot make the radius negative.
    return std::abs(radius) * std::max(s.x, s.y);
}

Bounds CircleCollider2D::GetBounds() const {
    const float r = WorldRadius();
    return {glm::vec3(WorldCenter(), Depth()), glm::vec3(r, r, 0.0f)};
}

glm::vec3 CircleCollider2D::ClosestPoint(const glm::vec3& point) const {
    const glm::vec2 c = WorldCenter();
    const float r = WorldRadius();
    const glm::vec2 d = glm::vec2(point) - c;
    const float dist = glm::length(d);
    // The centre itself leaves here, so the division below never sees a zero distance.
    if (dist <= r) return glm::vec3(glm::vec2(point), Depth());
    return glm::vec3(c + d * (r / dist), Depth());
}

bool CircleCollider2D::OverlapPoint(const glm::vec2& point) const {
    const float r = WorldRadius();
    const glm::vec2 d = point - WorldCenter();
    return glm::dot(d, d) <= r * r;
}

bool CircleCollider2D::Raycast2D(const glm::vec2& origin, const glm::vec2& direction, float maxDistance,
                                 RaycastHit2D& hit) {
    const float len = glm::length(direction);
    if (!(len > 0.0f)) return false;
    const glm::vec2 dir = direction / len;
    const glm::vec2 c = WorldCenter();
    const float r = WorldRadius();
    const glm::vec2 m = origin - c;
    // Squared distance less squared radius: 3 away from a disc of radius 2 gives 5, outside; zero
    // is on the rim and counts as inside.
    const float cc = glm::dot(m, m) - r * r;
    if (cc <= 0.0f) {
        hit.collider = this;
        hit.distance = 0.0f;
        hit.point = origin;
        hit.normal = -dir;
        return true;
    }
    const auto t = RayEntry::Ball(m, dir, r, maxDistance);
    if (!t) return false;
    hit.collider = this;
    hit.distance = *t;
    hit.point = origin + dir * *t;
    // The entry point lies r from the centre, so this has unit length.
    hit.normal = (hit.point - c) / r;
    return true;
}

}  // namespace Engine
