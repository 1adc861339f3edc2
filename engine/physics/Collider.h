#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace Engine {

class Rigidbody;

// A shape on a node for ray and overlap queries, trigger volumes and contacts. The shape follows
// the node's world position, rotation and scale. The layer and tag are the node's.
// 3D colliders (BoxCollider, SphereCollider) answer Physics queries; 2D ones (BoxCollider2D,
// CircleCollider2D, in the node's x-y plane) answer Physics2D queries. Volumes and contacts pair
// colliders of the same kind only.
class Collider : public Component {
public:
    Collider();
    ~Collider() override = default;

    // A trigger is a volume: it reports enter and exit and never counts as a contact.
    bool isTrigger = false;

    virtual bool Is2D() const { return false; }
    // The world-space box around the shape.
    virtual Bounds GetBounds() const = 0;
    // The point of the shape nearest to a world point; the point itself when it is inside.
    virtual glm::vec3 ClosestPoint(const glm::vec3& point) const = 0;
    // A ray that starts inside a 3D shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;
    virtual bool ContainsPoint(const glm::vec3& point) const = 0;

    int Layer() const;
    // The rigid body on this node or the nearest parent that has one.
    Rigidbody* AttachedRigidbody() const;
    // Unique for the run, so a pair of colliders is never mistaken for a later one at the same address.
    std::uint64_t Id() const { return id_; }

    // Every enabled collider on an active node, in the order they were enabled.
    static const std::vector<Collider*>& Enabled();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::uint64_t id_;
};

}  // namespace Engine
