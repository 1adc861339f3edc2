/*
 * Subscribes to the slider on start; the label keeps its own text until the first reported change.
 */
#include "gameui/SliderValueToText.h"

#include <fmt/format.h>

void SliderValueToText::OnStarted() {
    textObject = GetComponent<Engine::Text>();
    if (slider) Keep(slider->onValueChanged.Add([this](float value) { OnSliderValueChanged(value); }));
}

void SliderValueToText::OnSliderValueChanged(float value) {
    if (textObject) textObject->SetText(fmt::format("{:.2f}", value));
}
