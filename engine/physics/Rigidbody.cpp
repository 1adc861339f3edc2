/*
 * Moves bodies one fixed step at a time and keeps the shared list of enabled ones. Lasting forces
 * and torques gather in force_ and torque_ until Integrate spends and clears them, while impulses
 * and velocity changes alter the velocities at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {
std::vector<Rigidbody*>& Registry() {
    static std::vector<Rigidbody*> bodies;
    return bodies;
}
}  // namespace

const std::vector<Rigidbody*>& Rigidbody::Enabled() { return Registry(); }

void Rigidbody::OnEnabled() {
    auto& all = Registry();
    // The search keeps a body from being listed twice when it is enabled again without a disable
    // between.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Rigidbody::OnDisabled() { std::erase(Registry(), this); }

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        // Multiplied by mass because Integrate divides the whole sum by it again.
        case ForceMode::Acceleration: force_ += force * m; break;
        case ForceMode::Impulse: velocity += force / m; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

// Mass also stands in for the moment of inertia, so a body's shape has no effect on how it turns.
void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: torque_ += torque * m; break;
        case ForceMode::Impulse: angularVelocity += torque / m; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

glm::vec3 Rigidbody::Position() const { return GetTransform().Position(); }
void Rigidbody::SetPosition(const glm::vec3& position) { GetTransform().SetPosition(position); }
glm::quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::Integrate(float step) {
    // The negated test also catches a NaN step. Pending forces are dropped, not kept, so they
    // cannot burst out later.
    if (isKinematic || !(step > 0.0f)) {
        force_ = torque_ = glm::vec3(0.0f);
        return;
    }
    // Treats a bad mass as 1 rather than dividing by it.
    const float m = mass > 0.0f ? mass : 1.0f;
    glm::vec3 acceleration = force_ / m;
    if (useGravity) acceleration += Physics::Gravity();
    velocity += acceleration * step;
    // The divisor is at least 1, so strong drag slows a body but cannot reverse it: drag 2 over a
    // step of 0.5 halves the velocity.
    velocity *= 1.0f / (1.0f + std::max(drag, 0.0f) * step);
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + velocity * step);

    angularVelocity += torque_ / m * step;
    angularVelocity *= 1.0f / (1.0f + std::max(angularDrag, 0.0f) * step);
    const float angle = glm::length(angularVelocity) * step;
    // A body that does not spin has no axis to normalize.
    if (angle > 0.0f) {
        const glm::quat turn = glm::angleAxis(angle, glm::normalize(angularVelocity));
        t.SetRotation(glm::normalize(turn * t.Rotation()));
    }
    force_ = torque_ = glm::vec3(0.0f);
}

}  // namespace Engine
