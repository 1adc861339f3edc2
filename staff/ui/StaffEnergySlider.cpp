/*
 * Keeps the energy bar hidden until there is something to show. SetNumber passes the value to the
 * base slider, forces the bar visible at zero, and adds up changes until they are large enough to
 * start ShowCycle, which fades the bar in, holds it and fades it out.
 */
#include "staff/ui/StaffEnergySlider.h"

#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Vornel::Staff {

void StaffEnergySlider::OnCreated() {
    LerpToSlider::OnCreated();
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
    SetAlpha(0.0f);
}

void StaffEnergySlider::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void StaffEnergySlider::SetNumber(float value, float changeAmount, bool force, Callback onCompleteAction) {
    LerpToSlider::SetNumber(value, force, std::move(onCompleteAction));
    ForceEnergyViewable(value == 0.0f);
    // Gains and losses both count. With a threshold of 0.1, changes of -0.06 and +0.06 add up to
    // 0.12 and start a cycle, though the energy is back where it was.
    changeAmountCounter += std::abs(changeAmount);
    if (changeAmountCounter <= changeAmmountBeforeDisplaying) return;
    changeAmountCounter = 0.0f;
    (void)StartRoutine(ShowCycle());
}

void StaffEnergySlider::ForceEnergyViewable(bool isViewable) {
    if (isViewable) SetAlpha(1.0f);
    isForcingBarOn = isViewable;
}

Engine::Routine StaffEnergySlider::ShowCycle() {
    // One cycle at a time, and none while the bar is forced on, so that two fades do not fight
    // over the alpha.
    if (isShowingSlider || isForcingBarOn) co_return;
    isShowingSlider = true;
    // A fade time of zero skips the loop, and with it the division.
    for (float t = 0.0f; t < howLongFadeBarInOut; t += Engine::Time::DeltaTime()) {
        SetAlpha(t / howLongFadeBarInOut);
        co_await Engine::NextFrame();
    }
    const double until = Engine::Time::GameTime() + howLongWillSliderBeShownFor;
    while (Engine::Time::GameTime() < until) co_await Engine::NextFrame();
    for (float t = 0.0f; t < howLongFadeBarInOut; t += Engine::Time::DeltaTime()) {
        SetAlpha(1.0f - t / howLongFadeBarInOut);
        co_await Engine::NextFrame();
    }
    isShowingSlider = false;
}

}  // namespace Vornel::Staff
