#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Node;
class Rigidbody;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    // Unit surface normal at the point, facing the ray's origin side.
    glm::vec3 normal{0.0f};
    // Along the ray, in world units.
    float distance = 0.0f;

    // The node of the collider hit (null without a hit).
    Node* GetNode() const;
    Rigidbody* GetRigidbody() const;
};

}  // namespace Engine
