#pragma once

#include "engine/ui/Text.h"
#include "presentation/easing/EasingLerp.h"

namespace Vornel::Lab {

// One slide of a HUD panel's overview numbers: from one height to another over a time on an eased
// curve, fading in when sliding in and out when sliding out. A forced slide lands in one frame.
// The slide ends on the frame after the first one at or past its time.
struct HudSlide {
    bool isIn = true;
    bool force = false;
    float startTime = 0.0f;
    float duration = 0.5f;
    Qev::EasingLerp curve{};
    float from = 0.0f;
    float to = 0.0f;

    // The eased fraction (0..1) at the time; notes when the slide has reached its end.
    float Step(float now);
    bool Done() const { return reachedEnd && stepsAtEnd > 1; }
    float Height(float eased) const { return from + (to - from) * eased; }
    float Alpha(float eased) const { return isIn ? eased : 1.0f - eased; }
    // The text's height (its x kept) and its colour's alpha.
    static void Place(Engine::Text& text, float height, float alpha);

    bool reachedEnd = false;
    int stepsAtEnd = 0;
};

}  // namespace Vornel::Lab
