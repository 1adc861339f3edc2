/*
 * Computes world-space values on demand by walking up the parent nodes; nothing is cached, so a
 * change to an ancestor shows in the next read. World setters convert through the parent and store
 * local values only. Rotation and scale are combined separately from the matrices.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Node.h"

namespace Engine {

Transform* Transform::Parent() const {
    Node* p = node_->Parent();
    return p ? &p->GetTransform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = glm::quat(glm::radians(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled, then rotated, then moved: with scale 2, no rotation and position (1, 0,
    // 0), the point (1, 0, 0) lands on (3, 0, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    // Under an unrotated parent at (5, 0, 0) with scale 2, world (9, 0, 0) is stored as (2, 0, 0).
    // The parent's matrix must be invertible, so no ancestor may have a zero scale.
    localPosition_ = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    // Undoes the parent's rotation on the left, because Rotation multiplies parent first and
    // quaternion order matters.
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * world : world;
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
    const glm::vec3 dir = worldTarget - Position();
    if (glm::length(dir) < 1e-6f) return;
    // The left-handed form turns +z towards the target, which matches Forward.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

}  // namespace Engine
