#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

namespace Engine {

// What a transform gesture recognised in a change, as bits.
enum class TransformType : unsigned { None = 0, Translation = 1, Rotation = 2, Scaling = 4 };
constexpr TransformType operator|(TransformType a, TransformType b) {
    return static_cast<TransformType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr TransformType operator&(TransformType a, TransformType b) {
    return static_cast<TransformType>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr TransformType& operator|=(TransformType& a, TransformType b) { return a = a | b; }
constexpr bool HasTransform(TransformType mask, TransformType bit) { return (mask & bit) != TransformType::None; }

// Drag with one finger, drag and pinch with two, on the object: Idle -> Possible (landed) ->
// Began once the touches moved screenTransformThreshold -> Changed each frame they move -> Ended
// when the last lifts -> Idle. Lifting before it began goes Possible -> Idle; a lost touch gives
// Failed (from Possible) or Cancelled.
//
// Each change gives the movement since the last one: DeltaPosition in world units, measured in
// the plane facing the picking camera through the target position (the node's position, or what
// OverrideTargetPosition said), and DeltaScale, the pinch ratio (1 for none). The first Changed,
// in the frame the gesture begins, carries all the movement since the touch landed.
class TransformGesture : public Gesture {
public:
    Event<TransformGesture&> transformStarted;
    Event<TransformGesture&> transformed;
    Event<TransformGesture&> transformCompleted;

    // Screen points of movement (or of pinch spread change) before the gesture begins.
    float screenTransformThreshold = 8.0f;

    glm::vec3 DeltaPosition() const { return deltaPosition_; }
    float DeltaScale() const { return deltaScale_; }
    TransformType TransformMask() const { return transformMask_; }

    // Where the caller will put the object: later deltas are measured through this point. It holds
    // until the gesture is idle again.
    void OverrideTargetPosition(const glm::vec3& position);
    glm::vec3 TargetPosition() const;

protected:
    void Recognise(const std::vector<GestureTouch>& touches) override;
    void OnReset() override;

private:
    static float Spread(const std::vector<GestureTouch>& touches, bool previous);
    glm::vec3 WorldDelta(glm::vec2 from, glm::vec2 to) const;
    // Sets the deltas and raises Changed; false when the gesture was stopped meanwhile.
    bool EmitChange(glm::vec2 from, glm::vec2 to, float scale);

    glm::vec3 deltaPosition_{0.0f};
    float deltaScale_ = 1.0f;
    TransformType transformMask_ = TransformType::None;
    // Movement while Possible, handed over in full when the gesture begins.
    glm::vec2 pendingDelta_{0.0f};
    float pendingScale_ = 1.0f;
    glm::vec3 targetPosition_{0.0f};
    bool hasTargetOverride_ = false;
};

}  // namespace Engine
