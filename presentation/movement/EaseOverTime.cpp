/*
 * Runs an eased timer as a routine that hands its progress to a callback once a frame.
 */
#include "presentation/movement/EaseOverTime.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Qev::Movement {

Engine::Routine EaseOverTime(float timeToComplete, EasingLerps::EasingLerpsType easingType,
                             EasingLerps::EasingInOutType easingInOut, std::function<void(float, float)> apply) {
    float t = 0.0f;
    while (t < timeToComplete) {
        const float share = t / timeToComplete;
        apply(std::clamp(EasingLerps::EasingLerp(easingType, easingInOut, share, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f), share);
        // Added after apply, so the first share is 0: with 0.4 second frames and a time of 1,
        // shares are 0, 0.4 and 0.8.
        t += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
}

}  // namespace Qev::Movement
