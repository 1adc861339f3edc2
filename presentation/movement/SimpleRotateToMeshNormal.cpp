/*
 * Turns a node to face away from a tagged surface near it. Each physics step clears the last
 * result, searches a sphere around the node, and for each match first aims the forward axis and
 * then corrects the roll. The fields hold the outcome of the latest step.
 */
#include "presentation/movement/SimpleRotateToMeshNormal.h"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Qev::Movement {

namespace {
// Lengths below this count as zero; a vector that short gives no dependable direction.
constexpr float kTiny = 1e-6f;
}  // namespace

void SimpleRotateToMeshNormal::OnPhysicsStep() {
    hittingSuitableObject = false;
    collidingObject = nullptr;
    Engine::Transform& t = GetTransform();
    const glm::vec3 at = t.Position();
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(at, hitRadius)) {
        if (collider->GetNode().tag != sceneNodeToCollideWithTag) continue;
        const glm::vec3 away = at - Engine::Physics::ClosestPoint(at, *collider);
        // Inside the surface there is no direction to lean along.
        if (glm::length(away) < kTiny) continue;
        const glm::vec3 normal = glm::normalize(away);
        // This is the shortest turn from +Z to the normal, which fixes the forward axis but leaves
        // the roll to chance, hence the second step.
        t.SetRotation(glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), normal));
        const glm::vec3 forward = t.Forward();
        // World up crossed with forward gives the level right axis: for forward (0, 0, 1) it is
        // (1, 0, 0).
        crossVector = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
        // Facing straight up or down, no way is level: the lean stands without the roll.
        if (glm::length(crossVector) >= kTiny) {
            const glm::vec3 right = t.Right();
            // The signed angle about forward from the present right axis to the level one. Both
            // arguments grow with the length of crossVector, so it needs no normalizing.
            const float angle = std::atan2(glm::dot(glm::cross(right, crossVector), forward), glm::dot(right, crossVector));
            t.SetRotation(glm::angleAxis(angle, forward) * t.Rotation());
        }
        hittingSuitableObject = true;
        collidingObject = &collider->GetNode();
    }
}

}  // namespace Qev::Movement
