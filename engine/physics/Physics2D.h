#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Layers.h"
#include "engine/render/Ray.h"

namespace Engine {

class Collider2D;
class Node;

// Where a 2D ray met a 2D collider.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Node* GetNode() const;
};

// Queries over the 2D colliders of the current world (BoxCollider2D, CircleCollider2D), triggers
// included. Shapes lie in the x-y plane; z only orders overlapping ones (smaller z is nearer the
// viewer, as the cameras look along +z).
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider containing the point.
    static Collider2D* OverlapPoint(const glm::vec2& point, LayerMask mask = Layers::kAll);
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, LayerMask mask = Layers::kAll);
    // The closest hit along a ray in the plane; a ray that starts inside a shape hits it at 0.
    static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance = kInfinity,
                                LayerMask mask = Layers::kAll);
    // The first 2D collider a 3D ray (a camera's ray through a screen point) crosses.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float maxDistance = kInfinity,
                                           LayerMask mask = Layers::kAll);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace Engine
