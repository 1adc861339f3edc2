#pragma once

#include "engine/core/Component.h"
#include "engine/render/RendererComponent.h"
#include "engine/ui/Image.h"

// Blinks its node's renderer (or, without one, its UI image): shown for onRate seconds, hidden
// for offRate, starting with a show on the first frame.
class RendererFlashOnAndOff : public Engine::Component {
public:
    RendererFlashOnAndOff() = default;
    ~RendererFlashOnAndOff() override = default;

    void OnStarted() override;
    void OnFrame() override;

    float offRate = 0.2f;
    float onRate = 1.0f;
    // Game time of the next switch.
    double nextflickerTime = 0.0;
    Engine::Ref<Engine::RendererComponent> rend;
    Engine::Ref<Engine::Image> image;
    bool isRendering = false;

private:
    void Show(bool shown);
};
