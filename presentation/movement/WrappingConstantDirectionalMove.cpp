/*
 * Each call lets the base class move the object first, then tests the new coordinate on one axis
 * and, once it is past the limit, writes the position back in the same space it was read from.
 */
#include "presentation/movement/WrappingConstantDirectionalMove.h"

#include "engine/core/Transform.h"

namespace Qev::Movement {

void WrappingConstantDirectionalMove::MoveObject() {
    SimpleConstantDirectionalMove::MoveObject();
    Engine::Transform& transform = GetTransform();
    const bool local = tranformSpace == TranformSpace::Local;
    glm::vec3 position = local ? transform.LocalPosition() : transform.Position();
    const int axis = static_cast<int>(killAxis);
    if (axis < 0 || axis > 2) return;
    const float kill = killWorldPosition.Value();
    // The test is strict and follows the sign of travel: with a limit of 5, an object moving up
    // wraps at 5.1 but not at 5.
    const bool passed = trueDirection[axis] > 0.0f ? position[axis] > kill : position[axis] < kill;
    if (!passed) return;
    position[axis] = repositionWorldPoint.Value();
    if (local)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
    RedrawSpeed();
}

}  // namespace Qev::Movement
