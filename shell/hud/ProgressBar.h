#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Vornel::Lab {

// The small bar over a station while its staff work, with an optional label of the whole days left
// and a badge that pops in when the work is done and out when the player taps the station.
//
// The bar and the badge show and hide, but neither the bar's value nor the days-left label is
// drawn yet.
class ProgressBar : public Engine::Component {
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

    bool showRemainingTime = false;
    Engine::Ref<Engine::Text> remainingTimeText{};
    Engine::Ref<Engine::Node> timeRemainingObject{};
    Engine::Ref<Engine::Node> sliderObject{};
    Engine::Ref<Engine::Animator> stationCompleteAnimator{};
    float completionTime = 0.0f;
    int storedRemainingTime = 0;
};

}  // namespace Vornel::Lab
