/*
 * Moves, scales or turns a node over several frames as coroutines. The eased routines record the
 * starting value, turn distance and speed into a duration, and place the node on the curve from
 * that start until the time is up; the plain move steps from wherever the node is now. A node can
 * go away while its routine is suspended, so it is fetched again from its reference after each
 * wait for a frame. Parameters come by value because they must outlive the call that made the
 * coroutine.
 */
#include "presentation/easing/TransformRoutineLerps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

namespace {
using Engine::Node;
using Engine::Ref;

float DurationOf(float distance, float speed) {
    // Nothing to cover is done at once, whatever the speed; 0 / 0 would leave it to chance.
    if (distance == 0.0f) return 0.0f;
    // 6 units at 3 a second take 2 seconds. A zero speed gives infinity, which Stalled recognises;
    // a negative one gives a negative duration, so the easing loops are skipped and the target is
    // set at once.
    return distance / speed;
}

// A zero speed never arrives. The routines that ease on seconds hold their start instead of
// feeding an endless duration to the curves, which turns Elastic and Bounce into not-a-number.
bool Stalled(float duration) { return std::isinf(duration); }

void WarnNoNode(const char* routine) {
    ConsoleLog::PrintWarning(std::string("TransformRoutineLerps::") + routine + " was given no node; nothing moves");
}

// One step of at most maxDelta along the straight line. From 0 to 10 in steps of 3 the results are
// 3, 6, 9 and then 10, as the last gap is smaller than a step.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDelta;
}

// Angles read back from a rotation come out in -180..180; the tween works in 0..360.
float Wrap360(float degrees) {
    // floor rounds down for negative angles too: -90 counts as -1 turn, so the result is -90 + 360
    // = 270.
    const float wrapped = degrees - std::floor(degrees / 360.0f) * 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which is outside the range, so it
    // becomes 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Goes the shorter way: from 350 to 10 the wrapped difference is 20, so halfway is 360; from 10 to
// 350 it is 340, becomes -20, and halfway is 0. An exact half turn goes upwards. The clamp stops
// an overshooting curve from passing either end.
float LerpAngle(float from, float to, float f) {
    float delta = Wrap360(to - from);
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * std::clamp(f, 0.0f, 1.0f);
}

// The turn between two rotations, 0..180 degrees; q and -q are the same rotation.
float TurnAngle(const glm::quat& from, const glm::quat& to) {
    // The w of a unit quaternion is the cosine of half its angle: a quarter turn has w 0.7071,
    // whose acos is 45 degrees, doubled to 90.
    const glm::quat turn = from * glm::inverse(to);
    // abs makes q and -q give the same angle, and the cap at 1 keeps rounding from handing acos a
    // value it answers with not-a-number.
    const float w = std::min(std::abs(turn.w), 1.0f);
    // Rounding leaves an unchanged rotation a hair short of 1.
    if (w > 1.0f - 1e-6f) return 0.0f;
    return glm::degrees(2.0f * std::acos(w));
}
}  // namespace

Engine::Routine TransformRoutineLerps::Wait(float waitTime, Callback onComplete) {
    co_await Engine::WaitSeconds(waitTime);
    if (onComplete) onComplete();
}

Engine::Routine TransformRoutineLerps::Scale(Ref<Node> objectToScale, glm::vec3 newScale, float speed,
                                             Callback MethodToCallOnComplete, InOutType inOutType,
                                             LerpsType lerpType) {
    Node* node = objectToScale.Get();
    if (!node) {
        WarnNoNode("Scale");
        co_return;
    }
    float elapsed = 0.0f;
    const glm::vec3 start = node->GetTransform().LocalScale();
    // With no distance to cover the loop is skipped, and the target and callback follow without a
    // wait.
    const float duration = DurationOf(glm::length(newScale - start), speed);
    while (elapsed < duration) {
        // The curve gets a fraction and a duration of 1. At zero speed the fraction is elapsed /
        // infinity = 0, so no Stalled test is needed.
        node->GetTransform().SetLocalScale(
            EasingLerps::EasingLerp(lerpType, inOutType, elapsed / duration, start, newScale, 1.0f));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
        node = objectToScale.Get();
        if (!node) co_return;
    }
    node->GetTransform().SetLocalScale(newScale);
    if (MethodToCallOnComplete) MethodToCallOnComplete();
}

Engine::Routine TransformRoutineLerps::Position(Ref<Node> objectToMove, glm::vec3 newPos, float speed,
                                                Callback MethodToCallOnComplete) {
    Node* node = objectToMove.Get();
    if (!node) {
        WarnNoNode("Position");
        co_return;
    }
    // The position is read afresh each frame, so a step starts from wherever other code has left
    // the node. At zero speed the gap never closes by itself and the loop keeps waiting.
    while (glm::length(newPos - node->GetTransform().Position()) > 0.01f) {
        node->GetTransform().SetPosition(
            MoveTowards(node->GetTransform().Position(), newPos, Engine::Time::DeltaTime() * speed));
        co_await Engine::NextFrame();
        node = objectToMove.Get();
        if (!node) co_return;
    }
    node->GetTransform().SetPosition(newPos);
    if (MethodToCallOnComplete) MethodToCallOnComplete();
}

