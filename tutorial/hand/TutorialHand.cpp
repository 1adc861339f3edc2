/*
 * Runs two coroutines side by side, one moving the hand and one changing the canvas alpha, each
 * kept in its own handle so that it can be stopped apart from the other. A play call picks the
 * given action or the default one, starts a fade in, gives the action its hand, canvas and targets
 * through Initialize, then hands it to PlayAction. A soft stop goes the other way: the fade out
 * ends first, and its callback stops the action and puts the hand back.
 */
#include "tutorial/hand/TutorialHand.h"

#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "tutorial/hand/DragHandAction.h"
#include "tutorial/hand/TapHandAction.h"

namespace Vornel::Tutorial {

namespace {
// The screens below the tutorial show a drag through this.
[[maybe_unused]] const bool handLinked = (UI::PointingHand::live = []() -> UI::PointingHand* {
    // Looked up at each call rather than once when the link is set, so callers get null while
    // there is no hand.
    return TutorialHand::Exist() ? TutorialHand::instance.Get() : nullptr;
}, true);
}  // namespace

void TutorialHand::OnCreated() {
    Singleton<TutorialHand>::OnCreated();
    if (!parentCanvas) parentCanvas = GetComponent<Engine::Canvas>();
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
    SetAlpha(0.0f);
    if (!hand) return;
    // Saved for ResetHandTransform, which writes them back through the matching setters; the scale
    // is the local one in both places.
    const Engine::Transform& t = hand->GetNode().GetTransform();
    initialHandPosition = t.Position();
    initialHandScale = t.LocalScale();
    initialHandRotation = t.Rotation();
}

void TutorialHand::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void TutorialHand::PlayTapAction(Engine::RectTransform* objectToTap, TapHandAction* tapAction) {
    TapHandAction* action = tapAction != nullptr ? tapAction : defaultTapAction.Get();
    FadeIn(nullptr);
    if (action == nullptr) return;
    action->Initialize(hand.Get(), parentCanvas.Get(), objectToTap);
    PlayAction(action);
}

void TutorialHand::PlayTapAction(glm::vec2 tappingPosition, TapHandAction* tapAction) {
    TapHandAction* action = tapAction != nullptr ? tapAction : defaultTapAction.Get();
    FadeIn(nullptr);
    if (action == nullptr) return;
    action->Initialize(hand.Get(), parentCanvas.Get(), glm::vec3(tappingPosition, 0.0f));
    PlayAction(action);
}

void TutorialHand::PlayDragAction(Engine::RectTransform* dragFrom, Engine::RectTransform* dragTo, DragHandAction* dragAction) {
    DragHandAction* action = dragAction != nullptr ? dragAction : defaultDragAction.Get();
    FadeIn(nullptr);
    if (action == nullptr) return;
    action->Initialize(hand.Get(), parentCanvas.Get(), dragFrom, dragTo);
    PlayAction(action);
}

void TutorialHand::PlayAction(BaseHandAction* handAction) {
    actionRoutine.Stop();
    current_ = handAction;
    if (handAction == nullptr) return;
    Callback again;
    if (handAction->DoesLoop()) {
        Engine::Ref<BaseHandAction> action = handAction;
        // The replay goes through PlayAction without a new Initialize, so the action keeps the
        // targets it was last given.
        again = [this, action] {
            if (action) PlayAction(action.Get());
        };
    }
    actionRoutine = StartRoutine(handAction->DoHandAction(this, &actionRoutine, std::move(again)));
}

void TutorialHand::StopCurrentAction(bool force) {
    if (force) {
        actionRoutine.Stop();
        SetAlpha(0.0f);
        return;
    }
    FadeOut(
        [this] {
            // Runs at alpha 0, so the jump back to the start place is not seen. A FadeIn before
            // then stops this fade, and the pending stop goes with it.
            StopCurrentAction(true);
            ResetHandTransform();
        },
        false);
}

void TutorialHand::FadeIn(Callback onComplete) {
    fadeRoutine.Stop();
    fadeRoutine = StartRoutine(Fade(1.0f, std::move(onComplete)));
}

void TutorialHand::FadeOut(Callback onComplete, bool fadeBackIn) {
    fadeRoutine.Stop();
    Callback done = std::move(onComplete);
    if (fadeBackIn)
        done = [this, first = std::move(done)] {
            if (first) first();
            WaitThenFadeIn();
        };
    fadeRoutine = StartRoutine(Fade(0.0f, std::move(done)));
}

void TutorialHand::WaitThenFadeIn() { fadeRoutine = StartRoutine(WaitThen(waitBeforeFadeBackIn)); }

Engine::Routine TutorialHand::WaitThen(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Cleared first because FadeIn stops whatever fadeRoutine holds, which would be this very
    // coroutine.
    fadeRoutine = {};
    FadeIn(nullptr);
}

Engine::Routine TutorialHand::Fade(float fadeTo, Callback onComplete) {
    const float initial = Alpha();
    const float diff = fadeTo - initial;
    const float speed = diff < 0.0f ? fadeOutSpeed : fadeInSpeed;
    // The speed is alpha per second: 0 to 1 at 2.0 takes 0.5 s, 1 to 0 at 4.0 takes 0.25 s. A fade
    // begun halfway takes half as long, and one already at its target skips the loop.
    const float duration = std::fabs(diff) / speed;
    for (float timer = 0.0f; timer < duration;) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        SetAlpha(initial + std::min(timer / duration, 1.0f) * diff);
    }
    SetAlpha(fadeTo);
    // Cleared before the callback, since the callback may store a new fade or wait here that a
    // later clear would wipe out.
    fadeRoutine = {};
    if (onComplete) onComplete();
}

void TutorialHand::ResetHandTransform() {
    if (!hand) return;
    Engine::Transform& t = hand->GetNode().GetTransform();
    t.SetPosition(initialHandPosition);
    t.SetLocalScale(initialHandScale);
    t.SetRotation(initialHandRotation);
}

}  // namespace Vornel::Tutorial
