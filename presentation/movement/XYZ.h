#pragma once

#include <glm/glm.hpp>

namespace Qev::Movement {

// The world axes a follower copies from its target; the others are held at 0.
struct XYZ {
    bool x = false;
    bool y = false;
    bool z = false;

    // The chosen components of v, the others 0.
    glm::vec3 Mask(const glm::vec3& v) const { return {x ? v.x : 0.0f, y ? v.y : 0.0f, z ? v.z : 0.0f}; }
};

// The share of the gap a follower closes this frame. A factor of 2 or more overshoots by at least
// the whole gap each frame, so it never settles (or flies off): such a step lands on the target.
inline float FollowFactor(float distanceMultiplier, float speed, float frameTime) {
    const float factor = distanceMultiplier * speed * frameTime;
    return factor >= 2.0f ? 1.0f : factor;
}

}  // namespace Qev::Movement
