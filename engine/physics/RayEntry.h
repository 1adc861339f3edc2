#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <glm/glm.hpp>

namespace Engine {

// Where a ray first enters a box or a ball, in as many dimensions as the collider has: the 3D
// and the 2D colliders share the maths and differ only in what they make of a ray that starts
// inside. `direction` is of unit length.
class RayEntry {
public:
    RayEntry() = delete;

    struct BoxFace {
        float distance = 0.0f;
        // The box axis whose face is entered, and which side of it (+1 or -1).
        int axis = -1;
        float sign = 1.0f;
    };

    // A box centred on the origin, axis-aligned, with these half extents. Nothing when the ray
    // misses it, starts inside it or enters it beyond maxDistance.
    template <glm::length_t N>
    static std::optional<BoxFace> Box(const glm::vec<N, float>& origin, const glm::vec<N, float>& direction,
                                      const glm::vec<N, float>& halfExtents, float maxDistance) {
        float tNear = -std::numeric_limits<float>::infinity();
        float tFar = std::numeric_limits<float>::infinity();
        BoxFace face;
        for (glm::length_t i = 0; i < N; ++i) {
            if (std::abs(direction[i]) < 1e-8f) {
                if (std::abs(origin[i]) > halfExtents[i]) return std::nullopt;
                continue;
            }
            float t1 = (-halfExtents[i] - origin[i]) / direction[i];
            float t2 = (halfExtents[i] - origin[i]) / direction[i];
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > tNear) {
                tNear = t1;
                face.axis = static_cast<int>(i);
                face.sign = direction[i] > 0.0f ? -1.0f : 1.0f;
            }
            tFar = std::min(tFar, t2);
            if (tNear > tFar) return std::nullopt;
        }
        // Behind the origin, or the origin is inside.
        if (face.axis < 0 || tNear < 0.0f || tNear > maxDistance) return std::nullopt;
        face.distance = tNear;
        return face;
    }

    // A ball; `offset` is the ray's origin less the ball's centre. The distance, or nothing when
    // the ray starts inside it, points away from it, misses it or enters it beyond maxDistance.
    template <glm::length_t N>
    static std::optional<float> Ball(const glm::vec<N, float>& offset, const glm::vec<N, float>& direction,
                                     float radius, float maxDistance) {
        const float b = glm::dot(offset, direction);
        const float c = glm::dot(offset, offset) - radius * radius;
        if (c <= 0.0f || b > 0.0f) return std::nullopt;
        const float disc = b * b - c;
        if (disc < 0.0f) return std::nullopt;
        const float t = -b - std::sqrt(disc);
        if (t < 0.0f || t > maxDistance) return std::nullopt;
        return t;
    }
};

}  // namespace Engine
