#pragma once

#include "engine/core/Component.h"
#include "presentation/movement/MovementEnums.h"

namespace Qev::Movement {

// Spins its node at a constant rate about an axis of its own frame.
class SimpleConstantRotate : public Engine::Component {
public:
    SimpleConstantRotate() = default;
    ~SimpleConstantRotate() override = default;

    // Degrees a second.
    float RotationSpeed() const { return rotationSpeed; }
    void RotationSpeed(float value) { rotationSpeed = value; }

    void OnFrame() override;

    VectorAxis RotationAxis = VectorAxis::WorldUp;
    float rotationSpeed = 5.0f;
};

}  // namespace Qev::Movement
