#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class Camera;

enum class GestureState { Idle = 0, Possible = 1, Began = 2, Changed = 3, Ended = 4, Cancelled = 5, Failed = 6 };

struct GestureStateChange {
    GestureState state = GestureState::Idle;
    GestureState previousState = GestureState::Idle;
};

// One finger as a gesture sees it this frame: screen points (bottom-left origin, y up, as the
// cameras use), and where it was last frame.
struct GestureTouch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 previousPosition{0.0f};
    bool began = false;     // landed on this gesture this frame
    bool ended = false;     // lifted this frame
    bool cancelled = false;  // lost this frame (the system took it away)
};

// A gesture on a node with a collider (on the node or a child): a touch that lands on the
// collider, picked through an enabled TouchLayer's camera, is given to the gestures of the first
// node, from the collider's up through its parents, that has any. The GestureSystem drives them.
//
// stateChanged is raised on every state set, also when the state stays Changed. A gesture that
// ends, is cancelled or fails goes back to Idle in the same frame, right after.
class Gesture : public Component {
public:
    Event<const GestureStateChange&> stateChanged;

    GestureState State() const { return state_; }
    GestureState PreviousState() const { return previousState_; }
    // Centre of the gesture's touches in screen points; kept after they lift.
    glm::vec2 ScreenPosition() const { return screenPosition_; }
    glm::vec2 PreviousScreenPosition() const { return previousScreenPosition_; }
    int ActiveTouchCount() const { return static_cast<int>(touchIds_.size()); }
    // The camera whose touch layer picked this gesture's first touch; null while idle.
    Camera* PickCamera() const { return pickCamera_.Get(); }

    // Drops the touches: Failed while Possible, Cancelled once begun; then Idle.
    void Cancel();

    void OnDisabled() override;

    // --- driven by the GestureSystem
    void GiveTouch(int fingerId, Camera* camera);
    bool HasTouch(int fingerId) const;
    // This frame's view of the gesture's touches (ended ones included, then forgotten).
    void Process(const std::vector<GestureTouch>& touches);

protected:
    // One frame of recognition; touches holds every touch of this gesture this frame.
    virtual void Recognise(const std::vector<GestureTouch>& touches) = 0;
    // The gesture is going back to Idle: clear what the recognition kept.
    virtual void OnReset() {}
    // Sets the state and raises stateChanged; false when the gesture went away meanwhile.
    bool SetState(GestureState state);
    // Back to Idle after Ended, Cancelled or Failed, forgetting the touches.
    void Reset();

    static glm::vec2 Centroid(const std::vector<GestureTouch>& touches, bool previous);

    glm::vec2 screenPosition_{0.0f};
    glm::vec2 previousScreenPosition_{0.0f};

private:
    GestureState state_ = GestureState::Idle;
    GestureState previousState_ = GestureState::Idle;
    std::vector<int> touchIds_;
    Ref<Camera> pickCamera_;
};

}  // namespace Engine
