/*
 * Swings a counter between 0 and hoverTime and eases its share of hoverTime into an offset from
 * the start position. The position is set outright each frame, so movement given to the node by
 * other means is overwritten.
 */
#include "presentation/movement/SimpleConstantHover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qev::Movement {

void SimpleConstantHover::OnStarted() {
    initialPosition = GetTransform().Position();
    // Fixed here, so turning the node later doesn't turn the line it hovers along.
    hoverVector = AxisVector(hoverAxis, GetTransform()) * hoverDistance;
    hoverTime = std::abs(hoverTime);
}

void SimpleConstantHover::OnFrame() {
    const float dt = Engine::Time::DeltaTime();
    if (direction) {
        hoverTimeCounter += dt;
        if (hoverTimeCounter > hoverTime) {
            // Reflects the overshoot so that no time is lost at the turn: with hoverTime 2, a
            // counter of 2.1 becomes 1.9. The lower end does the same, turning -0.1 into 0.1.
            hoverTimeCounter = hoverTime - (hoverTimeCounter - hoverTime);
            direction = false;
        }
    } else {
        hoverTimeCounter -= dt;
        if (hoverTimeCounter < 0.0f) {
            hoverTimeCounter = -hoverTimeCounter;
            direction = true;
        }
    }
    const float e =
        EasingLerps::EasingLerp(easingLerpType, easingInOutType, hoverTimeCounter / hoverTime, 0.0f, 1.0f, 1.0f);
    GetTransform().SetPosition(initialPosition + hoverVector * e);
}

}  // namespace Qev::Movement
