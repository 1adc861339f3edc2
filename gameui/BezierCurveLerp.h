#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vornel::Util {

// Flights along a quadratic Bezier curve, as routines for the caller to start on one of its own
// components. A flight takes 1 / speed seconds of game time, lands exactly on the end point and
// then runs the callback; a node destroyed on the way ends it without one.
class BezierCurveLerp {
public:
    using Callback = std::function<void()>;

    BezierCurveLerp() = delete;

    // The control point sits curveValue above the midpoint, along world up.
    static Engine::Routine Lerp(Engine::Ref<Engine::Node> objectToMove, glm::vec3 startPoint, glm::vec3 endPoint,
                                float curveValue, float speed = 1.0f, Callback MethodToCallOnComplete = {});
    static Engine::Routine Lerp(Engine::Ref<Engine::Node> objectToMove, glm::vec3 startPoint, glm::vec3 endPoint,
                                glm::vec3 controlPoint, float speed = 1.0f, Callback MethodToCallOnComplete = {});

    // The point of the curve at t (0..1, clamped).
    static glm::vec3 PointAt(const glm::vec3& start, const glm::vec3& control, const glm::vec3& end, float t);
};

}  // namespace Vornel::Util
