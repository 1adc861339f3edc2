#pragma once

#include <glm/glm.hpp>

#include "presentation/easing/EasingLerps.h"
#include "presentation/movement/MovementEnums.h"

namespace Qev::Movement {

// The timer the two-point behaviours share, over their own fields. A first leg (from where the
// node stood to the first end) runs once unless skipped; then the timer counts up to lerpSpeed and
// back down to 0 for ever, so the way back replays the same curve backwards. Each turn-round holds
// the timer for one frame and doesn't reset it, so a leg may start a hair past its end; the lerp
// clamps that.
struct PingPongTimer {
    // The value for this frame on the current leg, then one frame of travel.
    glm::vec3 Travel(const glm::vec3& start, const glm::vec3& firstEnd, const glm::vec3& secondEnd,
                     EasingLerps::EasingLerpsType type, EasingLerps::EasingInOutType inOut, float lerpSpeed,
                     float frameTime);

    Direction& direction;
    bool& hasHitFirstEnd;
    float& lerpTimer;

private:
    void Advance(float lerpSpeed, float frameTime);
};

}  // namespace Qev::Movement
