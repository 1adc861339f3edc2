/*
 * Lets a 3D ray hit a flat shape by crossing it with the shape's z plane and handing the x-y point
 * to OverlapPoint.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

float Collider2D::Depth() const { return GetTransform().Position().z; }

bool Collider2D::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const float len = glm::length(ray.direction);
    if (!(len > 0.0f)) return false;
    const glm::vec3 dir = ray.direction / len;
    // A ray parallel to the plane would divide by almost zero below.
    if (std::abs(dir.z) < 1e-8f) return false;
    // From z = -1 straight along +z to a plane at 5, t is 6.
    const float t = (Depth() - ray.origin.z) / dir.z;
    if (t < 0.0f || t > maxDistance) return false;
    const glm::vec3 p = ray.origin + dir * t;
    if (!OverlapPoint(glm::vec2(p))) return false;
    hit.collider = this;
    hit.distance = t;
    hit.point = p;
    hit.normal = glm::vec3(0.0f, 0.0f, dir.z > 0.0f ? -1.0f : 1.0f);
    return true;
}

}  // namespace Engine
