#pragma once

#include "engine/core/Object.h"
#include "presentation/widgets/LerpToNumber.h"

namespace Engine {
class Image;
}

namespace Qev::UI {

// A gliding number shown as a UI image's fill amount, every frame.
class LerpToImage : public LerpToNumber {
public:
    LerpToImage() = default;
    ~LerpToImage() override = default;

    // Takes the image on this node when none is set.
    void OnCreated() override;
    virtual void SetSlider();
    // Kinds extend the step; they call this first.
    void OnFrame() override;

    // Fill and number there at once, at rest; the callbacks are left as they are.
    void ForceSlider(float value);

    Engine::Ref<Engine::Image> image{};
};

}  // namespace Qev::UI
