#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Bounds.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Engine {

class Collider;
class Rigidbody;

// The fixed physics step of a world: integrates the rigid bodies, then reports the volumes that
// stopped and began overlapping and the contacts that began since the last step. Pairs are
// colliders of the same kind on different nodes (and not on one rigid body) whose layers do not
// ignore each other.
class PhysicsSystem : public WorldSystem {
public:
    // The world's physics step, added on first call; call between frames.
    static PhysicsSystem& Install(World& world);

    void PhysicsStep(World& world, float step) override;

    // A collider going away: its volumes are reported as exited now, while it still exists.
    void Forget(Collider& collider);

    std::size_t VolumeCount() const { return volumes_.size(); }

private:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    // Sorted by key, and kept between steps with their buffers: a step allocates nothing once warm.
    using PairList = std::vector<std::pair<Key, Pair>>;
    static void InsertSorted(PairList& list, const Key& key, const Pair& pair);

    PairList volumes_;
    PairList contacts_;
    // Scratch of one step.
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Bounds> bounds_;
    PairList stepVolumes_;
    PairList stepContacts_;
    std::vector<Pair> exits_, enters_, touches_;
};

}  // namespace Engine