Engine::Routine TransformRoutineLerps::Position(Ref<Node> objectToMove, glm::vec3 newPosition, float speed,
                                                EasingLerp lerpType, Callback MethodToCallOnComplete) {
    return Position(std::move(objectToMove), newPosition, speed, std::move(MethodToCallOnComplete),
                    lerpType.inoutType, lerpType.lerpType);
}

Engine::Routine TransformRoutineLerps::Position(Ref<Node> objectToMove, glm::vec3 newPosition, float speed,
                                                Callback MethodToCallOnComplete, InOutType inOutType,
                                                LerpsType lerpType) {
    Node* node = objectToMove.Get();
    if (!node) {
        WarnNoNode("Position");
        co_return;
    }
    float elapsed = 0.0f;
    const glm::vec3 start = node->GetTransform().Position();
    const float duration = DurationOf(glm::length(newPosition - start), speed);
    while (elapsed < duration) {
        // The wait comes first, so time is added before the curve is evaluated. With a duration of
        // 1 and frames of 0.4 that happens at 0.4, 0.8 and 1.2; the exact target then replaces the
        // last value before anything else runs.
        co_await Engine::NextFrame();
        node = objectToMove.Get();
        if (!node) co_return;
        elapsed += Engine::Time::DeltaTime();
        node->GetTransform().SetPosition(
            Stalled(duration) ? start
                              : EasingLerps::EasingLerp(lerpType, inOutType, elapsed, start, newPosition, duration));
    }
    node->GetTransform().SetPosition(newPosition);
    if (MethodToCallOnComplete) MethodToCallOnComplete();
}

Engine::Routine TransformRoutineLerps::LocalPosition(Ref<Node> objectToMove, glm::vec3 newPosition, float speed,
                                                     Callback MethodToCallOnComplete, InOutType inOutType,
                                                     LerpsType lerpType) {
    Node* node = objectToMove.Get();
    if (!node) {
        WarnNoNode("LocalPosition");
        co_return;
    }
    float elapsed = 0.0f;
    const glm::vec3 start = node->GetTransform().LocalPosition();
    const float duration = DurationOf(glm::length(newPosition - start), speed);
    while (elapsed < duration) {
        // Evaluated before the wait, unlike the eased Position: the same frames of 0.4 give 0, 0.4
        // and 0.8, then the exact target.
        node->GetTransform().SetLocalPosition(
            Stalled(duration) ? start
                              : EasingLerps::EasingLerp(lerpType, inOutType, elapsed, start, newPosition, duration));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
        node = objectToMove.Get();
        if (!node) co_return;
    }
    node->GetTransform().SetLocalPosition(newPosition);
    if (MethodToCallOnComplete) MethodToCallOnComplete();
}

Engine::Routine TransformRoutineLerps::EularRotate(Ref<Node> objectToRotate, glm::vec3 newRotation, float speed,
                                                   Callback MethodToCallOnComplete, bool correctAngle,
                                                   InOutType inOutType, LerpsType lerpType) {
    Node* node = objectToRotate.Get();
    if (!node) {
        WarnNoNode("EularRotate");
        co_return;
    }
    float elapsed = 0.0f;
    glm::vec3 start = node->GetTransform().EulerAngles();
    for (int i = 0; i < 3; ++i) start[i] = Wrap360(start[i]);
    const glm::vec3 difference = newRotation - start;
    // The three differences count as one vector: 30, 40 and 0 degrees make 50, which at 25 a
    // second takes 2 seconds.
    const float duration = DurationOf(glm::length(difference), speed);
    while (elapsed < duration) {
        const float f = EasingLerps::EasingLerp(lerpType, inOutType, elapsed / duration, 0.0f, 1.0f, 1.0f);
        glm::vec3 angles = start + difference * f;
        if (correctAngle)
            for (int i = 0; i < 3; ++i) angles[i] = LerpAngle(start[i], newRotation[i], f);
        node->GetTransform().SetRotation(glm::quat(glm::radians(angles)));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
        node = objectToRotate.Get();
        if (!node) co_return;
    }
    node->GetTransform().SetRotation(glm::quat(glm::radians(newRotation)));
    if (MethodToCallOnComplete) MethodToCallOnComplete();
}

Engine::Routine TransformRoutineLerps::QuaternionRotate(Ref<Node> objectToRotate, glm::quat newRotation, float speed,
                                                        Callback MethodToCallOnComplete, InOutType inOutType,
                                                        LerpsType lerpType) {
    Node* node = objectToRotate.Get();
    if (!node) {
        WarnNoNode("QuaternionRotate");
        co_return;
    }
    float elapsed = 0.0f;
    const glm::quat start = node->GetTransform().Rotation();
    const float duration = DurationOf(TurnAngle(start, newRotation), speed);
    while (elapsed < duration) {
        const float f = EasingLerps::EasingLerp(lerpType, inOutType, elapsed / duration, 0.0f, 1.0f, 1.0f);
        // slerp takes the shorter arc, in line with the angle TurnAngle measured for the duration.
        // A factor above 1 carries on along the same arc.
        node->GetTransform().SetRotation(glm::slerp(start, newRotation, f));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
        node = objectToRotate.Get();
        if (!node) co_return;
    }
    node->GetTransform().SetRotation(newRotation);
    if (MethodToCallOnComplete) MethodToCallOnComplete();
}

}  // namespace Qev
