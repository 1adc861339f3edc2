#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "presentation/movement/MovementEnums.h"

namespace Qev::Movement {

// Wanders its node around the pose it started in: legs from where it is to a random target
// within the offsets of the start pose, each at a random rate (legs per second), in position,
// rotation and uniform scale, each switched on apart. An offset's sign flips at random between
// legs and stays until it flips again.
class RandomMotions : public Engine::Component {
public:
    RandomMotions() = default;
    ~RandomMotions() override = default;

    void SetNewPositionTarget();
    void SetNewRotationTarget();
    void SetNewScaleTarget();
    void UpdatePosition();
    void UpdateRotation();
    void UpdateScale();
    // Back to the start pose; for the editor's bindings.
    void ResetRotation();
    void ResetScale();

    void OnStarted() override;
    void OnFrame() override;

    TranformSpace tranformSpace = TranformSpace::Local;

    bool AllowPositionMovement = false;
    glm::vec3 MaxPositionOffsets{0.0f};
    float MinPosSpeed = 1.0f;
    float MaxPosSpeed = 2.0f;
    float CurrentPosSpeed = 0.0f;

    bool AllowRotationMovement = false;
    // Euler degrees.
    glm::vec3 MaxRotationOffsets{0.0f};
    float MinRotSpeed = 1.0f;
    float MaxRotSpeed = 2.0f;
    float CurrentRotSpeed = 0.0f;

    bool AllowScaleMovement = false;
    // Only x is used: the scale changes the same on every axis.
    glm::vec3 MaxScaleOffsets{0.0f};
    float MinScaleSpeed = 1.0f;
    float MaxScaleSpeed = 2.0f;
    float CurrentScaleSpeed = 0.0f;

    glm::vec3 StartPosition{0.0f};
    glm::quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 StartScale{1.0f};
    glm::vec3 PositionTarget{0.0f};
    glm::quat RotationTarget{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 ScaleTarget{1.0f};
    glm::vec3 PositionLerpStart{0.0f};
    glm::quat RotationLerpStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 ScaleLerpStart{1.0f};
    float PosAlpha = 0.0f;
    float RotAlpha = 0.0f;
    float ScaleAlpha = 0.0f;
};

}  // namespace Qev::Movement
