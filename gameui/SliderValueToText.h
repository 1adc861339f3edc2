#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Writes a slider's value into the label on its own node with two decimals ("0.50"). Global, as
// the small scene helpers are.
class SliderValueToText : public Engine::Component {
public:
    SliderValueToText() = default;
    ~SliderValueToText() override = default;

    void OnSliderValueChanged(float value);

    Engine::Ref<Engine::Text> textObject{};
    Engine::Ref<Engine::Slider> slider{};

protected:
    void OnStarted() override;
};
