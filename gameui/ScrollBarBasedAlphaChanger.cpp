/*
 * Starts the picture fully transparent, then polls the scroll bar and rewrites only the alpha when
 * the value has changed.
 */
#include "gameui/ScrollBarBasedAlphaChanger.h"

#include <algorithm>

#include "engine/core/Node.h"

void ScrollBarBasedAlphaChanger::OnStarted() {
    if (!imageToChange) return;
    Engine::Color colour = imageToChange->color;
    colour.a = 0.0f;
    imageToChange->SetColor(colour);
}

void ScrollBarBasedAlphaChanger::OnFrame() {
    if (!scrollBar || !scrollBar->GetNode().IsActiveInHierarchy()) return;
    const float value = scrollBar->Value();
    // shown_ starts at -1, so a bar resting at 0 still gets its first update.
    if (value == shown_) return;
    shown_ = value;
    UpdateAlpha(value);
}

void ScrollBarBasedAlphaChanger::UpdateAlpha(float f) {
    if (!imageToChange) return;
    const float alpha = max == 0.0f ? 0.0f : (f - min) / max - min;
    Engine::Color colour = imageToChange->color;
    colour.a = std::clamp(alpha, 0.0f, 1.0f);
    imageToChange->SetColor(colour);
}
