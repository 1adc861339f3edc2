#include "presentation/movement/SimpleMoveToPosition.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qev::Movement {

Engine::RoutineHandle SimpleMoveToPosition::Move(float timeToComplete, glm::vec3 start, glm::vec3 end) {
    return Move(timeToComplete, start, end, EasingLerps::Lerp, EasingLerps::None);
}

Engine::RoutineHandle SimpleMoveToPosition::Move(float timeToComplete, glm::vec3 start, glm::vec3 end,
                                                 LerpsType easingType, InOutType easingInOut) {
    hasStarted = true;
    return StartRoutine(MoveTo(timeToComplete, start, end, easingType, easingInOut));
}

Engine::Routine SimpleMoveToPosition::MoveTo(float timeToComplete, glm::vec3 start, glm::vec3 end,
                                             LerpsType easingType, InOutType easingInOut) {
    float t = 0.0f;
    while (t < timeToComplete) {
        percentComplete = t / timeToComplete;
        const float e = EasingLerps::EasingLerp(easingType, easingInOut, t / timeToComplete, 0.0f, 1.0f, 1.0f);
        GetTransform().SetPosition(glm::mix(start, end, std::clamp(e, 0.0f, 1.0f)));
        t += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The last step lies up to a frame short of the end; a move that stops short misplaces its node.
    GetTransform().SetPosition(end);
    hasCompleted = true;
}

}  // namespace Qev::Movement
