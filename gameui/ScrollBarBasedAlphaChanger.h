#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

// Fades a picture with a scroll bar: alpha = (value - min) / max - min, the division on max alone,
// as the layouts that use it were tuned; kept within 0..1, and 0 for a max of 0. With the
// defaults (0 and 1) the alpha is the scroll value. Global, as the small scene helpers are.
class ScrollBarBasedAlphaChanger : public Engine::Component {
public:
    ScrollBarBasedAlphaChanger() = default;
    ~ScrollBarBasedAlphaChanger() override = default;

    void UpdateAlpha(float f);

    Engine::Ref<Engine::Image> imageToChange{};
    Engine::Ref<Engine::Scrollbar> scrollBar{};
    float min = 0.0f;
    float max = 1.0f;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    // The value last shown: a scroll bar at rest costs nothing.
    float shown_ = -1.0f;
};
