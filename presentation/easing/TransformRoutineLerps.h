#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "presentation/easing/EasingLerp.h"
#include "presentation/easing/EasingLerps.h"

namespace Qev {

// Ready-made tweens. Each builds a routine for the caller to start on one of its own components;
// the duration is the distance to the target over `speed`. At the end the target is set exactly,
// then the callback runs. A node destroyed on the way ends its routine without a callback.
class TransformRoutineLerps {
public:
    using Callback = std::function<void()>;
    using LerpsType = EasingLerps::EasingLerpsType;
    using InOutType = EasingLerps::EasingInOutType;

    TransformRoutineLerps() = delete;

    // Scaled game seconds.
    static Engine::Routine Wait(float waitTime, Callback onComplete);

    // Local scale; eased on the fraction of the duration.
    static Engine::Routine Scale(Engine::Ref<Engine::Node> objectToScale, glm::vec3 newScale, float speed,
                                 Callback MethodToCallOnComplete = {}, InOutType inOutType = EasingLerps::EaseInOut,
                                 LerpsType lerpType = EasingLerps::Lerp);

    // World position at no more than `speed` a second, snapping on once within 0.01.
    static Engine::Routine Position(Engine::Ref<Engine::Node> objectToMove, glm::vec3 newPos, float speed,
                                    Callback MethodToCallOnComplete = {});
    // World position, eased; the node first moves a frame after the start. The pair is copied, so
    // a running move keeps the curve it started with.
    static Engine::Routine Position(Engine::Ref<Engine::Node> objectToMove, glm::vec3 newPosition, float speed,
                                    EasingLerp lerpType, Callback MethodToCallOnComplete = {});
    // As above with the curve given apart. The direction has no default here: with one, a call
    // with no curve couldn't tell this from the plain move.
    static Engine::Routine Position(Engine::Ref<Engine::Node> objectToMove, glm::vec3 newPosition, float speed,
                                    Callback MethodToCallOnComplete, InOutType inOutType,
                                    LerpsType lerpType = EasingLerps::Lerp);

    // Local position, eased on elapsed seconds over the duration.
    static Engine::Routine LocalPosition(Engine::Ref<Engine::Node> objectToMove, glm::vec3 newPosition, float speed,
                                         Callback MethodToCallOnComplete = {},
                                         InOutType inOutType = EasingLerps::EaseInOut,
                                         LerpsType lerpType = EasingLerps::Lerp);

    // World Euler angles in degrees. With correctAngle each angle takes the shorter way round;
    // without, it goes straight from start to target and may overshoot with Back or Elastic.
    static Engine::Routine EularRotate(Engine::Ref<Engine::Node> objectToRotate, glm::vec3 newRotation, float speed,
                                       Callback MethodToCallOnComplete = {}, bool correctAngle = true,
                                       InOutType inOutType = EasingLerps::EaseInOut,
                                       LerpsType lerpType = EasingLerps::Lerp);

    // World rotation, `speed` in degrees a second; an overshooting curve turns past and back.
    static Engine::Routine QuaternionRotate(Engine::Ref<Engine::Node> objectToRotate, glm::quat newRotation,
                                            float speed, Callback MethodToCallOnComplete = {},
                                            InOutType inOutType = EasingLerps::EaseInOut,
                                            LerpsType lerpType = EasingLerps::Lerp);
};

}  // namespace Qev
