/*
 * Contacts with listed objects pile up in hitpointsInRange between frames, and GetVelocity turns
 * them into one push and empties the list.
 */
#include "presentation/steering/Avoid.h"

#include "engine/core/Transform.h"
#include "presentation/steering/TrackBasedSteeringAgent.h"

namespace Qev::AI {

void Avoid::OnContactBegun(const Engine::Collision& collision) {
    Engine::Node* other = collision.GetNode();
    if (!other) return;
    for (const auto& avoided : objectsToAvoid)
        if (avoided.Get() == other) {
            // The points are copied out of the collision, so GetVelocity can use them later in the
            // frame.
            hitpointsInRange.insert(hitpointsInRange.end(), collision.contacts.begin(), collision.contacts.end());
            return;
        }
}

glm::vec3 Avoid::GetVelocity() {
    glm::vec3 push{0.0f};
    if (!hitpointsInRange.empty() && steeringAgent && !steeringAgent->IsDestroyed()) {
        glm::vec3 mean{0.0f};
        for (const Engine::ContactPoint& c : hitpointsInRange) mean += c.point;
        // Contacts at x 1 and 3 average to 2; an agent at 0 is pushed towards negative x at
        // maxVelocity.
        mean /= static_cast<float>(hitpointsInRange.size());
        const glm::vec3 away = GetTransform().Position() - mean;
        // A contact right at the agent's centre gives no way out.
        if (glm::length(away) > 0.0f) push = glm::normalize(away) * steeringAgent->maxVelocity;
    }
    hitpointsInRange.clear();
    return push;
}

}  // namespace Qev::AI
