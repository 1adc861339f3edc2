/*
 * Plays the tap as a coroutine: wait at the start, move to the target, press and release
 * numberOfTaps times, then move back. StartPosition works out from the movement type where the
 * hand comes from, and TargetPosition where it taps. Both are asked again each frame, so a moving
 * element is followed throughout.
 */
#include "tutorial/hand/TapHandAction.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(TapHandAction);

void TapHandAction::Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, Engine::RectTransform* objectToTap) {
    BaseHandAction::Initialize(hand, handCanvas);
    tappingObject = objectToTap;
    tappingPosition = glm::vec3(0.0f);
}

void TapHandAction::Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, glm::vec3 position) {
    BaseHandAction::Initialize(hand, handCanvas);
    // TargetPosition prefers the element, so one left from an earlier call would hide this point.
    tappingObject = nullptr;
    tappingPosition = position;
}

glm::vec3 TapHandAction::TargetPosition() const {
    return tappingObject ? tappingObject->GetNode().GetTransform().Position() : tappingPosition;
}

glm::vec3 TapHandAction::StartPosition() const {
    const glm::vec3 target = TargetPosition();
    // tapDistance is in canvas units and positions are in screen units: 80 at a scale of 1.5 gives
    // a reach of 120.
    const float reach = tapDistance * CanvasScale();
    // A zero vector has no direction; the start then falls on the target and the hand taps without
    // travelling.
    auto away = [](glm::vec3 v) { return glm::length(v) > 0.0f ? glm::normalize(v) : glm::vec3(0.0f); };
    switch (handMovementType) {
        case HandMovementType::None: return target;
        case HandMovementType::TowardsCentre: {
            const glm::vec3 centre = canvas ? canvas->GetNode().GetTransform().Position() : glm::vec3(0.0f);
            // With the target 300 to the right of the centre and a reach of 100, the hand starts
            // 200 to the right and moves outwards to tap.
            return target - away(target - centre) * reach;
        }
        // Starts behind the target, so that the hand travels along the given direction.
        case HandMovementType::Directional: return target - away(directionalHandMovement) * reach;
    }
    return target;
}

glm::quat TapHandAction::GetTargetRotation() const {
    // A bare point has no rotation to match, so the hand stands unrotated.
    return tappingObject ? tappingObject->GetNode().GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

Engine::Routine TapHandAction::DoHandAction(Engine::Component* owner, Engine::RoutineHandle* handle, Callback onComplete) {
    (void)owner;
    // The pause always lasts a frame at least, so a loop of instant phases never spins in one frame.
    float timer = 0.0f;
    do {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        PlaceHand(StartPosition());
        UpdateRotation();
    } while (timer < pauseBetweenLoops);

    auto move = [this](glm::vec3 from, glm::vec3 to, float progress) {
        PlaceHand(glm::mix(from, to, std::clamp(progress, 0.0f, 1.0f)));
    };
    // The canvas scale cancels out here: a tapDistance of 80 at a speed of 160 takes half a second
    // on any screen.
    float duration = CanvasDistance(StartPosition(), TargetPosition()) / moveSpeed;
    for (timer = 0.0f; timer < duration;) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        move(StartPosition(), TargetPosition(), timer / duration);
        UpdateRotation();
    }

    for (int tap = 0; tap < numberOfTaps; ++tap) {
        // Read anew for each tap. The release ends with progress clamped to 1, exactly on the old
        // rest scale, so repeated taps don't shrink the hand.
        const glm::vec3 rest = HandScale();
        const glm::vec3 pressed = rest * scaleOnTapAmmount;
        duration = glm::length(pressed - rest) / scaleSpeed;
        // The first half presses and the second releases, each taking the full duration: two taps
        // at 0.2 seconds a half take about 0.8 seconds.
        for (int half = 0; half < 2; ++half) {
            const glm::vec3 from = half == 0 ? rest : pressed;
            const glm::vec3 to = half == 0 ? pressed : rest;
            for (timer = 0.0f; timer < duration;) {
                co_await Engine::NextFrame();
                timer += Engine::Time::DeltaTime();
                ScaleHand(glm::mix(from, to, std::clamp(timer / duration, 0.0f, 1.0f)));
                PlaceHand(TargetPosition());
                UpdateRotation();
            }
        }
    }

    // Measured again, since the target may have moved during the taps.
    duration = CanvasDistance(StartPosition(), TargetPosition()) / moveSpeed;
    for (timer = 0.0f; timer < duration;) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        move(TargetPosition(), StartPosition(), timer / duration);
        UpdateRotation();
    }

    // The pause between loops comes at the head of a pass, so the end is reported as soon as the
    // hand is back.
    if (handle != nullptr) *handle = {};
    if (onComplete) onComplete();
}

void TapHandAction::VisitFields(Engine::FieldVisitor& v) {
    BaseHandAction::VisitFields(v);
    v("numberOfTaps", numberOfTaps);
    v("tapDistance", tapDistance);
    v("handMovementType", handMovementType);
    v("directionalHandMovement", directionalHandMovement);
    v("scaleOnTapAmmount", scaleOnTapAmmount);
    v("scaleSpeed", scaleSpeed);
}

}  // namespace Vornel::Tutorial
