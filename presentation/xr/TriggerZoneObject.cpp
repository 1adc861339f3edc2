/*
 * Times how long the object has been out of its zone and puts it back when that runs over the
 * limit. Enter and exit events keep a count of overlaps, and OnFrame advances the clock only while
 * the object is outside.
 */
#include "presentation/xr/TriggerZoneObject.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Qev::XR {

void TriggerZoneObject::OnCreated() {
    rb = GetComponent<Engine::Rigidbody>();
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
}

void TriggerZoneObject::OnVolumeEntered(Engine::Collider& other) {
    if (triggerZone.Get() != &other) return;
    isOverlapping = true;
    ++numOverlappingColliders;
}

void TriggerZoneObject::OnVolumeExited(Engine::Collider& other) {
    if (triggerZone.Get() != &other) return;
    // Two entries and one exit leave 1, so the object still counts as inside; the clock restarts
    // from 0 at the last exit.
    if (--numOverlappingColliders > 0) return;
    isOverlapping = false;
    notOverlappingCounter = 0.0f;
}

void TriggerZoneObject::OnFrame() {
    if (isOverlapping) return;
    notOverlappingCounter += Engine::Time::DeltaTime();
    if (notOverlappingCounter > maxNonOverlappingTime) ResetTransform();
}

void TriggerZoneObject::ResetTransform() {
    if (Engine::Rigidbody* body = rb.Get()) {
        // Without this the body would carry its old speed away from the restored pose.
        body->velocity = glm::vec3(0.0f);
        body->angularVelocity = glm::vec3(0.0f);
    }
    GetTransform().SetPosition(initialPosition);
    GetTransform().SetRotation(initialRotation);
}

}  // namespace Qev::XR
