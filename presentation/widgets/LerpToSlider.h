#pragma once

#include "engine/core/Object.h"
#include "presentation/widgets/LerpToNumber.h"

namespace Engine {
class Slider;
}

namespace Qev::UI {

// A gliding number shown as a UI slider's value, every frame.
class LerpToSlider : public LerpToNumber {
public:
    LerpToSlider() = default;
    ~LerpToSlider() override = default;

    // Takes the slider on this node when none is set.
    void OnCreated() override;
    virtual void SetSlider();
    // Kinds extend the step; they call this first.
    void OnFrame() override;

    // Slider and number there at once, at rest; the callbacks are left as they are.
    void ForceSlider(float value);

    Engine::Ref<Engine::Slider> slider{};
};

}  // namespace Qev::UI
