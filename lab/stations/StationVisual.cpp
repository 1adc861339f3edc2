/*
 * Passes a station's calls on to its highlight and progress bar, so the station needs no checks
 * for parts that are not set.
 */
#include "lab/stations/StationVisual.h"

#include "presentation/widgets/LerpToNumber.h"

namespace Vornel::Lab::Station {

void StationVisual::SetProgressBar(float value, bool force) {
    if (!progressBar) return;
    // Without a LerpToNumber on the bar's node the value is dropped.
    if (auto* number = progressBar->GetComponent<Qev::LerpToNumber>()) number->SetNumber(value, force);
}

void StationVisual::SetProgressActive(bool active) {
    if (progressBar) progressBar->SetProgressActive(active);
}

void StationVisual::SetCompletionTime(float time, bool showRemainingTime) {
    if (!progressBar) return;
    progressBar->ShowRemainingTime(showRemainingTime);
    progressBar->SetCompletionTime(time);
}

void StationVisual::SetObjectHigherActive(bool active) {
    if (objectHighlight) objectHighlight->SetActive(active);
}

void StationVisual::SetStationCompleted(bool completed) {
    // False does nothing here: the badge goes away through StationTapped, not through this call.
    if (progressBar && completed) progressBar->StationCompleted();
}

void StationVisual::StationTapped() {
    if (progressBar) progressBar->StationTapped();
}

}  // namespace Vornel::Lab::Station
