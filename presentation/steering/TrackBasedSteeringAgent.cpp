#include "presentation/steering/TrackBasedSteeringAgent.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "presentation/steering/SteeringBehaviour.h"

namespace Qev::AI {

namespace {
// A massless agent would take an endless push from any wish; the lightest one still goes only
// as fast as its cap.
constexpr float kLightest = 1e-3f;
}  // namespace

void TrackBasedSteeringAgent::OnCreated() {
    GetNode().GetComponents(behaviours);
    agentRigidbody = GetComponent<Engine::Rigidbody>();
}

void TrackBasedSteeringAgent::OnFrame() {
    glm::vec3 wish{0.0f};
    for (SteeringBehaviour* b : behaviours)
        if (b && !b->IsDestroyed()) wish += b->GetVelocity() * b->weight;
    currentVelocity += wish / (mass > kLightest ? mass : kLightest);
    currentVelocity -= currentVelocity * friction;
    const float speed = glm::length(currentVelocity);
    if (speed > maxVelocity) currentVelocity *= maxVelocity / speed;
    if (Engine::Rigidbody* body = agentRigidbody.Get())
        body->AddForce(currentVelocity * Engine::Time::DeltaTime(), Engine::ForceMode::Force);
}

}  // namespace Qev::AI
