/*
 * Runs a timed move as a routine. Both Move overloads end in MoveTo, which sets the position at
 * each eased step and then the exact end. The public fields let other code follow the progress
 * without holding the handle.
 */
#include "presentation/movement/SimpleMoveToPosition.h"

#include "engine/core/Transform.h"
#include "presentation/movement/EaseOverTime.h"

namespace Qev::Movement {

// Uses the Lerp curve with no in or out shaping.
Engine::RoutineHandle SimpleMoveToPosition::Move(float timeToComplete, glm::vec3 start, glm::vec3 end) {
    return Move(timeToComplete, start, end, EasingLerps::Lerp, EasingLerps::None);
}

Engine::RoutineHandle SimpleMoveToPosition::Move(float timeToComplete, glm::vec3 start, glm::vec3 end,
                                                 LerpsType easingType, InOutType easingInOut) {
    hasStarted = true;
    return StartRoutine(MoveTo(timeToComplete, start, end, easingType, easingInOut));
}

// The vectors are taken by value because the routine outlives the Move call that made it;
// references to Move's parameters would dangle.
Engine::Routine SimpleMoveToPosition::MoveTo(float timeToComplete, glm::vec3 start, glm::vec3 end,
                                             LerpsType easingType, InOutType easingInOut) {
    co_await EaseOverTime(timeToComplete, easingType, easingInOut, [this, start, end](float eased, float share) {
        percentComplete = share;
        GetTransform().SetPosition(glm::mix(start, end, eased));
    });
    // The last step lies up to a frame short of the end; a move that stops short misplaces its node.
    GetTransform().SetPosition(end);
    // Set only after the landing. Nothing here clears it, so once a move has finished it stays
    // true through later ones.
    hasCompleted = true;
}

}  // namespace Qev::Movement
