/*
 * Eases a node towards another's masked position, measuring each frame's gap from the stored
 * position, so moves made by others in between are overwritten.
 */
#include "presentation/movement/LerpFollowPosition.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qev::Movement {

glm::vec3 LerpFollowPosition::GetTargetPosition() const {
    Engine::Node* target = transformToFollow.Get();
    // Without a target it answers with its own position, which means no gap.
    if (!target) return position;
    return lerpPositionFollowAxes.Mask(target->GetTransform().Position());
}

void LerpFollowPosition::OnStarted() {
    if (!transformToFollow) return;
    GetTransform().SetPosition(GetTargetPosition());
    position = GetTransform().Position();
}

void LerpFollowPosition::OnFrame() {
    if (!transformToFollow) return;
    const glm::vec3 gap = GetTargetPosition() - position;
    // A gap of (3, 0, 4) gives a multiplier of 5, so the step shrinks quickly as the node closes
    // in.
    const float multiplier = useDistancePositionLerpMultiplier ? glm::length(gap) : 1.0f;
    GetTransform().SetPosition(position + gap * FollowFactor(multiplier, lerpPositionFollowSpeed, Engine::Time::DeltaTime()));
    position = GetTransform().Position();
}

}  // namespace Qev::Movement
