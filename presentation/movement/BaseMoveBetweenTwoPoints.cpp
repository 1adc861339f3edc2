/*
 * Moves a node back and forth by asking a PingPongTimer for its position each frame. The timer
 * object lives for one call only; direction, the point-one flag and the elapsed time stay in the
 * component between frames.
 */
#include "presentation/movement/BaseMoveBetweenTwoPoints.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/movement/PingPongTimer.h"

namespace Qev::Movement {

void BaseMoveBetweenTwoPoints::Init(glm::vec3 point1, glm::vec3 point2, EasingLerps::EasingLerpsType easingType,
                                    EasingLerps::EasingInOutType easingInOut, float lerpSpeed_,
                                    bool shouldLerpToFirstPoint_) {
    pointOne = point1;
    pointTwo = point2;
    easingLerpType = easingType;
    easingInOutType = easingInOut;
    lerpSpeed = lerpSpeed_;
    shouldLerpToFirstPoint = shouldLerpToFirstPoint_;
}

void BaseMoveBetweenTwoPoints::OnStarted() {
    initialPosition = GetTransform().Position();
    // Counting point one as already reached skips the opening glide. The setting is read here, so
    // Init has to run before the start for it to matter.
    if (!shouldLerpToFirstPoint) hasHitPointOneYet = true;
}

void BaseMoveBetweenTwoPoints::OnFrame() {
    PingPongTimer timer{direction, hasHitPointOneYet, lerpTimer};
    GetTransform().SetPosition(timer.Travel(initialPosition, pointOne, pointTwo, easingLerpType, easingInOutType,
                                            lerpSpeed, Engine::Time::DeltaTime()));
}

}  // namespace Qev::Movement
