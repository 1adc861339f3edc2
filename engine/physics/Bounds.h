/*
 * An axis-aligned box stored as centre and half size, which turns the containment and overlap
 * tests into per-axis distance comparisons.
 */
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    static Bounds MinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    glm::vec3 Size() const { return extents * 2.0f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Touching faces count: half sizes 1 and 2 with centres 3 apart intersect.
    bool Intersects(const Bounds& o) const {
        const glm::vec3 d = glm::abs(o.center - center);
        const glm::vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    glm::vec3 ClosestPoint(const glm::vec3& p) const { return glm::clamp(p, Min(), Max()); }
    // A default box is the point at the origin, so growing one keeps the origin inside.
    void Encapsulate(const glm::vec3& p) { *this = MinMax(glm::min(Min(), p), glm::max(Max(), p)); }
};

}  // namespace Engine
