#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/LerpToSlider.h"

namespace Vornel::Lab {

// The small bar over a station while its staff work, with an optional label of the whole days left
// and a badge that pops in when the work is done and out when the player taps the station. The
// station sets the bar's value through the sliding-number calls it inherits.
class ProgressBar : public Qev::UI::LerpToSlider {
public:
    ProgressBar() = default;
    ~ProgressBar() override = default;

    bool ShowRemainingTime() const { return showRemainingTime; }
    void ShowRemainingTime(bool value);
    // completionTime is the day time (days passed + day fraction) at which the work completes.
    void SetCompletionTime(float newCompletionTime);
    void SetProgressActive(bool active);
    void StationCompleted();
    void StationTapped();

    void OnFrame() override;

    // The fixed label for what is left of the work, in days: "<1" under a day, "0" overdue; none
    // from a day up, where the label is the rounded number of days.
    static const char* LabelFor(float remaining);

    bool showRemainingTime = false;
    Engine::Ref<Engine::Text> remainingTimeText{};
    Engine::Ref<Engine::Node> timeRemainingObject{};
    Engine::Ref<Engine::Node> sliderObject{};
    Engine::Ref<Engine::Animator> stationCompleteAnimator{};
    float completionTime = 0.0f;
    int storedRemainingTime = 0;

private:
    void RefreshLabel();
    // The label's text is rewritten only when what it says changes.
    char shown_[16] = {};
};

}  // namespace Vornel::Lab
