/*
 * Turns two event streams into movement. Gesture changes enter through StateChangedHandler, which
 * moves the state machine and gathers targetPosition and transformMask; the end of each touch
 * frame enters through CheckUpdate, which eases towards that target and swings the pivot. Without
 * drag smoothing, ManualUpdate applies the target itself and the frame step leaves the position
 * alone. The collider must be found before the drag point is worked out, because both the finger
 * offset and the swing are measured from it.
 */
#include "gameui/drag/DragAndDrop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/GestureSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "foundation/util/Vector3Extensions.h"

namespace Vornel::Lab {

namespace {
using Engine::GestureState;
using Engine::TransformType;

// The same float within rounding: a millionth of the larger, or a few of the smallest steps near 0.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: 1000 and 1000.0005 count as equal because 0.0005 is
    // below 0.001.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

float UnsignedAngle(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    // A vector of no length has no direction, so the angle is taken as 0 instead of dividing by
    // zero. This is the case when there is no collider and both offsets stay zero.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}
}  // namespace

Engine::Camera* DragAndDrop::DragAndDropCamera() const {
    if (Engine::Camera* own = cameraOverride.Get()) return own;
    return Engine::Camera::Main();
}

void DragAndDrop::OnCreated() {
    dragCollider = GetComponent<Engine::BoxCollider>();
    const glm::vec3 position = GetTransform().Position();
    // Stored as an offset from the node, like dragPoint, so that UpdateRotationalDrag can subtract
    // one from the other.
    if (const Engine::BoxCollider* collider = dragCollider.Get()) centerOfMass = collider->GetBounds().center - position;
    CalculateDragPoint();
    mouseUpPosition = position + dragPoint;
    // Starting from the real position keeps the first frame from seeing a jump from the origin as
    // movement.
    previousPosition = position;
}

void DragAndDrop::CalculateDragPoint() {
    const Engine::BoxCollider* collider = dragCollider.Get();
    if (!collider) return;
    // On an axis with center 0 and size 2, a pivotPoint of 0 gives -1, 0.5 gives 0 and 1 gives 1.
    dragPoint = collider->center - collider->size * 0.5f + pivotPoint * collider->size;
}

void DragAndDrop::OnEnabled() {
    gesture = GetComponent<Engine::TransformGesture>();
    if (Engine::TransformGesture* own = gesture.Get())
        gestureStates_ = own->stateChanged.Add([this](const Engine::GestureStateChange& c) { StateChangedHandler(c); });
    // With no touch system at this moment CheckUpdate is not subscribed, so easing and swing wait
    // for an enabling that finds one.
    if (Engine::GestureSystem* touches = Engine::GestureSystem::Current())
        frameFinished_ = touches->frameFinished.Add([this] { CheckUpdate(); });
}

void DragAndDrop::OnDisabled() {
    gestureStates_.Reset();
    frameFinished_.Reset();
    // An object still easing after release snaps to its target here, as no later frame would
    // finish the move; one still held stays where it is.
    StateIdle();
}

void DragAndDrop::SetInteractable(bool value) {
    // Has no effect while gesture is unset; OnEnabled fills it.
    if (Engine::TransformGesture* own = gesture.Get()) own->SetEnabled(value);
}

bool DragAndDrop::CanInteract() { return interactable; }

void DragAndDrop::SetState(DragAndDropState newState) { state = newState; }

void DragAndDrop::StateChangedHandler(const Engine::GestureStateChange& change) {
    // A refused change stops here, so it reaches neither the state machine nor StateChange.
    if (!CanInteract()) return;
    if (change.previousState == GestureState::Idle) moveToPositionTimer = 0.0f;
    switch (change.state) {
        case GestureState::Possible: StateManual(); break;
        case GestureState::Changed: ManualUpdate(); break;
        case GestureState::Ended:
        case GestureState::Cancelled: StateAutomatic(); break;
        case GestureState::Idle:
        case GestureState::Failed:
            // A touch that lifted without moving.
            if (change.previousState == GestureState::Possible) StateAutomatic();
            break;
        case GestureState::Began: break;
    }
    if (change.state != change.previousState) StateChange(change);
}

void DragAndDrop::StateChange(const Engine::GestureStateChange& stateChangeArgs) { (void)stateChangeArgs; }

void DragAndDrop::StateManual() {
    state = DragAndDropState::Manual;
    // Both positions restart from where the object is now, so touching it while it eases drops the
    // rest of that move.
    lastPosition = targetPosition = GetTransform().Position();
    transformMask = TransformType::None;
}

void DragAndDrop::ManualUpdate() {
    // A change can arrive while not in Manual, for instance when CanInteract refused the
    // touch-down or a kind called SetState during the drag. The target then has to be set afresh
    // before deltas are added to it.
    if (state != DragAndDropState::Manual) StateManual();
    Engine::TransformGesture* own = gesture.Get();
    if (!own) return;
    if (Engine::HasTransform(own->TransformMask(), TransformType::Translation)) {
        targetPosition += own->DeltaPosition() + GetTargetPositionOffset();
        transformMask |= own->TransformMask();
        own->OverrideTargetPosition(targetPosition);
    }
    // The swing moves the pivot, not the object: without drag smoothing nothing else would ever
    // move it, so it applies at once whatever the swing does.
    if (!dragSmoothing) ApplyValues();
}

void DragAndDrop::ApplyValues() {
    if (Engine::HasTransform(transformMask, TransformType::Translation)) GetTransform().SetPosition(targetPosition);
    transformMask = TransformType::None;
}

void DragAndDrop::StateAutomatic() {
    state = DragAndDropState::Automatic;
    // Only drag smoothing eases after release; otherwise nothing would ever bring it back to Idle.
    if (!dragSmoothing || transformMask == TransformType::None) StateIdle();
}

void DragAndDrop::StateIdle() {
    const DragAndDropState previous = state;
    state = DragAndDropState::Idle;
    // Automatic is left only by arriving, by a release with nothing to ease, or by being disabled;
    // with smoothing each ends exactly on the target, not merely near it.
    if (previous == DragAndDropState::Automatic && dragSmoothing) {
        GetTransform().SetPosition(targetPosition);
        lastPosition = targetPosition;
    }
    transformMask = TransformType::None;
}

glm::vec3 DragAndDrop::GetTargetPositionOffset() const {
    const Engine::TransformGesture* own = gesture.Get();
    const Engine::Camera* camera = DragAndDropCamera();
    // Once the gesture is idle the finger no longer counts, and DragUpdate eases from the object's
    // own position.
    if (!own || !camera || own->State() == GestureState::Idle) return glm::vec3(0.0f);
    const glm::vec3 grab = GetTransform().Position() + dragPoint;
    const Engine::Node* plane = dragPlane.Get();
    const glm::vec3 depthPoint = plane ? plane->GetTransform().Position() : grab;
    // The z of the screen point is the depth from the camera; passing it back with the finger's
    // position gives a world point at that same depth.
    const float depth = camera->WorldToScreenPoint(depthPoint).z;
    const glm::vec3 finger = camera->ScreenToWorldPoint(glm::vec3(own->ScreenPosition(), depth));
    return finger - grab;
}

void DragAndDrop::CheckUpdate() {
    // The swing also runs in Idle, so the pivot can settle after the object has stopped.
    if (angularDragSmoothing) UpdateRotationalDrag();
    if (state != DragAndDropState::Idle && dragSmoothing) DragUpdate();
}

void DragAndDrop::DragUpdate() {
    Engine::Transform& transform = GetTransform();
    // Unscaled, so a slowed or paused game still lets go of what the finger drops.
    const float f = 1.0f - std::pow(smoothingFactor, Engine::Time::UnscaledDeltaTime());
    if (Engine::HasTransform(transformMask, TransformType::Translation)) {
        const glm::vec3 p = transform.Position() + GetTargetPositionOffset();
        // An axis that has not moved since the last frame keeps its target. If each axis took p,
        // start and target would be equal and the easing after release would stand still.
        for (int axis = 0; axis < 3; ++axis)
            if (!Approximately(p[axis], lastPosition[axis])) targetPosition[axis] = p[axis];
        // With a smoothingFactor of 0.00001 and a frame of 1/60 second, f is about 0.17, so an
        // eased object covers about a sixth of the remaining way.
        transform.SetPosition(glm::mix(p, targetPosition, f));
        lastPosition = transform.Position();
        if (state == DragAndDropState::Automatic) {
            const glm::vec3 left = transform.Position() - targetPosition;
            // Compared with the squared distance: a threshold of 0.01 ends the easing within 0.1
            // units. Returning here skips the step to Idle below.
            if (glm::dot(left, left) > positionThreshold) return;
        }
    }
    if (state == DragAndDropState::Automatic) StateIdle();
}

void DragAndDrop::UpdateRotationalDrag() {
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    moveVelocity = position - previousPosition;
    // The identity rotation stands when there is no camera.
    glm::quat unturn(1.0f, 0.0f, 0.0f, 0.0f);
    if (const Engine::Camera* camera = DragAndDropCamera())
        unturn = glm::quat(glm::radians(-camera->GetTransform().EulerAngles()));
    movementVelocity =
        (Qev::Extensions::Vector3Extensions::RotateByQuaternion(moveVelocity, unturn) + moveVelocity) /
        rotationDampening;
    // Updated before the pivot check, so the velocities stay current even without a node to swing.
    previousPosition = position;

    Engine::Node* swinging = pivot.Get();
    if (!swinging) return;
    // The angle between straight down and the line from grab point to centre of mass; held
    // directly above its centre, the object hangs at 0.
    const float hang = UnsignedAngle(centerOfMass - dragPoint, glm::vec3(0.0f, -1.0f, 0.0f));
    // With an unturned camera the move counts twice: 0.3 along x in one frame, with dampening 1.5,
    // gives 0.6 / 1.5 = 0.4, and 0.4 of 45 degrees is a swing of 18. Values beyond 1 stay at
    // maxDragAngle.
    const float swing = std::clamp(movementVelocity.x * maxDragAngle, -maxDragAngle, maxDragAngle);
    const glm::vec3 own = transform.EulerAngles();
    const glm::vec3 target(own.x, own.y, hang - swing);
    Engine::Transform& pivotTransform = swinging->GetTransform();
    const glm::vec3 current = pivotTransform.EulerAngles();
    glm::vec3 diff = target - current;
    // Takes the short way round: from 350 to 10 the difference is -340, which becomes 20.
    if (diff.z > 180.0f)
        diff.z -= 360.0f;
    else if (diff.z < -180.0f)
        diff.z += 360.0f;
    // Closes a share of the gap each frame, a tenth at speed 6 and 1/60 second. It uses DeltaTime,
    // unlike the easing in DragUpdate.
    pivotTransform.SetRotation(
        glm::quat(glm::radians(current + diff * Engine::Time::DeltaTime() * rotationSpeed)));
}

}  // namespace Vornel::Lab
