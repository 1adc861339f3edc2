#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"

namespace Engine {

namespace {
bool Live(const Collider* c) { return c && c->IsActiveAndEnabled(); }

bool LayersIgnored(const Collider& a, const Collider& b) {
    return a.Is2D() ? Physics2D::GetIgnoreLayerCollision(a.Layer(), b.Layer())
                    : Physics::GetIgnoreLayerCollision(a.Layer(), b.Layer());
}

bool MayPair(const Collider& a, const Collider& b) {
    if (a.Is2D() != b.Is2D() || &a.GetNode() == &b.GetNode()) return false;
    Rigidbody* body = a.AttachedRigidbody();
    if (body && body == b.AttachedRigidbody()) return false;
    return !LayersIgnored(a, b);
}

// The listeners of a collider: its node's, and its rigid body's node's when that is another.
template <class F>
void ToListenersOf(Collider& c, F&& send) {
    Node& node = c.GetNode();
    send(node);
    if (Rigidbody* body = c.AttachedRigidbody(); body && &body->GetNode() != &node) send(body->GetNode());
}

void SendEnter(Collider& a, Collider& b) {
    ToListenersOf(a, [&](Node& n) { Physics::SendVolumeEntered(n, b); });
    if (Live(&a) && Live(&b)) ToListenersOf(b, [&](Node& n) { Physics::SendVolumeEntered(n, a); });
}

void SendExit(Collider& a, Collider& b) {
    ToListenersOf(a, [&](Node& n) { Physics::SendVolumeExited(n, b); });
    if (!a.IsDestroyed() && !b.IsDestroyed()) ToListenersOf(b, [&](Node& n) { Physics::SendVolumeExited(n, a); });
}

void SendContact(Collider& a, Collider& b) {
    const ContactPoint onA = ShapeOverlap::Contact(a, b);
    Collision forA{&b, &a, {onA}};
    ToListenersOf(a, [&](Node& n) { Physics::SendContactBegun(n, forA); });
    if (!Live(&a) || !Live(&b)) return;
    Collision forB{&a, &b, {ContactPoint{onA.point, -onA.normal}}};
    ToListenersOf(b, [&](Node& n) { Physics::SendContactBegun(n, forB); });
}
}  // namespace

PhysicsSystem& PhysicsSystem::Install(World& world) {
    if (auto* existing = world.GetSystem<PhysicsSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<PhysicsSystem>());
}

void PhysicsSystem::PhysicsStep(World& world, float step) {
    const std::vector<Ref<Rigidbody>> bodies(Rigidbody::Enabled().begin(), Rigidbody::Enabled().end());
    for (auto& ref : bodies)
        if (Rigidbody* body = ref.Get(); body && body->IsActiveAndEnabled() && &body->GetWorld() == &world)
            body->Integrate(step);

    // Colliders made earlier come first, so pairs are reported in a stable order.
    std::vector<Collider*> colliders;
    for (Collider* c : Collider::Enabled())
        if (c->IsActiveAndEnabled() && &c->GetWorld() == &world) colliders.push_back(c);
    std::sort(colliders.begin(), colliders.end(), [](Collider* a, Collider* b) { return a->Id() < b->Id(); });

    // Bounds once per collider; flat ones are compared in their plane.
    std::vector<Bounds> bounds;
    bounds.reserve(colliders.size());
    for (Collider* c : colliders) {
        Bounds b = c->GetBounds();
        if (c->Is2D()) b.center.z = 0.0f;
        bounds.push_back(b);
    }

    std::map<Key, Pair> volumes;
    std::map<Key, Pair> contacts;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            if (!bounds[i].Intersects(bounds[j])) continue;
            Collider& a = *colliders[i];
            Collider& b = *colliders[j];
            if (!MayPair(a, b) || !ShapeOverlap::Test(a, b)) continue;
            const Key key{a.Id(), b.Id()};
            (a.isTrigger || b.isTrigger ? volumes : contacts).emplace(key, Pair{&a, &b});
        }
    }

    // Listeners may switch colliders off meanwhile (Forget then edits volumes_), so work from lists.
    std::vector<Pair> exits, enters, touches;
    for (auto it = volumes_.begin(); it != volumes_.end();) {
        if (volumes.count(it->first) == 0) {
            exits.push_back(it->second);
            it = volumes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, pair] : volumes)
        if (volumes_.count(key) == 0) enters.push_back(pair);
    for (auto& [key, pair] : contacts)
        if (contacts_.count(key) == 0) touches.push_back(pair);
    contacts_ = std::move(contacts);

    for (auto& pair : exits)
        if (Collider* a = pair.a.Get(); a && pair.b.Get()) SendExit(*a, *pair.b.Get());
    for (auto& pair : enters) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!Live(a) || !Live(b)) continue;
        volumes_.emplace(Key{a->Id(), b->Id()}, pair);
        SendEnter(*a, *b);
    }
    for (auto& pair : touches) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (Live(a) && Live(b)) SendContact(*a, *b);
    }
}

void PhysicsSystem::Forget(Collider& collider) {
    std::vector<Pair> ended;
    for (auto it = volumes_.begin(); it != volumes_.end();) {
        if (it->first.first == collider.Id() || it->first.second == collider.Id()) {
            ended.push_back(it->second);
            it = volumes_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(contacts_, [&](const auto& entry) {
        return entry.first.first == collider.Id() || entry.first.second == collider.Id();
    });
    for (auto& pair : ended) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) continue;
        // The survivor hears first: the collider going away may be mid-destruction.
        if (a == &collider) std::swap(a, b);
        SendExit(*a, *b);
    }
}

}  // namespace Engine
