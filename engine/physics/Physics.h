#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace Engine {

class Collider;
class Node;
struct Collision;

// Queries over the 3D colliders of the current world (BoxCollider, SphereCollider), triggers
// included. Rays need not have a unit direction; distances are in world units along it. A ray that
// starts inside a collider does not hit that collider.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest hit within maxDistance on the layers of the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, LayerMask mask = Layers::kAll);
    // Whether anything is hit.
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = Layers::kAll);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = Layers::kAll);
    // Every collider that touches or lies inside the sphere, in the order they were enabled.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask = Layers::kAll);
    // The point of the collider nearest to a world point (the point itself when inside).
    static glm::vec3 ClosestPoint(const glm::vec3& point, const Collider& collider);

    // Volumes and contacts between these two layers are not reported (global, until undone).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Acceleration on rigid bodies that use gravity; (0, -9.81, 0) at start.
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);

    // What the physics step sends, for code that reports a volume by hand.
    static void SendVolumeEntered(Node& node, Collider& other);
    static void SendVolumeExited(Node& node, Collider& other);
    static void SendContactBegun(Node& node, const Collision& collision);

    // Gravity and the ignored layer pairs (3D and 2D) back to their start values (tests).
    static void ResetSettings();
};

}  // namespace Engine
