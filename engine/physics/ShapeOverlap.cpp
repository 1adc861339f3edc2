/*
 * Decides whether two colliders overlap and gives a contact point and normal for a pair that does.
 * Test goes from cheap to exact: it rejects mixed kinds, then pairs whose bounds are apart, then
 * picks a routine by concrete type, with separating axes for two boxes and a nearest point where a
 * ball or circle takes part. Contact does not check for overlap itself, so call it for pairs that
 * Test accepted.
 */
#include "engine/physics/ShapeOverlap.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {
// Two boxes are apart exactly when their projections leave a gap on one of 15 axes: three face
// normals of each and the nine cross products of their edges. One gap settles it.
bool BoxBox(const BoxCollider& a, const BoxCollider& b) {
    const glm::mat3 A = a.WorldAxes(), B = b.WorldAxes();
    const glm::vec3 ha = a.WorldHalfExtents(), hb = b.WorldHalfExtents();
    const glm::vec3 t = b.WorldCenter() - a.WorldCenter();
    auto separates = [&](const glm::vec3& axis) {
        if (glm::dot(axis, axis) < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0.0f, rb = 0.0f;
        for (int k = 0; k < 3; ++k) {
            ra += ha[k] * std::abs(glm::dot(A[k], axis));
            rb += hb[k] * std::abs(glm::dot(B[k], axis));
        }
        // Both sides grow with the axis's length, so the cross products need no normalizing. Boxes
        // that just touch count as overlapping: half extents of 1 and 1 with centres 2 apart give
        // 2 > 2, no gap.
        return std::abs(glm::dot(t, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separates(A[i]) || separates(B[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(A[i], B[j]))) return false;
    return true;
}

bool Box2DBox2D(const BoxCollider2D& a, const BoxCollider2D& b) {
    const glm::mat2 A = a.WorldAxes(), B = b.WorldAxes();
    const glm::vec2 ha = a.WorldHalfExtents(), hb = b.WorldHalfExtents();
    const glm::vec2 t = b.WorldCenter() - a.WorldCenter();
    auto separates = [&](const glm::vec2& axis) {
        float ra = 0.0f, rb = 0.0f;
        for (int k = 0; k < 2; ++k) {
            ra += ha[k] * std::abs(glm::dot(A[k], axis));
            rb += hb[k] * std::abs(glm::dot(B[k], axis));
        }
        return std::abs(glm::dot(t, axis)) > ra + rb;
    };
    // In the plane the edge normals are the boxes' own axes, so these four are enough.
    for (int i = 0; i < 2; ++i)
        if (separates(A[i]) || separates(B[i])) return false;
    return true;
}

// Any shape against a ball: the shape's point nearest the ball's centre lies within it.
bool NearestWithin(const Collider& shape, const glm::vec3& center, float radius) {
    const glm::vec3 d = shape.ClosestPoint(center) - center;
    return glm::dot(d, d) <= radius * radius;
}

glm::vec3 CenterOf(const Collider& c) { return c.GetBounds().center; }
}  // namespace

bool ShapeOverlap::Test(const Collider& a, const Collider& b) {
    if (a.Is2D() != b.Is2D()) return false;
    Bounds boundsA = a.GetBounds(), boundsB = b.GetBounds();
    // Flat shapes meet in the plane, whatever their depths.
    if (a.Is2D()) boundsB.center.z = boundsA.center.z;
    if (!boundsA.Intersects(boundsB)) return false;
    if (!a.Is2D()) {
        auto* boxA = dynamic_cast<const BoxCollider*>(&a);
        auto* boxB = dynamic_cast<const BoxCollider*>(&b);
        if (boxA && boxB) return BoxBox(*boxA, *boxB);
        if (auto* s = dynamic_cast<const SphereCollider*>(&b)) return NearestWithin(a, s->WorldCenter(), s->WorldRadius());
        // Reached with the ball as a and another shape as b; two balls were already settled above,
        // with a as the shape.
        if (auto* s = dynamic_cast<const SphereCollider*>(&a)) return NearestWithin(b, s->WorldCenter(), s->WorldRadius());
        return true;  // an unknown shape: its bounds decide
    }
    auto* boxA = dynamic_cast<const BoxCollider2D*>(&a);
    auto* boxB = dynamic_cast<const BoxCollider2D*>(&b);
    if (boxA && boxB) return Box2DBox2D(*boxA, *boxB);
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&b)) {
        // The centre takes the other shape's depth, to keep a difference in z out of the distance.
        const glm::vec3 center(c->WorldCenter(), a.GetBounds().center.z);
        return NearestWithin(a, center, c->WorldRadius());
    }
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&a)) {
        const glm::vec3 center(c->WorldCenter(), b.GetBounds().center.z);
        return NearestWithin(b, center, c->WorldRadius());
    }
    return true;
}

ContactPoint ShapeOverlap::Contact(const Collider& a, const Collider& b) {
    // Each shape's point nearest the other's centre: midway between them lies in the shared part.
    const glm::vec3 onA = a.ClosestPoint(CenterOf(b));
    // For balls of radius 1 at x = 0 and x = 1.5, onA is at 1 and onB at 0.5, so the contact lies
    // at 0.75.
    const glm::vec3 onB = b.ClosestPoint(CenterOf(a));
    ContactPoint contact;
    contact.point = (onA + onB) * 0.5f;
    glm::vec3 n = CenterOf(a) - CenterOf(b);
    if (a.Is2D()) n.z = 0.0f;
    const float len = glm::length(n);
    // Centres that coincide give no direction, so up is used instead of dividing by zero.
    contact.normal = len > 1e-6f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    return contact;
}

}  // namespace Engine
