/*
 * Shows a task's remaining days beside its slider and plays the completion animation. Each frame
 * the slider moves first, then the label is worked out from the completion time and the current
 * day time, and the text is set just when it differs from the last one shown.
 */
#include "lab/stations/ProgressBar.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "lab/clock/DaySimulator.h"

namespace Vornel::Lab {

void ProgressBar::ShowRemainingTime(bool value) {
    showRemainingTime = value;
    if (timeRemainingObject) timeRemainingObject->SetActive(value);
}

void ProgressBar::SetCompletionTime(float newCompletionTime) {
    completionTime = newCompletionTime;
    RefreshLabel();
}

void ProgressBar::SetProgressActive(bool active) {
    if (timeRemainingObject) timeRemainingObject->SetActive(active && showRemainingTime);
    if (sliderObject) sliderObject->SetActive(active);
}

void ProgressBar::StationCompleted() {
    SetProgressActive(false);
    if (!stationCompleteAnimator) return;
    // Clears an AnimateOut left over from an earlier tap, which could otherwise play right after
    // AnimateIn.
    stationCompleteAnimator->ResetTrigger("AnimateOut");
    stationCompleteAnimator->SetTrigger("AnimateIn");
}

void ProgressBar::StationTapped() {
    if (stationCompleteAnimator) stationCompleteAnimator->SetTrigger("AnimateOut");
}

void ProgressBar::OnFrame() {
    LerpToSlider::OnFrame();
    RefreshLabel();
}

// Null means the caller prints the rounded number. 0.4 gives "<1", -0.2 gives "0" and 1.0 gives
// null.
const char* ProgressBar::LabelFor(float remaining) {
    if (remaining >= 1.0f) return nullptr;
    return remaining >= 0.0f ? "<1" : "0";
}

// Recomputed on every refresh: the days left move with the clock, not only when the whole number
// of them changes.
void ProgressBar::RefreshLabel() {
    if (!showRemainingTime || !DaySimulator::Exist()) return;
    const float remaining = completionTime - DaySimulator::instance->CurrentDayTime();
    // Halves go to the even number in the default rounding mode: 2.5 shows 2, 3.5 shows 4.
    const int rounded = static_cast<int>(std::nearbyint(remaining));
    storedRemainingTime = rounded;
    char text[16];
    if (const char* fixed = LabelFor(remaining)) std::snprintf(text, sizeof text, "%s", fixed);
    else std::snprintf(text, sizeof text, "%d", rounded);
    if (std::strcmp(text, shown_) == 0) return;
    // Copies as many bytes as shown_ holds, so shown_ must not be larger than text.
    std::memcpy(shown_, text, sizeof shown_);
    if (remainingTimeText) remainingTimeText->SetText(text);
}

}  // namespace Vornel::Lab
