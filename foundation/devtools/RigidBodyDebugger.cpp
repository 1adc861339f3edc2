/*
 * Fetches the rigid body afresh at each gizmo draw and draws its lines from the node's position,
 * or logs a serious message and draws nothing when there is none.
 */
#include "foundation/devtools/RigidBodyDebugger.h"

#include "engine/core/Node.h"
#include "foundation/devtools/Gizmos.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

namespace {
// A zero vector has no direction: its line has no length.
glm::vec3 Direction(const glm::vec3& v) {
    // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8); without the zero test a body at rest would
    // give NaN.
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}
}  // namespace

void RigidBodyDebugger::DrawGizmoFunction() {
    rb = GetComponent<Engine::Rigidbody>();
    if (!rb) {
        ConsoleLog::Print("No RigidBody Found For RigidBody Debugger", &LogMessageType::SERIOUS);
        return;
    }
    const glm::vec3 from = GetTransform().Position();
    Gizmos::DrawLine(from, from + Direction(rb->velocity) * lineLenght, velocityLine);
    Gizmos::DrawLine(from, from + GetTransform().Forward() * lineLenght, forwardLine);
    Gizmos::DrawLine(from, from + Direction(rb->angularVelocity) * lineLenght, angularVelocityLine);
}

}  // namespace Qev
