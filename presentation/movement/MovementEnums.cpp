/*
 * Turns a named axis into a direction: the world ones are constants, while the local ones are read
 * from the transform at the call, so a caller wanting a fixed direction must keep the result.
 */
#include "presentation/movement/MovementEnums.h"

#include "engine/core/Transform.h"

namespace Qev {

glm::vec3 AxisVector(VectorAxis axis, const Engine::Transform& transform) {
    switch (axis) {
        case VectorAxis::WorldUp: return {0.0f, 1.0f, 0.0f};
        case VectorAxis::WorldRight: return {1.0f, 0.0f, 0.0f};
        case VectorAxis::WorldForward: return {0.0f, 0.0f, 1.0f};
        case VectorAxis::LocalUp: return transform.Up();
        case VectorAxis::LocalRight: return transform.Right();
        case VectorAxis::LocalFoward: return transform.Forward();
    }
    return {0.0f, 1.0f, 0.0f};
}

}  // namespace Qev
