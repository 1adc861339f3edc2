/*
 * Keeps the one list of enabled colliders that the queries and the physics step walk, and numbers
 * colliders as they are constructed. Enabling adds to the list; disabling removes from it and
 * makes the physics system end the collider's overlaps.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    // The first id is 1, so 0 is never given out.
    return ++next;
}
}  // namespace

Collider::Collider() : id_(NextId()) {}

int Collider::Layer() const { return GetNode().layer; }

Rigidbody* Collider::AttachedRigidbody() const { return GetNode().GetComponentInParent<Rigidbody>(); }

const std::vector<Collider*>& Collider::Enabled() { return Registry(); }

void Collider::OnEnabled() {
    auto& all = Registry();
    // A second entry would make queries report the collider twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Collider::OnDisabled() {
    std::erase(Registry(), this);
    // Off the list first: this call sends exit events, and queries made by those listeners must
    // not find the collider.
    if (auto* physics = GetWorld().GetSystem<PhysicsSystem>()) physics->Forget(*this);
}

Node* RaycastHit::GetNode() const { return collider ? &collider->GetNode() : nullptr; }
Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
Node* Collision::GetNode() const { return collider ? &collider->GetNode() : nullptr; }

}  // namespace Engine
