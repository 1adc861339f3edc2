/*
 * Turns touches into drag and pinch changes, given as a world-space movement and a scale ratio.
 * Recognise compares the centroid and spread of the touches at their previous and current
 * positions, gathers the movement while Possible, and hands it to EmitChange once a threshold is
 * reached. The state is read again after an event is raised, because a handler can change it.
 */
#include "engine/input/TransformGesture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace Engine {

void TransformGesture::OverrideTargetPosition(const glm::vec3& position) {
    targetPosition_ = position;
    hasTargetOverride_ = true;
}

glm::vec3 TransformGesture::TargetPosition() const {
    return hasTargetOverride_ ? targetPosition_ : GetTransform().Position();
}

void TransformGesture::OnReset() {
    deltaPosition_ = glm::vec3(0.0f);
    deltaScale_ = 1.0f;
    transformMask_ = TransformType::None;
    pendingDelta_ = glm::vec2(0.0f);
    pendingScale_ = 1.0f;
    hasTargetOverride_ = false;
}

// Mean distance of the touches from their centroid: two fingers 100 apart give 50. A single touch
// gives 0, which Recognise takes as no pinch.
float TransformGesture::Spread(const std::vector<GestureTouch>& touches, bool previous) {
    if (touches.size() < 2) return 0.0f;
    const glm::vec2 c = Centroid(touches, previous);
    float sum = 0.0f;
    for (const GestureTouch& t : touches) sum += glm::length((previous ? t.previousPosition : t.position) - c);
    return sum / static_cast<float>(touches.size());
}

glm::vec3 TransformGesture::WorldDelta(glm::vec2 from, glm::vec2 to) const {
    const Camera* camera = PickCamera();
    if (!camera) camera = Camera::Main();
    if (!camera || from == to) return glm::vec3(0.0f);
    // Both screen points are unprojected at the target's depth, so the movement matches the
    // finger's at that distance from the camera.
    const float depth = camera->WorldToScreenPoint(TargetPosition()).z;
    return camera->ScreenToWorldPoint(glm::vec3(to, depth)) - camera->ScreenToWorldPoint(glm::vec3(from, depth));
}

bool TransformGesture::EmitChange(glm::vec2 from, glm::vec2 to, float scale) {
    // The deltas and mask are set before the event, as handlers read them from the gesture.
    deltaPosition_ = WorldDelta(from, to);
    deltaScale_ = scale;
    transformMask_ = TransformType::None;
    if (from != to) transformMask_ |= TransformType::Translation;
    if (scale != 1.0f) transformMask_ |= TransformType::Scaling;
    if (!SetState(GestureState::Changed)) return false;
    transformed.Raise(*this);
    return State() == GestureState::Changed && IsActiveAndEnabled();
}

void TransformGesture::Recognise(const std::vector<GestureTouch>& touches) {
    const bool anyLeft = std::any_of(touches.begin(), touches.end(), [](const GestureTouch& t) { return !t.ended && !t.cancelled; });
    const bool anyCancelled = std::any_of(touches.begin(), touches.end(), [](const GestureTouch& t) { return t.cancelled; });
    // Measured over the same touches in both frames, so a finger joining or leaving does not jump.
    const glm::vec2 previous = Centroid(touches, true);
    const glm::vec2 current = Centroid(touches, false);
    const float spreadBefore = Spread(touches, true);
    const float spreadNow = Spread(touches, false);
    // Spreads of 50 then 60 give 1.2. Spreads near zero count as no pinch, which avoids dividing
    // by them.
    const float ratio = spreadBefore > 1e-3f && spreadNow > 1e-3f ? spreadNow / spreadBefore : 1.0f;
    previousScreenPosition_ = screenPosition_;
    screenPosition_ = current;

    if (State() == GestureState::Idle) {
        pendingDelta_ = glm::vec2(0.0f);
        pendingScale_ = 1.0f;
        if (!SetState(GestureState::Possible)) return;
    }

    if (State() == GestureState::Possible) {
        pendingDelta_ += current - previous;
        pendingScale_ *= ratio;
        if (!anyLeft) {
            // Lifted before it moved: nothing was transformed.
            if (anyCancelled && !SetState(GestureState::Failed)) return;
            Reset();
            return;
        }
        // Dividing by the gathered scale recovers the spread at the start: 60 now with a scale of
        // 1.2 means 50 then, a change of 10.
        const float spreadChange = std::abs(spreadNow - spreadNow / pendingScale_);
        // Reaching the threshold by either movement or spread is enough to begin.
        if (glm::length(pendingDelta_) < screenTransformThreshold && spreadChange < screenTransformThreshold) return;
        if (!SetState(GestureState::Began)) return;
        transformStarted.Raise(*this);
        if (State() != GestureState::Began || !IsActiveAndEnabled()) return;
        // Steps back by the gathered movement, so the first change covers all of it: now at x =
        // 112 with 12 gathered starts from 100.
        const glm::vec2 from = current - pendingDelta_;
        const float scale = pendingScale_;
        pendingDelta_ = glm::vec2(0.0f);
        pendingScale_ = 1.0f;
        EmitChange(from, current, scale);
        return;
    }

    if (State() != GestureState::Began && State() != GestureState::Changed) return;
    // Emitted before lifts are handled, so movement in the lifting frame is not lost.
    if ((current != previous || ratio != 1.0f) && !EmitChange(previous, current, ratio)) return;
    if (anyLeft) return;
    // A cancelled touch in the last set ends the gesture without transformCompleted.
    if (anyCancelled) {
        if (SetState(GestureState::Cancelled)) Reset();
        return;
    }
    if (!SetState(GestureState::Ended)) return;
    transformCompleted.Raise(*this);
    if (State() == GestureState::Ended) Reset();
}

}  // namespace Engine
