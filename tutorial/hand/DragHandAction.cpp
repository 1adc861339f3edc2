/*
 * Plays the drag as a coroutine: hold at the start, press, travel, release, hold at the end and go
 * back. Initialize must first give it the hand and either two elements or two points. Both ends
 * are read afresh each frame, so the hand follows elements that move while it plays. Each phase
 * runs on its own timer, with progress clamped to 1 so that a long frame can't overshoot.
 */
#include "tutorial/hand/DragHandAction.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(DragHandAction);

namespace {
glm::vec3 WorldOf(const Engine::Ref<Engine::RectTransform>& rect, glm::vec3 otherwise) {
    return rect ? rect->GetNode().GetTransform().Position() : otherwise;
}
glm::quat RotationOf(const Engine::Ref<Engine::RectTransform>& rect) {
    return rect ? rect->GetNode().GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
}  // namespace

void DragHandAction::Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, Engine::RectTransform* from,
                                Engine::RectTransform* to) {
    BaseHandAction::Initialize(hand, handCanvas);
    fromTransform = from;
    toTransform = to;
    // Cleared so that no points from an earlier drag remain in the asset, which is shared.
    fromPosition = toPosition = glm::vec3(0.0f);
}

void DragHandAction::Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, glm::vec3 from, glm::vec3 to) {
    BaseHandAction::Initialize(hand, handCanvas);
    // An element wins over a point in WorldOf, so old elements must go or they would hide the new
    // points.
    fromTransform = nullptr;
    toTransform = nullptr;
    fromPosition = from;
    toPosition = to;
}

glm::vec3 DragHandAction::StartPosition() const { return WorldOf(fromTransform, fromPosition); }

glm::vec3 DragHandAction::EndPosition() const { return WorldOf(toTransform, toPosition); }

float DragHandAction::DragProgress() const {
    if (!fromTransform || !toTransform || !handTransform) return 0.0f;
    const glm::vec3 from = StartPosition();
    const glm::vec3 way = EndPosition() - from;
    const float length = glm::length(way);
    // Both elements are at the same place: there is no direction to measure along, and dividing by
    // the length would fail.
    if (length <= 0.0f) return 0.0f;
    // Projects the hand onto the line from start to end. On a way of 400 units, a hand 100 along
    // it gives 0.25, however far it is off to the side.
    const float along = glm::dot(handTransform->GetNode().GetTransform().Position() - from, way / length);
    if (along <= 0.0f) return 0.0f;
    return std::clamp(along / length, 0.0f, 1.0f);
}

glm::quat DragHandAction::GetTargetRotation() const {
    // A linear blend of two rotations is shorter than unit length, so it is normalized again.
    // glm::lerp needs a factor from 0 to 1, which DragProgress keeps to.
    return glm::normalize(glm::lerp(RotationOf(fromTransform), RotationOf(toTransform), DragProgress()));
}

Engine::Routine DragHandAction::DoHandAction(Engine::Component* owner, Engine::RoutineHandle* handle, Callback onComplete) {
    (void)owner;
    float timer = 0.0f;
    // Held at the start; a frame at least, so a loop of instant phases never spins in one frame.
    do {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        PlaceHand(StartPosition());
        UpdateRotation();
    } while (timer < pauseBeforeReturn);

    // The lambda is itself a coroutine and reads `this` through the lambda object, so `scale` must
    // stay alive until each co_await on it is over.
    auto scale = [this](glm::vec3 from, glm::vec3 to, float duration, bool atEnd) -> Engine::Routine {
        for (float t = 0.0f; t < duration;) {
            co_await Engine::NextFrame();
            t += Engine::Time::DeltaTime();
            ScaleHand(glm::mix(from, to, std::clamp(t / duration, 0.0f, 1.0f)));
            PlaceHand(atEnd ? EndPosition() : StartPosition());
            UpdateRotation();
        }
    };
    const glm::vec3 rest = HandScale();
    const glm::vec3 pressed = rest * scaleOnDragAmmount;
    // From a rest scale of 1 with a factor of 0.9, each axis changes by 0.1. The length is about
    // 0.17, so at speed 1 the press takes about 0.17 seconds.
    const float pressTime = glm::length(pressed - rest) / scaleSpeed;
    if (shouldScaleWhilstDragging) co_await scale(rest, pressed, pressTime, false);

    // Fixed once for the whole travel: 600 canvas units at a speed of 300 take 2 seconds, even if
    // an element moves on the way. The speed has to be above 0.
    float duration = CanvasDistance(StartPosition(), EndPosition()) / moveSpeed;
    for (timer = 0.0f; timer < duration;) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        PlaceHand(glm::mix(StartPosition(), EndPosition(), std::clamp(timer / duration, 0.0f, 1.0f)));
        UpdateRotation();
    }

    if (shouldScaleWhilstDragging) co_await scale(pressed, rest, pressTime, true);

    // The same pause as at the start, but at 0 this one is skipped without waiting a frame.
    for (timer = 0.0f; timer < pauseBeforeReturn;) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        PlaceHand(EndPosition());
        UpdateRotation();
    }

    duration = CanvasDistance(StartPosition(), EndPosition()) / dragReturnSpeed;
    for (timer = 0.0f; timer < duration;) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        PlaceHand(glm::mix(EndPosition(), StartPosition(), std::clamp(timer / duration, 0.0f, 1.0f)));
        UpdateRotation();
    }

    // Cleared before onComplete, so a callback that starts the motion again can store a new handle
    // without losing it here.
    if (handle != nullptr) *handle = {};
    if (onComplete) onComplete();
}

// Only the settings are visited; the elements and points belong to the current caller.
void DragHandAction::VisitFields(Engine::FieldVisitor& v) {
    BaseHandAction::VisitFields(v);
    v("dragReturnSpeed", dragReturnSpeed);
    v("pauseBeforeReturn", pauseBeforeReturn);
    v("shouldScaleWhilstDragging", shouldScaleWhilstDragging);
    v("scaleOnDragAmmount", scaleOnDragAmmount);
    v("scaleSpeed", scaleSpeed);
}

}  // namespace Vornel::Tutorial
