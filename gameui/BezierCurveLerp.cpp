/*
 * Moves a node along a curve by adding scaled frame time to t, placing the node through PointAt
 * each frame, and setting the exact end point before the callback runs.
 */
#include "gameui/BezierCurveLerp.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Vornel::Util {

// Blends linearly three times with the same t. With heights 0, 2 and 0 and t = 0.5, m1 and m2 are
// both at 1, so the curve peaks at half the control point's height.
glm::vec3 BezierCurveLerp::PointAt(const glm::vec3& start, const glm::vec3& control, const glm::vec3& end, float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 m1 = start + (control - start) * c;
    const glm::vec3 m2 = control + (end - control) * c;
    return m1 + (m2 - m1) * c;
}

Engine::Routine BezierCurveLerp::Lerp(Engine::Ref<Engine::Node> objectToMove, glm::vec3 startPoint, glm::vec3 endPoint,
                                      float curveValue, float speed, Callback MethodToCallOnComplete) {
    const glm::vec3 control = startPoint + (endPoint - startPoint) / 2.0f + glm::vec3(0.0f, curveValue, 0.0f);
    return Lerp(std::move(objectToMove), startPoint, endPoint, control, speed, std::move(MethodToCallOnComplete));
}

Engine::Routine BezierCurveLerp::Lerp(Engine::Ref<Engine::Node> objectToMove, glm::vec3 startPoint, glm::vec3 endPoint,
                                      glm::vec3 controlPoint, float speed, Callback MethodToCallOnComplete) {
    float t = 0.0f;
    do {
        // Looked up again after every wait, since the node may be destroyed between frames.
        Engine::Node* node = objectToMove.Get();
        if (!node) co_return;
        // Speed must be positive, or t never reaches 1.
        t += Engine::Time::DeltaTime() * speed;
        node->GetTransform().SetPosition(PointAt(startPoint, controlPoint, endPoint, t));
        co_await Engine::NextFrame();
    } while (t < 1.0f);
    Engine::Node* node = objectToMove.Get();
    if (!node) co_return;
    node->GetTransform().SetPosition(endPoint);
    if (MethodToCallOnComplete) MethodToCallOnComplete();
}

}  // namespace Vornel::Util
