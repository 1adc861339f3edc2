#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"

namespace Qev::XR {

// An object that belongs in a zone: left outside it for longer than maxNonOverlappingTime it is
// put back, stopped, where it was made, and again every frame until it overlaps the zone again.
class TriggerZoneObject : public Engine::Component, public Engine::PhysicsListener {
public:
    TriggerZoneObject() = default;
    ~TriggerZoneObject() override = default;

    virtual void ResetTransform();

    void OnCreated() override;
    void OnFrame() override;
    void OnVolumeEntered(Engine::Collider& other) override;
    void OnVolumeExited(Engine::Collider& other) override;

    float maxNonOverlappingTime = 3.0f;
    Engine::Ref<Engine::Collider> triggerZone;
    glm::vec3 initialPosition{0.0f};
    glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Rigidbody> rb;
    int numOverlappingColliders = 0;
    bool isOverlapping = false;
    float notOverlappingCounter = 0.0f;
};

}  // namespace Qev::XR
