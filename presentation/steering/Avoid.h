#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/physics/PhysicsListener.h"
#include "presentation/steering/SteeringBehaviour.h"

namespace Qev::AI {

// Pushes away, at the agent's top speed, from where it bumped into any of the listed objects. Each
// contact pushes for one frame only.
class Avoid : public SteeringBehaviour, public Engine::PhysicsListener {
public:
    Avoid() = default;
    ~Avoid() override = default;

    glm::vec3 GetVelocity() override;
    void OnContactBegun(const Engine::Collision& collision) override;

    std::vector<Engine::Ref<Engine::Node>> objectsToAvoid;
    // Gathered since the last GetVelocity; emptied, not freed, so a frame allocates nothing.
    std::vector<Engine::ContactPoint> hitpointsInRange;
};

}  // namespace Qev::AI
