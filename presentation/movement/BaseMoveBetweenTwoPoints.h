#pragma once

#include <glm/glm.hpp>

#include "foundation/singleton/BaseSceneNode.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/movement/MovementEnums.h"

namespace Qev::Movement {

// Ping-pongs its node's world position between pointOne and pointTwo, each leg lerpSpeed seconds
// on the chosen curve; first, unless told not to, it glides from where it stood to pointOne.
class BaseMoveBetweenTwoPoints : public BaseSceneNode {
public:
    BaseMoveBetweenTwoPoints() = default;
    ~BaseMoveBetweenTwoPoints() override = default;

    // Stores the six settings; the timer and direction go on as they are.
    void Init(glm::vec3 point1, glm::vec3 point2, EasingLerps::EasingLerpsType easingType,
              EasingLerps::EasingInOutType easingInOut, float lerpSpeed, bool shouldLerpToFirstPoint);

    void OnStarted() override;
    void OnFrame() override;

    glm::vec3 pointOne{0.0f};
    glm::vec3 pointTwo{0.0f};
    EasingLerps::EasingLerpsType easingLerpType = EasingLerps::Lerp;
    EasingLerps::EasingInOutType easingInOutType = EasingLerps::None;
    // Seconds of one leg.
    float lerpSpeed = 10.0f;
    bool shouldLerpToFirstPoint = true;
    bool isDebug = false;
    glm::vec3 initialPosition{0.0f};
    Direction direction = Direction::Forward;
    bool hasHitPointOneYet = false;
    float lerpTimer = 0.0f;
};

}  // namespace Qev::Movement
