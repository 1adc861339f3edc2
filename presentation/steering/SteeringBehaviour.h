#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Qev::AI {

class TrackBasedSteeringAgent;

// One wish of a steering agent: the change of velocity it asks for this frame. The agent on the
// same node adds up the wishes of all its behaviours, each times its weight.
class SteeringBehaviour : public Engine::Component {
public:
    SteeringBehaviour() = default;
    ~SteeringBehaviour() override = default;

    virtual glm::vec3 GetVelocity() = 0;

    void OnCreated() override;

    float weight = 1.0f;
    TrackBasedSteeringAgent* steeringAgent = nullptr;
};

}  // namespace Qev::AI
