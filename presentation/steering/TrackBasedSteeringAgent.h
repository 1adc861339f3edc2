#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace Qev::AI {

class SteeringBehaviour;

// Steers a rigid body by the wishes of the steering behaviours on its node. Each frame the summed
// wish, over the mass, goes into the kept velocity; friction then takes its share of it (per frame,
// whatever the frame's length), the result is capped at maxVelocity and pushed into the body as a
// force.
class TrackBasedSteeringAgent : public Engine::Component {
public:
    TrackBasedSteeringAgent() = default;
    ~TrackBasedSteeringAgent() override = default;

    void OnCreated() override;
    void OnFrame() override;

    float mass = 1.0f;
    // The cap on the velocity, and the speed the behaviours ask for.
    float maxVelocity = 1.0f;
    glm::vec3 currentVelocity{0.0f};
    float friction = 0.5f;
    std::vector<SteeringBehaviour*> behaviours;
    Engine::Ref<Engine::Rigidbody> agentRigidbody;
};

}  // namespace Qev::AI
