/*
 * Recognises a tap: the call that finds the gesture Idle records the landing point, later ones add
 * up the holding time, and the tap is raised once no touch is left down.
 */
#include "engine/input/TapGesture.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

void TapGesture::Recognise(const std::vector<GestureTouch>& touches) {
    const bool anyLeft = std::any_of(touches.begin(), touches.end(), [](const GestureTouch& t) { return !t.ended && !t.cancelled; });
    const bool anyCancelled = std::any_of(touches.begin(), touches.end(), [](const GestureTouch& t) { return t.cancelled; });
    previousScreenPosition_ = screenPosition_;
    screenPosition_ = Centroid(touches, false);

    if (State() == GestureState::Idle) {
        start_ = Centroid(touches, true);
        held_ = 0.0f;
        if (!SetState(GestureState::Possible)) return;
    } else {
        held_ += Time::UnscaledDeltaTime();
    }
    if (State() != GestureState::Possible) return;

    const bool wandered = glm::length(screenPosition_ - start_) > distanceLimit;
    // Tested before the lift, so a touch lifted too far away or too late fails instead of tapping.
    if (anyCancelled || wandered || held_ > timeLimit) {
        if (SetState(GestureState::Failed)) Reset();
        return;
    }
    if (anyLeft) return;
    if (!SetState(GestureState::Ended)) return;
    tapped.Raise(*this);
    // A handler may have changed the state.
    if (State() == GestureState::Ended) Reset();
}

}  // namespace Engine
