#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Node;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // From the other collider towards this one.
    glm::vec3 normal{0.0f};
};

// Two solid colliders that started touching, as seen from one of them.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Collider* thisCollider = nullptr;
    std::vector<ContactPoint> contacts;  // one point, midway between the shapes

    Node* GetNode() const;  // the other collider's node
};

// Components that want physics events implement this next to Component. The physics step sends
// them to the enabled listeners on the collider's node (and on its rigid body's node when that is
// a parent): exits before enters, pairs in the order their colliders were made.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    // Another collider started overlapping a trigger volume of this node, or this node's collider
    // started overlapping another's trigger.
    virtual void OnVolumeEntered(Collider& other) { (void)other; }
    // That overlap ended (also when the other collider was disabled or destroyed).
    virtual void OnVolumeExited(Collider& other) { (void)other; }
    // The first fixed step in which a solid collider of this node touches another solid one.
    virtual void OnContactBegun(const Collision& collision) { (void)collision; }
};

}  // namespace Engine
