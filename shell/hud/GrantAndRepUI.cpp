/*
 * Polls the shared grant and reputation each frame and passes changes on to the sliding number,
 * the bar and the overview text. A tap goes through ViewTextOverviews to a timed routine built on
 * ViewMore, which slides and fades the overview. OnCreated has to record the resting height and
 * backing alpha first, because ViewMore moves and fades from them.
 */
#include "shell/hud/GrantAndRepUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/hud/HudSlide.h"

namespace Vornel::Lab {

namespace {
// A missing manager or variable reads as 0, so callers need no checks of their own.
float Grant() {
    return SharedVariablesManager::Exist() && SharedVariablesManager::instance->CurrentGrant()
               ? SharedVariablesManager::instance->CurrentGrant()->Value()
               : 0.0f;
}
float Reputation() {
    return SharedVariablesManager::Exist() && SharedVariablesManager::instance->LabReputation()
               ? SharedVariablesManager::instance->LabReputation()->Value()
               : 0.0f;
}
}  // namespace

void GrantAndRepUI::OnCreated() {
    viewMoreButton = GetComponent<Engine::Button>();
    if (viewMoreButton) Keep(viewMoreButton->onClick.Add([this] { ViewTextOverviews(); }));
    if (reputationText) startingYOverviewPos = reputationText->GetRectTransform().AnchoredPosition().y;
    if (overviewBacking) backingAlpha_ = overviewBacking->color.a;
}

void GrantAndRepUI::OnStarted() {
    if (grantTextScale) grantTextScale->SetEnabled(false);
    // Truncated to match the int conversion in OnFrame; 99.7 shows as 99 in both places.
    if (grantText) grantText->SetNumber(std::trunc(Grant()), true);
    if (reputationSlider) reputationSlider->SetNumber(Reputation(), true);
    lastReputation = Reputation();
    lastGrant = static_cast<int>(Grant());
    ViewMore(false, true);
}

void GrantAndRepUI::OnFrame() {
    const int grant = static_cast<int>(Grant());
    if (lastGrant != grant && grantText) {
        // The callback holds its own copy of the reference and does not capture this. The pulse
        // waits for the number to finish sliding.
        Engine::Ref<Qev::Movement::ScaleToAndBack> pulse = grantTextScale;
        grantText->SetNumber(static_cast<float>(grant), false, [pulse] {
            if (pulse) pulse->SetEnabled(true);
        });
    }
    lastGrant = grant;
    const float reputation = Reputation();
    if (lastReputation != reputation && reputationSlider) reputationSlider->SetNumber(reputation);
    lastReputation = reputation;
    // Rounds to the nearest hundredth: 0.456 shows as 46. Comparing the rounded value avoids
    // rewriting the text for changes too small to see.
    const int shown = static_cast<int>(std::lround(reputation * 100.0f));
    if (reputationText && shown != shownReputation_) {
        shownReputation_ = shown;
        reputationText->SetText(std::to_string(shown) + "/ 100");
    }
}

void GrantAndRepUI::ViewTextOverviews() {
    // While the text is up, a tap extends its time and leaves the running routine alone, so the
    // slide-in is not replayed.
    if (isShowingOverviewText) {
        timeTextNextDisapear += lenghTextOverviewsShownFor;
        return;
    }
    showRoutine_.Stop();
    showRoutine_ = StartRoutine(ShowOverviewFor<GrantAndRepUI, &GrantAndRepUI::ViewMore>(this));
}

void GrantAndRepUI::ViewMore(bool isEnabled, bool force) {
    // The hidden height lies on the other side of zero at twice the distance: a resting height of
    // -20 gives 40. Opening runs from there to the resting height, and closing swaps the two.
    const float out = startingYOverviewPos * -2.0f;
    const HudSlide slide{isEnabled, force, static_cast<float>(Engine::Time::GameTime()), timeForOverviewTextToMoveIn, easingLerpType,
                         isEnabled ? out : startingYOverviewPos, isEnabled ? startingYOverviewPos : out};
    // Two slides at once would both write the text's position and alpha.
    slideRoutine_.Stop();
    slideRoutine_ = StartRoutine(PlaySlide(slide, [this](float height, float alpha) {
        if (reputationText) HudSlide::Place(*reputationText, height, alpha);
        // Scaled by the recorded alpha, so a backing of 0.6 stands at 0.3 halfway through the fade
        // and never exceeds its own value.
        if (overviewBacking) overviewBacking->color.a = alpha * backingAlpha_;
    }));
}

}  // namespace Vornel::Lab
