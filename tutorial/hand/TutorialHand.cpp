#include "tutorial/hand/TutorialHand.h"

#include <utility>

namespace Vornel::Tutorial {

namespace {
// The screens below the tutorial show a drag through this.
[[maybe_unused]] const bool handLinked = (UI::PointingHand::live = []() -> UI::PointingHand* {
    return TutorialHand::Exist() ? TutorialHand::instance.Get() : nullptr;
}, true);
}  // namespace

void TutorialHand::PlayTapAction(Engine::RectTransform* objectToTap, TapHandAction* tapAction) {
    (void)objectToTap;
    (void)tapAction;
}

void TutorialHand::PlayTapAction(glm::vec2 tappingPosition, TapHandAction* tapAction) {
    (void)tappingPosition;
    (void)tapAction;
}

void TutorialHand::PlayDragAction(Engine::RectTransform* dragFrom, Engine::RectTransform* dragTo,
                                  DragHandAction* dragAction) {
    (void)dragFrom;
    (void)dragTo;
    (void)dragAction;
}

void TutorialHand::StopCurrentAction(bool force) { (void)force; }

void TutorialHand::FadeIn(Callback onComplete) {
    if (onComplete) onComplete();
}

void TutorialHand::FadeOut(Callback onComplete, bool fadeBackIn) {
    Callback done = std::move(onComplete);
    if (done) done();
    if (fadeBackIn) WaitThenFadeIn();
}

void TutorialHand::WaitThenFadeIn() {}

void TutorialHand::ResetHandTransform() {}

}  // namespace Vornel::Tutorial
