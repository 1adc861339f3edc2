/*
 * Swings a node's rotation with the same per-frame PingPongTimer as the position mover, fed with
 * Euler angles.
 */
#include "presentation/movement/BaseRotationBetweenTwoPoints.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/movement/PingPongTimer.h"

namespace Qev::Movement {

void BaseRotationBetweenTwoPoints::OnStarted() {
    initialRotation = GetTransform().EulerAngles();
    if (!shouldLerpToFirstRotation) hasHitFirstRotation = true;
}

void BaseRotationBetweenTwoPoints::OnFrame() {
    PingPongTimer timer{direction, hasHitFirstRotation, lerpTimer};
    const glm::vec3 angles = timer.Travel(initialRotation, rotationOne, rotationTwo, easingLerpType, easingInOutType,
                                          lerpSpeed, Engine::Time::DeltaTime());
    // The quaternion is built only after blending, so turns over 180 degrees survive: halfway from
    // 0 to 270 on a straight curve is 135.
    GetTransform().SetRotation(glm::quat(glm::radians(angles)));
}

}  // namespace Qev::Movement
