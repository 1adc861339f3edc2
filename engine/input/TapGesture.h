#pragma once

#include <limits>

#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

namespace Engine {

// A touch that lands on the object and lifts again without wandering off: Idle -> Possible ->
// Ended (tapped) -> Idle. Moving further than distanceLimit or holding longer than timeLimit fails
// it (Failed -> Idle) and the rest of that touch is ignored.
class TapGesture : public Gesture {
public:
    Event<TapGesture&> tapped;

    // Unscaled seconds from landing to lifting.
    float timeLimit = std::numeric_limits<float>::infinity();
    // Screen points from where the touch landed.
    float distanceLimit = 24.0f;

protected:
    void Recognise(const std::vector<GestureTouch>& touches) override;

private:
    glm::vec2 start_{0.0f};
    float held_ = 0.0f;
};

}  // namespace Engine
