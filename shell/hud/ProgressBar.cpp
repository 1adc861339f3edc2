/*
 * Switches a station's bar, days-left label and completion badge on and off, checking each scene
 * reference before use so that a bar can do without any of them.
 */
#include "shell/hud/ProgressBar.h"

namespace Vornel::Lab {

void ProgressBar::ShowRemainingTime(bool value) {
    showRemainingTime = value;
    if (timeRemainingObject) timeRemainingObject->SetActive(value);
}

void ProgressBar::SetCompletionTime(float newCompletionTime) { completionTime = newCompletionTime; }

void ProgressBar::SetProgressActive(bool active) {
    // The label needs both flags: with active true but showRemainingTime false, the bar shows
    // alone.
    if (timeRemainingObject) timeRemainingObject->SetActive(active && showRemainingTime);
    if (sliderObject) sliderObject->SetActive(active);
}

void ProgressBar::StationCompleted() {
    SetProgressActive(false);
    if (!stationCompleteAnimator) return;
    // A tap's AnimateOut may still be pending; left set, it could send the new badge straight out
    // again.
    stationCompleteAnimator->ResetTrigger("AnimateOut");
    stationCompleteAnimator->SetTrigger("AnimateIn");
}

void ProgressBar::StationTapped() {
    if (stationCompleteAnimator) stationCompleteAnimator->SetTrigger("AnimateOut");
}

}  // namespace Vornel::Lab
