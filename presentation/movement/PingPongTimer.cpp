/*
 * Plays a there-and-back motion from a timer held in the caller's own fields. Travel turns the
 * timer into an eased position on the current leg, then has Advance step the timer and switch legs
 * for the next frame. Both work through references, so the caller's fields carry the whole state
 * between calls.
 */
#include "presentation/movement/PingPongTimer.h"

#include <algorithm>

namespace Qev::Movement {

glm::vec3 PingPongTimer::Travel(const glm::vec3& start, const glm::vec3& firstEnd, const glm::vec3& secondEnd,
                                EasingLerps::EasingLerpsType type, EasingLerps::EasingInOutType inOut,
                                float lerpSpeed, float frameTime) {
    // Despite its name lerpSpeed is a duration: with the timer at 0.5 and lerpSpeed 2 the curve is
    // read at 0.25.
    const float e = EasingLerps::EasingLerp(type, inOut, lerpTimer / lerpSpeed, 0.0f, 1.0f, 1.0f);
    const glm::vec3 value = hasHitFirstEnd ? glm::mix(firstEnd, secondEnd, std::clamp(e, 0.0f, 1.0f))
                                           : glm::mix(start, firstEnd, std::clamp(e, 0.0f, 1.0f));
    Advance(lerpSpeed, frameTime);
    return value;
}

void PingPongTimer::Advance(float lerpSpeed, float frameTime) {
    switch (direction) {
        case Direction::Forward:
            if (lerpTimer > lerpSpeed) {
                if (hasHitFirstEnd) {
                    direction = Direction::Backwards;
                } else {
                    hasHitFirstEnd = true;
                    // The second leg reuses the same timer, so it must start again from 0 at the
                    // first end.
                    lerpTimer = 0.0f;
                }
            } else {
                lerpTimer += frameTime;
            }
            break;
        case Direction::Backwards:
            if (lerpTimer < 0.0f) {
                if (hasHitFirstEnd)
                    direction = Direction::Forward;
                else
                    hasHitFirstEnd = true;
            } else {
                lerpTimer -= frameTime;
            }
            break;
        default:
            // Other directions have no leg: the node stays.
            break;
    }
}

}  // namespace Qev::Movement
