/*
 * Runs point and ray queries over the current world's enabled 2D colliders, all through one
 * filter. Point queries order their results by depth, and ray queries keep the hit with the
 * smallest distance. GetRayIntersection uses the colliders' 3D ray test and flattens the result.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

namespace {
template <class F>
void ForEach2D(LayerMask mask, F&& f) {
    World* world = World::TryCurrent();
    for (Collider* c : Collider::Enabled()) {
        if (!c->Is2D() || !c->IsActiveAndEnabled() || &c->GetWorld() != world) continue;
        if (!Layers::Contains(mask, c->Layer())) continue;
        // This cast relies on the Is2D test above: a class that answers true must derive from
        // Collider2D.
        f(static_cast<Collider2D&>(*c));
    }
}
}  // namespace

Node* RaycastHit2D::GetNode() const { return collider ? &collider->GetNode() : nullptr; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, LayerMask mask) {
    std::vector<Collider2D*> out;
    ForEach2D(mask, [&](Collider2D& c) {
        if (c.OverlapPoint(point)) out.push_back(&c);
    });
    // Smallest z goes first, which OverlapPoint relies on when it takes the front. Equal depths
    // stay in enabling order.
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->Depth() < b->Depth(); });
    return out;
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance, LayerMask mask) {
    RaycastHit2D best;
    ForEach2D(mask, [&](Collider2D& c) {
        RaycastHit2D h;
        // The empty best has distance 0, so the first hit is accepted through !best and not by
        // comparison. Ties keep the earlier-enabled collider.
        if (c.Raycast2D(origin, direction, distance, h) && (!best || h.distance < best.distance)) best = h;
    });
    return best;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance, LayerMask mask) {
    RaycastHit2D best;
    float bestDistance = 0.0f;
    ForEach2D(mask, [&](Collider2D& c) {
        RaycastHit h;
        if (c.Raycast(ray, maxDistance, h) && (!best || h.distance < bestDistance)) {
            best.collider = &c;
            best.point = glm::vec2(h.point);
            // The 3D hit's normal points along z, so nothing of it is left in the plane.
            best.normal = glm::vec2(0.0f);
            // Measured along the 3D ray, not within the plane.
            best.distance = h.distance;
            bestDistance = h.distance;
        }
    });
    return best;
}

}  // namespace Engine
