/*
 * Measures the collider once at start, then compares each physics step's movement with that size
 * and casts a ray back over long moves. Without both a body and a collider, both methods do
 * nothing.
 */
#include "foundation/util/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"

void DontGoThroughThings::OnStarted() {
    myRigidbody = GetComponent<Engine::Rigidbody>();
    myCollider = GetComponent<Engine::Collider>();
    if (!myRigidbody || !myCollider) return;
    previousPosition = myRigidbody->Position();
    const glm::vec3 extents = myCollider->GetBounds().extents;
    minimumExtent = std::min({extents.x, extents.y, extents.z});
    // A smallest half-extent of 0.5 with skin 0.1 gives 0.45, the distance the body's position is
    // set back from a solid hit.
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::OnPhysicsStep() {
    if (!myRigidbody || !myCollider) return;
    const glm::vec3 movement = myRigidbody->Position() - previousPosition;
    const float sqrLength = glm::dot(movement, movement);
    // Comparing squares saves the root on short moves, and passing it means length is above zero
    // for the divisions below.
    if (sqrLength > sqrMinimumExtent) {
        const float length = std::sqrt(sqrLength);
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(Engine::Ray{previousPosition, movement / length}, hit, length, layerMask)) {
            if (hit.collider == nullptr) return;
            if (hit.collider->isTrigger)
                Engine::Physics::SendVolumeEntered(hit.collider->GetNode(), *myCollider);
            else
                myRigidbody->SetPosition(hit.point - (movement / length) * partialExtent);
        }
    }
    previousPosition = myRigidbody->Position();
}
