/*
 * Moves a picture with the pointer and animates its size and way home in two routines,
 * scaleRoutine and returnRoutine. A press stops both, records the home position and sets
 * beganDrag, without which drag and release move nothing. Changes to the interactable state go
 * through Interactable, which a forced lock diverts into storedInteractable.
 */
#include "gameui/drag/DraggableUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "presentation/easing/EasingLerps.h"

namespace Vornel::UI {

void DraggableUI::OnCreated() {
    if (!image) image = GetComponent<Engine::Image>();
    // Passing the flag through its own setter tints the picture to match from the beginning.
    Interactable(interactable);
}

void DraggableUI::OnEnabled() { initialPosition = GetTransform().Position(); }

void DraggableUI::OnStarted() { InitialScale = GetTransform().LocalScale(); }

void DraggableUI::Interactable(bool value) {
    // Under the lock neither the tint nor OnInteractableChange runs; the value waits until the
    // lock is lifted.
    if (forcedUninteractable) {
        storedInteractable = value;
        return;
    }
    interactable = value;
    if (image) image->color = value ? interactableColor : nonInteractableColor;
    OnInteractableChange();
}

void DraggableUI::ForceUninteractable(bool value) {
    if (value) {
        // A second lock must not store again, or the locked state would replace the one to return
        // to.
        if (forcedUninteractable) return;
        storedInteractable = IsInteractable();
        // Has to come before the flag is set, since afterwards the call would only overwrite the
        // stored state.
        Interactable(false);
        forcedUninteractable = true;
        return;
    }
    // Cleared first, because Interactable would otherwise just store the value again.
    forcedUninteractable = false;
    Interactable(storedInteractable);
}

bool DraggableUI::IsInteractable() const { return interactable && beganDrag; }

void DraggableUI::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!interactable) return;
    beganDrag = true;
    // A glide home still running would fight the pointer over the position.
    returnRoutine.Stop();
    scaleRoutine.Stop();
    // Home is the place of the pick-up, so it must be read before the next line moves the picture
    // to the pointer.
    initialPosition = GetTransform().Position();
    UpdateCanvasSpacePosition(eventData.position);
    Scale(InitialScale * scaleFactor);
    onBeginDrag.Raise();
}

void DraggableUI::OnDrag(Engine::PointerEventData& eventData) {
    if (IsInteractable()) UpdateCanvasSpacePosition(eventData.position);
}

void DraggableUI::OnEndDrag(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) {
        beganDrag = false;
        StartReturn();
        Scale(InitialScale);
    }
    // Raised even when the picture was not free to move, so listeners also hear the end of a drag
    // that was locked midway.
    onEndDrag.Raise();
}

void DraggableUI::ReturnToInitialPosition() {
    StartReturn();
    Scale(InitialScale);
}

void DraggableUI::StartReturn() {
    if (!returnToInitialPosition || !GetNode().IsActiveInHierarchy()) return;
    returnRoutine.Stop();
    returnRoutine = StartRoutine(ReturnToInitial());
}

void DraggableUI::Scale(glm::vec3 scaleTo, Callback onComplete, float speed, const Qev::EasingLerp* lerp) {
    if (!GetNode().IsActiveInHierarchy()) return;
    scaleRoutine.Stop();
    // A scaling that ends at once may start the next one from its callback: that one is kept.
    Engine::RoutineHandle started =
        StartRoutine(ScaleTo(scaleTo, std::move(onComplete), speed, lerp != nullptr ? *lerp : scaleLerp));
    if (started.IsRunning()) scaleRoutine = started;
}

Engine::Routine DraggableUI::ScaleTo(glm::vec3 scaleTo, Callback onComplete, float speed, Qev::EasingLerp lerpType) {
    const glm::vec3 start = GetTransform().LocalScale();
    const glm::vec3 diff = scaleTo - start;
    const float rate = speed < 0.0f ? scaleSpeed : speed;
    // Speed is scale distance per second: growing from 1 to 2 on three axes is a length of about
    // 1.73, which at speed 3 takes about 0.58 seconds. A rate of 0 or less gives no duration, and
    // the scale is set at once.
    const float duration = rate > 0.0f ? glm::length(diff) / rate : 0.0f;
    float timer = 0.0f;
    while (timer < duration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        const float eased = Qev::EasingLerps::EasingLerp(lerpType, std::min(timer / duration, 1.0f), 0.0f, 1.0f, 1.0f);
        GetTransform().SetLocalScale(start + diff * eased);
    }
    // Lands on the exact value whatever the curve returned last, and is the only write when the
    // duration is 0.
    GetTransform().SetLocalScale(scaleTo);
    // Cleared before the callback, which may start another scaling whose handle would otherwise be
    // wiped.
    scaleRoutine = {};
    if (onComplete) onComplete();
}

Engine::Routine DraggableUI::ReturnToInitial() {
    const glm::vec3 start = GetTransform().Position();
    const glm::vec3 diff = initialPosition - start;
    // Timed from the distance at the start, so a longer way takes longer; a returnSpeed of 0 or
    // less jumps straight home.
    const float duration = returnSpeed > 0.0f ? glm::length(diff) / returnSpeed : 0.0f;
    float timer = 0.0f;
    while (timer < duration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        const float eased = Qev::EasingLerps::EasingLerp(returnLerp, std::min(timer / duration, 1.0f), 0.0f, 1.0f, 1.0f);
        GetTransform().SetPosition(start + diff * eased);
    }
    // Reads the home position again, so a change made during the glide shows only in this last
    // step.
    GetTransform().SetPosition(initialPosition);
    returnRoutine = {};
}

void DraggableUI::UpdateCanvasSpacePosition(glm::vec2 cursorPosition) {
    Engine::Canvas* target = canvas ? canvas.Get() : nullptr;
    // With no canvas assigned, the one this picture's own rectangle belongs to is used.
    if (target == nullptr)
        if (auto* rect = GetComponent<Engine::RectTransform>()) target = rect->GetCanvas();
    if (target == nullptr) return;
    auto* canvasRect = target->GetComponent<Engine::RectTransform>();
    glm::vec2 local{0.0f};
    // If the pointer cannot be mapped onto the canvas, the picture stays where it was.
    if (canvasRect == nullptr || !canvasRect->ScreenPointToLocalPoint(cursorPosition, local)) return;
    GetTransform().SetPosition(target->GetTransform().TransformPoint(glm::vec3(local, 0.0f)));
}

}  // namespace Vornel::UI
