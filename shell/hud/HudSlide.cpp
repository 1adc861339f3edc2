/*
 * Works out one frame of a slide: the time becomes an eased fraction, and the height and alpha
 * made from it go onto a text.
 */
#include "shell/hud/HudSlide.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Vornel::Lab {

float HudSlide::Step(float now) {
    float p = force || duration <= 0.0f ? 1.0f : (now - startTime) / duration;
    // A NaN would fail the comparison below, and the slide would then never end.
    if (std::isnan(p)) p = 1.0f;
    if (p >= 1.0f) reachedEnd = true;
    if (reachedEnd) ++stepsAtEnd;
    return std::clamp(Qev::EasingLerps::EasingLerp(curve, std::clamp(p, 0.0f, 1.0f), 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
}

void HudSlide::Place(Engine::Text& text, float height, float alpha) {
    Engine::RectTransform& rect = text.GetRectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
    text.color.a = alpha;
}

}  // namespace Vornel::Lab
