/*
 * Holds the fingers a gesture owns and moves it through its states. Process hands the frame's
 * touches to Recognise, which a derived class implements, and then forgets the lifted ones. Reset
 * and Cancel both lead back to Idle.
 */
#include "engine/input/Gesture.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Engine {

void Gesture::GiveTouch(int fingerId, Camera* camera) {
    if (HasTouch(fingerId)) return;
    // Only the first finger sets the camera; later ones may come through another and leave it as
    // it is.
    if (touchIds_.empty()) pickCamera_ = camera;
    touchIds_.push_back(fingerId);
}

bool Gesture::HasTouch(int fingerId) const {
    return std::find(touchIds_.begin(), touchIds_.end(), fingerId) != touchIds_.end();
}

void Gesture::Process(const std::vector<GestureTouch>& touches) {
    if (touches.empty()) return;
    Recognise(touches);
    // Dropped after Recognise, so the recognition still counts a finger in the frame it lifts.
    for (const GestureTouch& t : touches)
        if (t.ended || t.cancelled) std::erase(touchIds_, t.fingerId);
}

bool Gesture::SetState(GestureState state) {
    previousState_ = state_;
    state_ = state;
    stateChanged.Raise(GestureStateChange{state, previousState_});
    // A listener may have switched the gesture off or reset it.
    return state_ == state && IsActiveAndEnabled();
}

// Everything is cleared before Idle is raised, so listeners to that change see no touches and no
// camera.
void Gesture::Reset() {
    touchIds_.clear();
    pickCamera_.Reset();
    OnReset();
    if (state_ != GestureState::Idle) SetState(GestureState::Idle);
}

void Gesture::Cancel() {
    // A touch can be held before recognition leaves Idle; it is dropped without an event.
    if (state_ == GestureState::Idle) {
        touchIds_.clear();
        pickCamera_.Reset();
        return;
    }
    // Changed raises Cancelled, then Idle; Possible raises Failed, then Idle; Ended raises just
    // Idle. The pick camera lasts until Reset, so listeners to the first event can still use it.
    const bool begun = state_ == GestureState::Began || state_ == GestureState::Changed;
    touchIds_.clear();
    if (state_ == GestureState::Possible || begun) SetState(begun ? GestureState::Cancelled : GestureState::Failed);
    Reset();
}

void Gesture::OnDisabled() { Cancel(); }

glm::vec2 Gesture::Centroid(const std::vector<GestureTouch>& touches, bool previous) {
    if (touches.empty()) return glm::vec2(0.0f);
    glm::vec2 sum(0.0f);
    for (const GestureTouch& t : touches) sum += previous ? t.previousPosition : t.position;
    return sum / static_cast<float>(touches.size());
}

}  // namespace Engine
