#include "tutorial/hand/TutorialHand.h"

#include <utility>

namespace Vornel::Tutorial {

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
