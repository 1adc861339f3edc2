#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "presentation/easing/EasingLerp.h"
#include "presentation/movement/ScaleToAndBack.h"
#include "presentation/widgets/IntSlidingNumberText.h"
#include "presentation/widgets/LerpToSlider.h"

namespace Vornel::Lab {

// The grant as a sliding whole number that pulses once it has arrived at a new value, and the
// reputation as a bar; a tap slides in the reputation out of 100 for 15 seconds (each further tap
// adds 15).
class GrantAndRepUI : public Engine::Component {
public:
    GrantAndRepUI() = default;
    ~GrantAndRepUI() override = default;

    void ViewTextOverviews();
    void ViewMore(bool isEnabled, bool force);

    Engine::Ref<Qev::UI::IntSlidingNumberText> grantText{};
    Engine::Ref<Qev::Movement::ScaleToAndBack> grantTextScale{};
    Engine::Ref<Qev::UI::LerpToSlider> reputationSlider{};
    int lastGrant = 0;
    float lastReputation = 0.0f;
    Engine::Ref<Engine::Text> reputationText{};
    // A face under the overview text that fades with it, so the number reads over the bar it
    // covers; none leaves the text on whatever is behind it.
    Engine::Ref<Engine::Graphic> overviewBacking{};
    Engine::Ref<Engine::Button> viewMoreButton{};
    Qev::EasingLerp easingLerpType{Qev::EasingLerps::Circ, Qev::EasingLerps::EaseInOut};
    float startingYOverviewPos = 0.0f;
    float timeForOverviewTextToMoveIn = 0.5f;
    float timeTextNextDisapear = 0.0f;
    bool isShowingOverviewText = false;
    float lenghTextOverviewsShownFor = 15.0f;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Engine::RoutineHandle showRoutine_{};
    Engine::RoutineHandle slideRoutine_{};
    int shownReputation_ = -1;
    // The backing's own alpha when fully in.
    float backingAlpha_ = 1.0f;
};

}  // namespace Vornel::Lab
