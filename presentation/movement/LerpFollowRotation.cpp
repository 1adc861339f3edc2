/*
 * Eases a node towards another's rotation in Euler degrees. Each frame takes the masked target
 * angles, subtracts the stored ones, corrects differences that wrap round, and applies a share of
 * what is left.
 */
#include "presentation/movement/LerpFollowRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qev::Movement {

namespace {
glm::quat FromEuler(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }
}  // namespace

glm::vec3 LerpFollowRotation::GetTargetRotation() const {
    Engine::Node* target = transformToFollow.Get();
    if (!target) return rotation;
    return lerpRotationFollowAxes.Mask(target->GetTransform().EulerAngles());
}

// Returns the amount to add, not the corrected angle: 350 gets -360 and becomes -10, while 200
// gets 0 and still travels the long way.
float LerpFollowRotation::CorrectFloat(float value) {
    if (value > 270.0f) return -360.0f;
    if (value < -270.0f) return 360.0f;
    return 0.0f;
}

glm::vec3 LerpFollowRotation::CorrectRotationDifference(glm::vec3 difference) const {
    if (lerpRotationFollowAxes.x) difference.x += CorrectFloat(difference.x);
    if (lerpRotationFollowAxes.y) difference.y += CorrectFloat(difference.y);
    if (lerpRotationFollowAxes.z) difference.z += CorrectFloat(difference.z);
    return difference;
}

void LerpFollowRotation::OnStarted() {
    if (!transformToFollow) return;
    GetTransform().SetRotation(FromEuler(GetTargetRotation()));
    rotation = GetTransform().EulerAngles();
}

void LerpFollowRotation::OnFrame() {
    if (!transformToFollow) return;
    const glm::vec3 gap = CorrectRotationDifference(GetTargetRotation() - rotation);
    const float multiplier = useDistanceRotationLerpMultiplier ? glm::length(gap) : 1.0f;
    GetTransform().SetRotation(
        FromEuler(rotation + gap * FollowFactor(multiplier, lerpRotationFollowSpeed, Engine::Time::DeltaTime())));
    // Reading back keeps the stored angles in the transform's own form. Should -2 come back as
    // 358, the next gap to 350 is simply -8.
    rotation = GetTransform().EulerAngles();
}

}  // namespace Qev::Movement
