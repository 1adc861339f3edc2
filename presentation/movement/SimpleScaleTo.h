#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/easing/EasingLerps.h"

namespace Qev::Movement {

// Scales its node's local scale from one size to another over a time, on an eased curve, and lands
// exactly on the end size. Each Scale starts a routine on this component and leaves any running
// one alone. With scaleOnEnable every enable runs the field-set scale.
class SimpleScaleTo : public Engine::Component {
public:
    using LerpsType = EasingLerps::EasingLerpsType;
    using InOutType = EasingLerps::EasingInOutType;

    SimpleScaleTo() = default;
    ~SimpleScaleTo() override = default;

    void OnEnabled() override;

    // The routine of one scale, not started. Kinds change what a scale is.
    virtual Engine::Routine ScaleTo(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale,
                                    LerpsType easingType, InOutType easingInOut);

    // From startingScale to startingScaleEnd over enableTimeToScale, on the set curve.
    Engine::RoutineHandle Scale();
    Engine::RoutineHandle Scale(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale);
    Engine::RoutineHandle Scale(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale, LerpsType easingType,
                                InOutType easingInOut);
    // Uniform scales.
    Engine::RoutineHandle Scale(float timeToComplete, float startScale, float endScale);
    Engine::RoutineHandle Scale(float timeToComplete, float startScale, float endScale, LerpsType easingType,
                                InOutType easingInOut);
    // Exchanges the two set scales; starts nothing.
    void SwapScale();
    // SwapScale, then Scale.
    Engine::RoutineHandle ReverseScale();

    bool scaleOnEnable = false;
    glm::vec3 startingScale{0.0f};
    glm::vec3 startingScaleEnd{0.0f};
    float enableTimeToScale = 0.5f;
    LerpsType easingType = EasingLerps::Lerp;
    InOutType inOutType = EasingLerps::None;
    bool hasStarted_debugging = false;
    bool hasCompleted_debugging = false;
    float percentComplete_debugging = 0.0f;

private:
    Engine::Routine UniformScale(float timeToComplete, float startScale, float endScale, LerpsType easingType,
                                 InOutType easingInOut);
};

}  // namespace Qev::Movement
