/*
 * Moves a node through random legs around its start pose. OnStarted stores that pose and draws the
 * first targets and rates; after that each frame blends position, scale and rotation from a leg's
 * start to its target. The three channels keep separate alphas and rates, so their legs end at
 * different times. LegDone holds the timing they share, and DrawOffsets the random draw that
 * position and rotation share.
 */
#include "presentation/movement/RandomMotions.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qev::Movement {

namespace {
// Each axis: a coin that may flip the stored sign, then a draw between 0 and that signed maximum.
glm::vec3 DrawOffsets(glm::vec3& maxOffsets) {
    glm::vec3 offsets{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // The flip is written back to the caller's field, so a maximum of 2 that becomes -2 makes
        // this draw fall between 0 and -2, and the next one starts from -2.
        if (Engine::Random::Range(0, 2) == 0) maxOffsets[axis] = -maxOffsets[axis];
        offsets[axis] = Engine::Random::Range(0.0f, maxOffsets[axis]);
    }
    return offsets;
}

// Moves a leg on by this frame; once it has run its course a new one starts: a new target, then
// a new rate. True then.
template <class NewTarget>
bool LegDone(float& alpha, float& speed, float minSpeed, float maxSpeed, NewTarget&& newTarget) {
    // Speed is in legs per second: at a rate of 2 a leg lasts about half a second.
    alpha += speed * Engine::Time::DeltaTime();
    if (alpha <= 1.0f) return false;
    // Time past the end is dropped rather than carried into the next leg.
    alpha = 0.0f;
    newTarget();
    speed = Engine::Random::Range(minSpeed, maxSpeed);
    return true;
}
}  // namespace

// The start pose must be stored before the targets are drawn, since each target is an offset from
// it and not from the current pose.
void RandomMotions::OnStarted() {
    const Engine::Transform& t = GetTransform();
    StartPosition = PositionLerpStart = t.LocalPosition();
    StartRotation = RotationLerpStart = t.LocalRotation();
    StartScale = ScaleLerpStart = t.LocalScale();
    SetNewPositionTarget();
    SetNewRotationTarget();
    SetNewScaleTarget();
    CurrentPosSpeed = Engine::Random::Range(MinPosSpeed, MaxPosSpeed);
    CurrentRotSpeed = Engine::Random::Range(MinRotSpeed, MaxRotSpeed);
    CurrentScaleSpeed = Engine::Random::Range(MinScaleSpeed, MaxScaleSpeed);
}

void RandomMotions::SetNewPositionTarget() { PositionTarget = StartPosition + DrawOffsets(MaxPositionOffsets); }

// Offsets are added angle by angle in degrees, then turned back into a quaternion: start angles of
// (0, 30, 0) and a draw of (0, 15, 0) give (0, 45, 0).
void RandomMotions::SetNewRotationTarget() {
    const glm::vec3 start = glm::degrees(glm::eulerAngles(StartRotation));
    RotationTarget = glm::quat(glm::radians(start + DrawOffsets(MaxRotationOffsets)));
}

// One draw is added to all three axes, not multiplied in: a start scale of (1, 2, 1) and a draw of
// 0.5 give (1.5, 2.5, 1.5).
void RandomMotions::SetNewScaleTarget() {
    if (Engine::Random::Range(0, 2) == 0) MaxScaleOffsets = -MaxScaleOffsets;
    const float r = Engine::Random::Range(0.0f, MaxScaleOffsets.x);
    ScaleTarget = StartScale + glm::vec3(r);
}

void RandomMotions::OnFrame() {
    UpdatePosition();
    UpdateScale();
    UpdateRotation();
}

// The pose is set before alpha moves on, so the blend sees the alpha that LegDone last let
// through, not one past 1. The last pose of a leg may lie short of its target; the next leg
// therefore starts from the node's present position, which avoids a jump.
void RandomMotions::UpdatePosition() {
    if (!AllowPositionMovement) return;
    Engine::Transform& t = GetTransform();
    const glm::vec3 p = glm::mix(PositionLerpStart, PositionTarget, PosAlpha);
    if (tranformSpace == TranformSpace::Global)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
    if (LegDone(PosAlpha, CurrentPosSpeed, MinPosSpeed, MaxPosSpeed, [this] { SetNewPositionTarget(); }))
        PositionLerpStart = t.LocalPosition();
}

void RandomMotions::UpdateRotation() {
    if (!AllowRotationMovement) return;
    Engine::Transform& t = GetTransform();
    // Blending two quaternions by component gives one that is shorter than unit length, so it must
    // be normalized before it can serve as a rotation.
    const glm::quat q = glm::normalize(glm::lerp(RotationLerpStart, RotationTarget, RotAlpha));
    if (tranformSpace == TranformSpace::Global)
        t.SetRotation(q);
    else
        t.SetLocalRotation(q);
    if (LegDone(RotAlpha, CurrentRotSpeed, MinRotSpeed, MaxRotSpeed, [this] { SetNewRotationTarget(); }))
        RotationLerpStart = t.LocalRotation();
}

void RandomMotions::UpdateScale() {
    if (!AllowScaleMovement) return;
    Engine::Transform& t = GetTransform();
    // A world scale cannot be set: in global space the legs run but the scale stays.
    if (tranformSpace == TranformSpace::Local) t.SetLocalScale(glm::mix(ScaleLerpStart, ScaleTarget, ScaleAlpha));
    if (LegDone(ScaleAlpha, CurrentScaleSpeed, MinScaleSpeed, MaxScaleSpeed, [this] { SetNewScaleTarget(); }))
        ScaleLerpStart = t.LocalScale();
}

// The running leg is left as it is, so with AllowRotationMovement on the next UpdateRotation puts
// the node back on that leg.
void RandomMotions::ResetRotation() {
    if (tranformSpace == TranformSpace::Local)
        GetTransform().SetLocalRotation(StartRotation);
    else
        GetTransform().SetRotation(StartRotation);
}

void RandomMotions::ResetScale() { GetTransform().SetLocalScale(StartScale); }

}  // namespace Qev::Movement
