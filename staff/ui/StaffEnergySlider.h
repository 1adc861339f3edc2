#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/widgets/LerpToSlider.h"

namespace Vornel::Staff {

// The energy bar over a lab member. Hidden until enough change has gathered, then it fades in,
// stays a while and fades out again; at energy 0 it stays on.
class StaffEnergySlider : public Qev::UI::LerpToSlider {
public:
    using LerpToSlider::SetNumber;

    StaffEnergySlider() = default;
    ~StaffEnergySlider() override = default;

    void SetNumber(float value, float changeAmount, bool force, Callback onCompleteAction);
    void ForceEnergyViewable(bool isViewable);

    void OnCreated() override;

    float changeAmmountBeforeDisplaying = 0.05f;
    float howLongWillSliderBeShownFor = 5.0f;
    float howLongFadeBarInOut = 1.2f;
    float changeAmountCounter = 0.0f;
    bool isShowingSlider = false;
    bool isForcingBarOn = false;
    Engine::Ref<Engine::CanvasGroup> canvasGroup{};

private:
    Engine::Routine ShowCycle();
    void SetAlpha(float alpha);
};

}  // namespace Vornel::Staff
