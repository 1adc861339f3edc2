#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/movement/MovementEnums.h"

namespace Qev::Movement {

// Ping-pongs its node's world rotation between two sets of Euler angles (degrees), each leg
// lerpSpeed seconds. The angles are lerped as numbers, so a leg turns the way the stored angles
// say: 350 to 10 is 340 degrees back, not 20 forward.
class BaseRotationBetweenTwoPoints : public Engine::Component {
public:
    BaseRotationBetweenTwoPoints() = default;
    ~BaseRotationBetweenTwoPoints() override = default;

    void OnStarted() override;
    void OnFrame() override;

    glm::vec3 rotationOne{0.0f};
    glm::vec3 rotationTwo{0.0f};
    EasingLerps::EasingLerpsType easingLerpType = EasingLerps::Lerp;
    EasingLerps::EasingInOutType easingInOutType = EasingLerps::None;
    // Seconds of one leg.
    float lerpSpeed = 10.0f;
    bool shouldLerpToFirstRotation = false;
    bool isDebug = false;
    glm::vec3 initialRotation{0.0f};
    Direction direction = Direction::Forward;
    bool hasHitFirstRotation = false;
    float lerpTimer = 0.0f;
};

}  // namespace Qev::Movement
