#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/TransformGesture.h"

namespace Engine {
class BoxCollider;
class Camera;
class Node;
}  // namespace Engine

namespace Vornel::Lab {

// Carrying a lab object with a finger. The node's transform gesture drives a small machine: Idle
// until a touch lands (Manual), the object follows the finger so the grab point stays under it,
// and after release it eases to its last target (Automatic) and snaps there (Idle). Without drag
// smoothing every move is applied at once and a release is Idle straight away. With angular
// smoothing the pivot node swings like a pendulum from the grab point as the object moves, in any
// state. Kinds (the staff drag) refuse or prepare pick-ups in CanInteract and follow the gesture
// in StateChange and DragUpdate. The per-frame step runs when the touch system has finished a frame.
class DragAndDrop : public Engine::Component {
public:
    enum class DragAndDropState : std::int32_t { Idle = 0, Manual = 1, Automatic = 2 };

    DragAndDrop() = default;
    ~DragAndDrop() override = default;

    const glm::vec3& DragPoint() const { return dragPoint; }
    // cameraOverride when set, else the main camera.
    Engine::Camera* DragAndDropCamera() const;
    DragAndDropState State() const { return state; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Switches the gesture itself; the interactable field is separate.
    void SetInteractable(bool value);
    // Asked at every gesture state change; false ignores the change.
    virtual bool CanInteract();
    // Stores the state and nothing else: a kind returns to Idle this way after a drop.
    void SetState(DragAndDropState newState);
    void CalculateDragPoint();

    // The grab point as a fraction of the box collider's size on each axis, from its minimum corner.
    glm::vec3 pivotPoint{0.0f};
    bool dragSmoothing = false;
    // Share of the remaining distance left after a second of easing.
    float smoothingFactor = 0.00001f;
    // Squared distance to the target under which easing after release stops.
    float positionThreshold = 0.01f;
    bool angularDragSmoothing = false;
    // Degrees.
    float maxDragAngle = 45.0f;
    float rotationDampening = 1.5f;
    float rotationSpeed = 6.0f;
    // The node that swings.
    Engine::Ref<Engine::Node> pivot{};
    float moveToPositionTime = 0.5f;
    bool interactable = true;
    float moveToPositionTimer = 0.0f;
    // Offset from the node's position to the grab point.
    glm::vec3 dragPoint{0.0f};
    glm::vec3 centerOfMass{0.0f};
    Engine::Ref<Engine::BoxCollider> dragCollider{};
    Engine::Ref<Engine::Camera> cameraOverride{};
    glm::vec2 previousMousePosition{0.0f};
    glm::vec3 previousPosition{0.0f};
    glm::vec3 moveVelocity{0.0f};
    glm::vec3 movementVelocity{0.0f};
    glm::vec3 mouseDownPosition{0.0f};
    glm::vec3 mouseUpPosition{0.0f};
    // When set the finger is read at this node's depth, not the grab point's.
    Engine::Ref<Engine::Node> dragPlane{};
    Engine::TransformType transformMask = Engine::TransformType::None;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 lastPosition{0.0f};
    Engine::Ref<Engine::TransformGesture> gesture{};
    DragAndDropState state = DragAndDropState::Idle;

    // After each touch frame: the swing, then DragUpdate while carried or easing with smoothing.
    virtual void CheckUpdate();
    // One frame of easing towards the target; in Automatic, Idle once close enough.
    virtual void DragUpdate();
    // After the handling of every gesture change to a new state; empty here.
    virtual void StateChange(const Engine::GestureStateChange& stateChangeArgs);

    // What puts the grab point under the finger from where the node is; zero while the gesture is idle.
    glm::vec3 GetTargetPositionOffset() const;

private:
    void StateChangedHandler(const Engine::GestureStateChange& change);
    void StateManual();
    void ManualUpdate();
    void ApplyValues();
    void StateAutomatic();
    void StateIdle();
    void UpdateRotationalDrag();

    Engine::Subscription gestureStates_{};
    Engine::Subscription frameFinished_{};
};

}  // namespace Vornel::Lab
