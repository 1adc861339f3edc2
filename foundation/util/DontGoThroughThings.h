#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

// Keeps a fast rigid body from passing through thin colliders between two physics steps: when a
// step moved it further than its smallest half-extent, a ray along the move finds what it
// skipped. A solid collider stops it just short of the hit; a trigger is told it was entered.
// Global, as the engine's own small helpers are.
class DontGoThroughThings : public Engine::Component {
public:
    DontGoThroughThings() = default;
    ~DontGoThroughThings() override = default;

    Engine::LayerMask layerMask = Engine::Layers::kAll;
    float skinWidth = 0.1f;
    float minimumExtent = 0.0f;
    float partialExtent = 0.0f;
    float sqrMinimumExtent = 0.0f;
    glm::vec3 previousPosition{0.0f};
    Engine::Ref<Engine::Rigidbody> myRigidbody{};
    Engine::Ref<Engine::Collider> myCollider{};

protected:
    void OnStarted() override;
    void OnPhysicsStep() override;
};
