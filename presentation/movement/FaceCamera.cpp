/*
 * Aligns one axis of a node with the main camera's each frame, and leaves the node as it is while
 * there is no main camera.
 */
#include "presentation/movement/FaceCamera.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Qev::Movement {

void FaceCamera::OnFrame() {
    Engine::Camera* main = Engine::Camera::Main();
    if (!main) return;
    const Engine::Transform& cam = main->GetTransform();
    const float sign = negative ? -1.0f : 1.0f;
    Engine::Transform& own = GetTransform();
    switch (axisToFollow) {
        case AxisToFollow::Forward: own.LookAt(own.Position() + cam.Forward() * sign); break;
        // Builds the shortest turn from the world axis to the camera's, replacing the old
        // rotation; roll about that axis is not matched to the camera.
        case AxisToFollow::Right: own.SetRotation(glm::rotation(glm::vec3(1, 0, 0), cam.Right() * sign)); break;
        case AxisToFollow::Up: own.SetRotation(glm::rotation(glm::vec3(0, 1, 0), cam.Up() * sign)); break;
    }
}

}  // namespace Qev::Movement
