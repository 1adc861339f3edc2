/*
 * Advances the rigid bodies, finds which colliders overlap and reports what changed since the step
 * before. PhysicsStep compares this step's pairs with those remembered in volumes_ and contacts_,
 * then sends exits, enters and new contacts in that order. Listeners may disable or destroy
 * colliders during those calls, so pairs hold Refs that are looked up again before use. Disabling
 * a collider leads to Forget, which edits the same remembered lists and sends the exits at once,
 * even in the middle of a step.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <memory>
#include <type_traits>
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
    // The null check matters: two colliders without a body both give null and may still pair.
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
    // The listeners of a may have switched off either collider; then b's side hears no enter.
    if (Live(&a) && Live(&b)) ToListenersOf(b, [&](Node& n) { Physics::SendVolumeEntered(n, a); });
}

void SendExit(Collider& a, Collider& b) {
    ToListenersOf(a, [&](Node& n) { Physics::SendVolumeExited(n, b); });
    // Asks only about destruction, unlike SendEnter, because a collider that was just disabled
    // must still hear that its overlap ended.
    if (!a.IsDestroyed() && !b.IsDestroyed()) ToListenersOf(b, [&](Node& n) { Physics::SendVolumeExited(n, a); });
}

void SendContact(Collider& a, Collider& b) {
    // Worked out once, before any listener can move the shapes, so both sides get the same point.
    // A normal of (0, 1, 0) for a becomes (0, -1, 0) for b.
    const ContactPoint onA = ShapeOverlap::Contact(a, b);
    Collision forA{&b, &a, {onA}};
    ToListenersOf(a, [&](Node& n) { Physics::SendContactBegun(n, forA); });
    if (!Live(&a) || !Live(&b)) return;
    Collision forB{&a, &b, {ContactPoint{onA.point, -onA.normal}}};
    ToListenersOf(b, [&](Node& n) { Physics::SendContactBegun(n, forB); });
}
}  // namespace

PhysicsSystem& PhysicsSystem::Install(World& world) {
    // Installing twice gives back the first system, so the world is not stepped by two.
    if (auto* existing = world.GetSystem<PhysicsSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<PhysicsSystem>());
}

void PhysicsSystem::InsertSorted(PairList& list, const Key& key, const Pair& pair) {
    // Finds the first entry not below the key, so inserting there keeps the order that the binary
    // searches need: (1, 3) goes between (1, 2) and (1, 5). A key already present is left alone.
    auto at = std::lower_bound(list.begin(), list.end(), key, [](const auto& entry, const Key& k) { return entry.first < k; });
    if (at != list.end() && at->first == key) return;
    list.insert(at, {key, pair});
}

void PhysicsSystem::PhysicsStep(World& world, float step) {
    // Works on a copy made of Refs, so a body that goes away while others integrate is skipped.
    // All bodies finish before any bounds are read, so each pair is tested in the same state of
    // the step.
    bodies_.assign(Rigidbody::Enabled().begin(), Rigidbody::Enabled().end());
    for (auto& ref : bodies_)
        if (Rigidbody* body = ref.Get(); body && body->IsActiveAndEnabled() && &body->GetWorld() == &world)
            body->Integrate(step);
    bodies_.clear();

    // Colliders made earlier come first, so pairs are reported in a stable order.
    auto& colliders = colliders_;
    // Raw pointers will do here, as they are read only before the first event goes out. Whatever
    // is needed after that is kept in a Pair.
    colliders.clear();
    for (Collider* c : Collider::Enabled())
        if (c->IsActiveAndEnabled() && &c->GetWorld() == &world) colliders.push_back(c);
    std::sort(colliders.begin(), colliders.end(), [](Collider* a, Collider* b) { return a->Id() < b->Id(); });

    // Bounds once per collider; flat ones are compared in their plane.
    bounds_.clear();
    for (Collider* c : colliders) {
        Bounds b = c->GetBounds();
        // Flat bounds have no thickness in z, so shapes at depths 1 and 4 would otherwise never
        // meet.
        if (c->Is2D()) b.center.z = 0.0f;
        bounds_.push_back(b);
    }

    // By ascending ids, so both lists come out sorted by key.
    auto& volumes = stepVolumes_;
    auto& contacts = stepContacts_;
    volumes.clear();
    contacts.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Starting at i + 1 visits each pair once, 4950 for 100 colliders, with the lower id as a.
        // A pair therefore has the same key in every step.
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            // The cheap box test comes first and weeds out distant pairs before the body lookups
            // and the exact shape test.
            if (!bounds_[i].Intersects(bounds_[j])) continue;
            Collider& a = *colliders[i];
            Collider& b = *colliders[j];
            if (!MayPair(a, b) || !ShapeOverlap::Test(a, b)) continue;
            (a.isTrigger || b.isTrigger ? volumes : contacts).push_back({Key{a.Id(), b.Id()}, Pair{&a, &b}});
        }
    }
    auto has = [](const PairList& list, const Key& key) {
        // The search calls the comparison with entry and key in either order, hence the two
        // branches.
        return std::binary_search(list.begin(), list.end(), key, [](const auto& x, const auto& y) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Key>)
                return x < y.first;
            else
                return x.first < y;
        });
    };

    // Listeners may switch colliders off meanwhile (Forget then edits volumes_), so work from lists.
    exits_.clear();
    enters_.clear();
    touches_.clear();
    // If volumes_ holds A and B and this step found B and C, then A moves to the exits, C is
    // listed as an enter and B stays without an event.
    std::erase_if(volumes_, [&](const auto& entry) {
        if (has(volumes, entry.first)) return false;
        exits_.push_back(entry.second);
        return true;
    });
    for (auto& [key, pair] : volumes)
        if (!has(volumes_, key)) enters_.push_back(pair);
    for (auto& [key, pair] : contacts)
        if (!has(contacts_, key)) touches_.push_back(pair);
    // The new contacts are in place before any event, so a Forget triggered by a listener edits
    // the current list.
    contacts_.swap(contacts);
    volumes.clear();
    contacts.clear();

    // A collider disabled by an earlier listener still gets its exit here. The pair has already
    // left volumes_, so Forget cannot send it a second time.
    for (auto& pair : exits_)
        if (Collider* a = pair.a.Get(); a && pair.b.Get()) SendExit(*a, *pair.b.Get());
    for (auto& pair : enters_) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!Live(a) || !Live(b)) continue;
        // Remembered only now, so Forget sends no exit for a pair whose enter was skipped. It must
        // come before SendEnter, so that a collider disabled by its own listener is found and gets
        // its exit.
        InsertSorted(volumes_, Key{a->Id(), b->Id()}, pair);
        SendEnter(*a, *b);
    }
    for (auto& pair : touches_) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        // A contact dropped here has already been removed from contacts_ by Forget, so it can
        // begin afresh if the collider is enabled again.
        if (Live(a) && Live(b)) SendContact(*a, *b);
    }
    // Their Refs let go now, not at the next step.
    exits_.clear();
    enters_.clear();
    touches_.clear();
}

void PhysicsSystem::Forget(Collider& collider) {
    // Ended pairs are collected first and sent after the erase: a listener may disable another
    // collider and enter Forget again, which would change volumes_ during the walk.
    std::vector<Pair> ended;
    std::erase_if(volumes_, [&](const auto& entry) {
        if (entry.first.first != collider.Id() && entry.first.second != collider.Id()) return false;
        ended.push_back(entry.second);
        return true;
    });
    // Contacts have no end event, so they are just dropped. A collider enabled again while still
    // touching reports a new contact.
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
