#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Qev::Movement {

// Swings its node's local scale between the scale it was created with and that plus scaleOffSet,
// at speed scale units a second, eased in and out, for as long as it is enabled. One chain runs at
// a time: enabling again, or ScaleUp / ScaleDown, replaces it. With no offset there is nothing to
// swing between and the chain stops after its first leg.
class BaseScaleBetweenTwoPoints : public Engine::Component {
public:
    BaseScaleBetweenTwoPoints() = default;
    ~BaseScaleBetweenTwoPoints() override = default;

    void OnCreated() override;
    void OnEnabled() override;

    // Towards endScale first, then back, and so on.
    void ScaleUp();
    // Towards startingScale first, then out, and so on.
    void ScaleDown();

    float speed = 1.0f;
    glm::vec3 scaleOffSet{0.0f};
    glm::vec3 startingScale{0.0f};
    glm::vec3 endScale{0.0f};
    glm::vec3 currentTarget{0.0f};

private:
    Engine::Routine Chain(bool up);

    Engine::RoutineHandle chain_{};
};

}  // namespace Qev::Movement
