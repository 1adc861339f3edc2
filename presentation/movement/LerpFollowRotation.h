#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "presentation/movement/XYZ.h"

namespace Qev::Movement {

// Trails another node's world rotation as Euler angles on the chosen axes (the others held at 0),
// the way LerpFollowPosition trails a position. A difference past 270 degrees goes the short way
// round (350 travels as -10).
class LerpFollowRotation : public Engine::Component {
public:
    LerpFollowRotation() = default;
    ~LerpFollowRotation() override = default;

    // Degrees.
    glm::vec3 GetTargetRotation() const;
    glm::vec3 CorrectRotationDifference(glm::vec3 difference) const;
    // -360 above 270, +360 below -270, else 0.
    static float CorrectFloat(float value);

    void OnStarted() override;
    void OnFrame() override;

    Engine::Ref<Engine::Node> transformToFollow;
    XYZ lerpRotationFollowAxes{};
    float lerpRotationFollowSpeed = 0.2f;
    bool useDistanceRotationLerpMultiplier = true;
    // Euler degrees, as it last set them.
    glm::vec3 rotation{0.0f};
};

}  // namespace Qev::Movement
