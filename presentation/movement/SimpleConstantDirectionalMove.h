#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "foundation/variables/RangedFloat.h"
#include "presentation/movement/MovementEnums.h"

namespace Qev::Movement {

// Drifts its node at a constant speed each physics step, along a direction fixed at start (one of
// the node's own axes, or a custom vector), applied in the node's own axes.
class SimpleConstantDirectionalMove : public Engine::Component {
public:
    SimpleConstantDirectionalMove() = default;
    ~SimpleConstantDirectionalMove() override = default;

    void OnStarted() override;
    void OnPhysicsStep() override;

    // One step of travel.
    virtual void MoveObject();

    bool speedRandomBetweenRange = false;
    // Units a second.
    float speed = 1.0f;
    Variables::RangedFloat rangeSpeed{0.5f, 1.5f};
    bool useCustomVector = false;
    // Backwards and Forwards name no axis: the node stays.
    Direction direction = Direction::Forward;
    glm::vec3 CustomVector{0.0f};
    glm::vec3 trueDirection{0.0f};

protected:
    // A fresh speed from rangeSpeed when the speed is random.
    void RedrawSpeed();
};

}  // namespace Qev::Movement
