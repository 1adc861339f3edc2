/*
 * Adds a small turn to the node's local rotation each frame, sized by the frame time.
 */
#include "presentation/movement/SimpleConstantRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qev::Movement {

void SimpleConstantRotate::OnFrame() {
    Engine::Transform& transform = GetTransform();
    const glm::vec3 axis = AxisVector(RotationAxis, transform);
    const float angle = glm::radians(rotationSpeed * Engine::Time::DeltaTime());
    // Multiplying on the right reads the axis in the node's own frame; on the left it would be the
    // parent's.
    transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(angle, axis));
}

}  // namespace Qev::Movement
