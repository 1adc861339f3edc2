#pragma once

#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace Engine {

// An endless flat surface: the points p with dot(normal, p) + distance == 0.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const glm::vec3& inNormal, const glm::vec3& inPoint)
        : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}

    float GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }

    // Where the ray meets the plane in front of its origin: true with the distance along the ray.
    // A ray parallel to the plane, or one that meets it behind its origin, gives false.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = glm::dot(ray.direction, normal);
        enter = 0.0f;
        if (glm::abs(along) < 1e-7f) return false;
        enter = -GetDistanceToPoint(ray.origin) / along;
        return enter > 0.0f;
    }
};

}  // namespace Engine
