/*
 * Reads three key pairs each frame and moves the node by the resulting direction, scaled by speed
 * and frame time. The direction is not normalized, so keys of different pairs add up: 6 and 8
 * together at speed 5 give about 7.07 units a second.
 */
#include "presentation/movement/Simple3DSpaceMovment.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Qev::Movement {

namespace {
// Gives -1, 0 or 1; negativeFirst picks which key is asked first and so wins when both are held.
float Pair(Engine::KeyCode negative, Engine::KeyCode positive, bool negativeFirst) {
    using Engine::Input;
    if (negativeFirst) return Input::GetKey(negative) ? -1.0f : Input::GetKey(positive) ? 1.0f : 0.0f;
    return Input::GetKey(positive) ? 1.0f : Input::GetKey(negative) ? -1.0f : 0.0f;
}
}  // namespace

void Simple3DSpaceMovment::Movement() {
    const float h = Pair(cameraSpaceLeft, cameraSpaceRight, true);
    const float v = Pair(cameraSpaceDown, cameraSpaceUp, false);
    const float d = Pair(cameraSpaceMoveCloser, cameraSpaceMoveFurther, true);
    Engine::Transform& t = GetTransform();
    glm::vec3 w = t.TransformDirection({h, 0.0f, d});
    // Replaces whatever height the turned direction had, so a tilted view doesn't make the
    // sideways or depth keys climb or sink.
    w.y = v;
    t.Translate(w * movementSpeed * Engine::Time::DeltaTime());
}

}  // namespace Qev::Movement
