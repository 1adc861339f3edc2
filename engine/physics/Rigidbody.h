#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace Engine {

enum class ForceMode {
    Force,           // mass-scaled, over the step
    Acceleration,    // over the step, mass ignored
    Impulse,         // mass-scaled, at once
    VelocityChange,  // at once, mass ignored
};

// Moves its node by velocity each fixed step: forces, gravity and drag are integrated, nothing is
// collided. A kinematic body is moved only by whoever sets its position.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    // Share of velocity lost per second (velocity *= 1 / (1 + drag * step)).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};
    // Radians per second about each world axis.
    glm::vec3 angularVelocity{0.0f};

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;

    // One fixed step; the physics step calls it for every enabled body.
    void Integrate(float step);

    // Every enabled body on an active node, in the order they were enabled.
    static const std::vector<Rigidbody*>& Enabled();
    void OnEnabled() override;
    void OnDisabled() override;

private:
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f};
};

}  // namespace Engine
