/*
 * Moves a UI slider along with the glide. The step comes before the write, so the slider shows
 * this frame's number and not the last one's.
 */
#include "presentation/widgets/LerpToSlider.h"

#include "engine/core/Node.h"
#include "engine/ui/Slider.h"

namespace Qev::UI {

void LerpToSlider::OnCreated() {
    if (!slider) slider = GetComponent<Engine::Slider>();
}

void LerpToSlider::SetSlider() {
    if (Engine::Slider* shown = slider.Get()) shown->SetValue(currentNumber);
}

void LerpToSlider::OnFrame() {
    GlideStep();
    SetSlider();
}

void LerpToSlider::ForceSlider(float value) {
    JumpTo(value);
    SetSlider();
}

}  // namespace Qev::UI
