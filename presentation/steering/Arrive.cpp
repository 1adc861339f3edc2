/*
 * The result is the change from the agent's current velocity to the wanted one, so inside
 * stopRadius it is the full braking change.
 */
#include "presentation/steering/Arrive.h"

#include "engine/core/Transform.h"
#include "presentation/steering/TrackBasedSteeringAgent.h"

namespace Qev::AI {

glm::vec3 Arrive::GetVelocity() {
    if (!steeringAgent || steeringAgent->IsDestroyed()) return glm::vec3(0.0f);
    const glm::vec3 toTarget = targetPoint - GetTransform().Position();
    const float d = glm::length(toTarget);
    // On the point itself there is no way to head; only a stop.
    const glm::vec3 u = d > 0.0f ? toTarget / d : glm::vec3(0.0f);
    atTarget = false;
    glm::vec3 desired{0.0f};
    // Speed falls linearly between the radii: with 1 and 0.2, a distance of 0.6 gives half of
    // maxVelocity. Testing stopRadius first means equal radii never reach the division.
    if (d < stopRadius)
        atTarget = true;
    else if (d < slowRadius)
        desired = u * steeringAgent->maxVelocity * (d - stopRadius) / (slowRadius - stopRadius);
    else
        desired = u * steeringAgent->maxVelocity;
    return desired - steeringAgent->currentVelocity;
}

}  // namespace Qev::AI
