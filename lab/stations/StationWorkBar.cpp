/*
 * Draws the gliding number as the fill's width, on enabling and after each frame's step.
 */
#include "lab/stations/StationWorkBar.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace Vornel::Lab::Station {

void StationWorkBar::OnEnabled() { Show(); }

void StationWorkBar::OnFrame() {
    GlideStep();
    Show();
}

void StationWorkBar::Show() {
    if (!fill) return;
    glm::vec3 scale = fill->GetTransform().LocalScale();
    // Only the drawing is limited: at 1.2 the fill stops at 1 and currentNumber keeps its value.
    scale.x = std::clamp(currentNumber, 0.0f, 1.0f);
    fill->GetTransform().SetLocalScale(scale);
}

}  // namespace Vornel::Lab::Station
