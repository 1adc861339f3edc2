#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/movement/MovementEnums.h"

namespace Qev::Movement {

// Bobs its node between where it started and hoverDistance along an axis, hoverTime seconds each
// way (not around the start).
class SimpleConstantHover : public Engine::Component {
public:
    SimpleConstantHover() = default;
    ~SimpleConstantHover() override = default;

    void OnStarted() override;
    void OnFrame() override;

    VectorAxis hoverAxis = VectorAxis::WorldUp;
    EasingLerps::EasingLerpsType easingLerpType = EasingLerps::Sine;
    EasingLerps::EasingInOutType easingInOutType = EasingLerps::EaseInOut;
    float hoverDistance = 2.0f;
    // Seconds one way; a negative time counts as positive.
    float hoverTime = 2.0f;
    float hoverTimeCounter = 0.0f;
    glm::vec3 initialPosition{0.0f};
    glm::vec3 hoverVector{0.0f};
    // Counting up.
    bool direction = true;
};

}  // namespace Qev::Movement
