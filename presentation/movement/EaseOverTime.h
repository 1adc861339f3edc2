#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "presentation/easing/EasingLerps.h"

namespace Qev::Movement {

// The timed loop of the scale and move behaviours: each frame while the time runs, apply gets the
// eased fraction (clamped to 0..1, as their lerps want it) and the raw share of the time gone.
// It ends in the frame the time is up, without a last apply: the caller sets the exact end.
// A time that is not positive ends at once.
Engine::Routine EaseOverTime(float timeToComplete, EasingLerps::EasingLerpsType easingType,
                             EasingLerps::EasingInOutType easingInOut, std::function<void(float eased, float share)> apply);

}  // namespace Qev::Movement
