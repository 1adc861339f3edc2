#pragma once

#include "engine/physics/PhysicsListener.h"

namespace Engine {

class Collider;

// Exact overlap tests between two colliders of the same kind (3D with 3D, 2D with 2D).
class ShapeOverlap {
public:
    static bool Test(const Collider& a, const Collider& b);
    // One contact point between two touching shapes, with the normal pointing from b towards a.
    static ContactPoint Contact(const Collider& a, const Collider& b);
};

}  // namespace Engine
