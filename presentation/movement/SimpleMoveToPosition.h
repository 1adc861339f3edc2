#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/easing/EasingLerps.h"

namespace Qev::Movement {

// Moves its node's world position from a start to an end over a time, on an eased curve, and
// lands exactly on the end (at once for a time that is not positive).
class SimpleMoveToPosition : public Engine::Component {
public:
    using LerpsType = EasingLerps::EasingLerpsType;
    using InOutType = EasingLerps::EasingInOutType;

    SimpleMoveToPosition() = default;
    ~SimpleMoveToPosition() override = default;

    Engine::RoutineHandle Move(float timeToComplete, glm::vec3 start, glm::vec3 end);
    Engine::RoutineHandle Move(float timeToComplete, glm::vec3 start, glm::vec3 end, LerpsType easingType,
                               InOutType easingInOut);

    bool hasStarted = false;
    bool hasCompleted = false;
    float percentComplete = 0.0f;

private:
    Engine::Routine MoveTo(float timeToComplete, glm::vec3 start, glm::vec3 end, LerpsType easingType,
                           InOutType easingInOut);
};

}  // namespace Qev::Movement
