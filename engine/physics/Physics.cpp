/*
 * Runs the 3D queries, holds the global gravity and ignored-layer settings, and delivers physics
 * events to listeners. Each query walks the enabled colliders through one shared filter and leaves
 * the geometry to the collider. The settings belong to the process and not to a world, and they
 * also hold the 2D layer pairs. Events go out through Deliver, which allows for listeners that
 * throw or that change the node while it is being served.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

struct Settings {
    glm::vec3 gravity = kDefaultGravity;
    // Bit b of row a: layers a and b ignore each other.
    std::array<LayerMask, Layers::kCount> ignored3D{};
    std::array<LayerMask, Layers::kCount> ignored2D{};
};
Settings& GetSettings() {
    static Settings settings;
    return settings;
}

// Both numbers are checked before either row is written, so a bad call changes nothing. The matrix
// is kept symmetric: ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5, and the order of the
// arguments does not matter when reading.
void SetIgnored(std::array<LayerMask, Layers::kCount>& matrix, int a, int b, bool ignore) {
    if (!Layers::IsValid(a) || !Layers::IsValid(b)) {
        Report::Send(Severity::Error, "IgnoreLayerCollision: layers " + std::to_string(a) + " and " +
                                          std::to_string(b) + " must be within 0..31");
        return;
    }
    auto set = [&](int row, int column) {
        auto& bits = matrix[static_cast<std::size_t>(row)];
        bits = ignore ? (bits | Layers::Bit(column)) : (bits & ~Layers::Bit(column));
    };
    set(a, b);
    set(b, a);
}
bool IsIgnored(const std::array<LayerMask, Layers::kCount>& matrix, int a, int b) {
    // Guards the array index; a layer outside the range is never ignored.
    if (!Layers::IsValid(a) || !Layers::IsValid(b)) return false;
    return Layers::Contains(matrix[static_cast<std::size_t>(a)], b);
}

// The 3D colliders a query may see: this world's, enabled, on a layer of the mask.
template <class F>
void ForEach3D(LayerMask mask, F&& f) {
    // If this is null, no collider matches, since the address of a collider's world is never null,
    // and the query comes back empty.
    World* world = World::TryCurrent();
    // Shape tests never switch a collider on or off, so the list holds still while we walk it.
    for (Collider* c : Collider::Enabled()) {
        if (c->Is2D() || !c->IsActiveAndEnabled() || &c->GetWorld() != world) continue;
        // A node whose layer is outside 0..31 has no bit, so even kAll does not find it.
        if (!Layers::Contains(mask, c->Layer())) continue;
        f(*c);
    }
}

void Deliver(Node& node, const char* what, const std::function<void(PhysicsListener&)>& call) {
    // By Ref: a listener may destroy the others.
    ScratchVector<Ref<Component>> listeners;
    // The list is complete before the first call, so a component added by a listener does not
    // receive the event in progress.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) listeners->emplace_back(node.GetComponentAt(i));
    for (auto& ref : *listeners) {
        Component* c = ref.Get();
        // Checked just before each call: an earlier listener may have destroyed this one or
        // switched it off.
        if (!c || !c->IsActiveAndEnabled()) continue;
        // PhysicsListener is a base beside Component, not derived from it, so only a dynamic cast
        // can cross over.
        auto* listener = dynamic_cast<PhysicsListener*>(c);
        if (!listener) continue;
        // An exception is logged and stops here, so the remaining listeners and the physics step
        // carry on.
        try {
            call(*listener);
        } catch (const std::exception& e) {
            Report::Send(Severity::Error, std::string(what) + " of " + c->Describe() + " threw: " + e.what());
        } catch (...) {
            Report::Send(Severity::Error, std::string(what) + " of " + c->Describe() + " threw");
        }
    }
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    bool found = false;
    RaycastHit best;
    ForEach3D(mask, [&](Collider& c) {
        RaycastHit h;
        // Each hit shortens the range for the colliders after it. With hits at 5, 3 and 3, the
        // limits passed are maxDistance, 5 and 3. The strict comparison keeps the earlier-enabled
        // collider on a tie.
        if (c.Raycast(ray, found ? std::min(maxDistance, best.distance) : maxDistance, h) &&
            (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    });
    // On a miss the caller's hit is left as it was.
    if (found) hit = best;
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    ForEach3D(mask, [&](Collider& c) {
        RaycastHit h;
        if (c.Raycast(ray, maxDistance, h)) hits.push_back(h);
    });
    // The stable sort keeps hits at equal distance in the order their colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask) {
    std::vector<Collider*> out;
    // Refuses a negative or NaN radius, since squaring would hide the minus sign. Zero is allowed
    // and acts as a point test.
    if (!(radius >= 0.0f)) return out;
    ForEach3D(mask, [&](Collider& c) {
        // A centre inside the shape is its own nearest point, so d is zero and passes. A surface
        // exactly 2 away with radius 2 gives 4 <= 4 and counts as touching.
        const glm::vec3 d = c.ClosestPoint(center) - center;
        if (glm::dot(d, d) <= radius * radius) out.push_back(&c);
    });
    return out;
}

glm::vec3 Physics::ClosestPoint(const glm::vec3& point, const Collider& collider) { return collider.ClosestPoint(point); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    SetIgnored(GetSettings().ignored3D, layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return IsIgnored(GetSettings().ignored3D, layerA, layerB); }

// Defined here because the 2D matrix lives in the same Settings, which lets ResetSettings clear
// both.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    SetIgnored(GetSettings().ignored2D, layerA, layerB, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return IsIgnored(GetSettings().ignored2D, layerA, layerB);
}

glm::vec3 Physics::Gravity() { return GetSettings().gravity; }
void Physics::SetGravity(const glm::vec3& gravity) { GetSettings().gravity = gravity; }

void Physics::SendVolumeEntered(Node& node, Collider& other) {
    Deliver(node, "OnVolumeEntered", [&](PhysicsListener& l) { l.OnVolumeEntered(other); });
}
void Physics::SendVolumeExited(Node& node, Collider& other) {
    Deliver(node, "OnVolumeExited", [&](PhysicsListener& l) { l.OnVolumeExited(other); });
}
void Physics::SendContactBegun(Node& node, const Collision& collision) {
    Deliver(node, "OnContactBegun", [&](PhysicsListener& l) { l.OnContactBegun(collision); });
}

void Physics::ResetSettings() { GetSettings() = Settings{}; }

}  // namespace Engine
