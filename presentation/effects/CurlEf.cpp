/*
 * Works out the fold on each late frame from the local position of the front's corner, whose angle
 * decides how far the front, the mask and the shadow are turned.
 */
#include "presentation/effects/CurlEf.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace {
glm::quat AboutZ(float degrees) { return glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, degrees))); }
}  // namespace

void CurlEf::OnLateFrame() {
    Engine::Transform& own = GetTransform();
    own.SetPosition(_Pos);
    own.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::Node* front = _Front.Get();
    Engine::Node* mask = _Mask.Get();
    Engine::Node* shadow = _GradOutter.Get();
    if (!front || !mask || !shadow) return;
    const glm::vec3 corner = front->GetTransform().LocalPosition();
    const float a = std::atan2(corner.y, corner.x) * 180.0f / 3.1415927f;
    if (a <= 0.0f || a >= 90.0f) return;
    // A corner at 60 degrees gives -60 for the front, -30 for the mask and 60 for the shadow.
    const float d = -2.0f * (90.0f - a);
    front->GetTransform().SetRotation(AboutZ(d));
    mask->GetTransform().SetPosition((own.Position() + front->GetTransform().Position()) * 0.5f);
    mask->GetTransform().SetRotation(AboutZ(d / 2.0f));
    shadow->GetTransform().SetPosition(mask->GetTransform().Position());
    shadow->GetTransform().SetRotation(AboutZ(d / 2.0f + 90.0f));
    // Pinned again, since moving the others would carry this node along if it sits under one of
    // them.
    own.SetPosition(_Pos);
    own.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
