#pragma once

#include <glm/glm.hpp>

#include "presentation/steering/SteeringBehaviour.h"

namespace Qev::AI {

// Heads for a point at the agent's top speed, slows down inside slowRadius and stops inside
// stopRadius.
class Arrive : public SteeringBehaviour {
public:
    Arrive() = default;
    ~Arrive() override = default;

    glm::vec3 GetVelocity() override;

    glm::vec3 targetPoint{0.0f};
    float slowRadius = 1.0f;
    float stopRadius = 0.2f;
    // Editor drawing of both radii; we have no editor, so it only travels with the data.
    bool debugMode = false;
    bool atTarget = false;
};

}  // namespace Qev::AI
