/*
 * Holds a local pose and a pointer to its node, through which the parent is looked up for
 * world-space reads and writes. Local setters just store their value, so children follow on their
 * next read without an update call. The node must outlive its transform, since the pointer is used
 * unchecked.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class Node;

// Position, rotation and scale of a node, local to its parent.
class Transform {
public:
    explicit Transform(Node& node) : node_(&node) {}

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) { localRotation_ = q; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;  // degrees
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    glm::vec3 Forward() const;  // +z
    glm::vec3 Up() const;       // +y
    glm::vec3 Right() const;    // +x

    // The delta is along world axes, and SetPosition turns the sum back into local space: under an
    // unrotated parent scaled by 2, a move of 4 adds 2 to the local position.
    void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

    Node& GetNode() const { return *node_; }
    Transform* Parent() const;

private:
    Node* node_;
    glm::vec3 localPosition_{0.0f};
    // The w part comes first, so this is the identity rotation.
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace Engine
