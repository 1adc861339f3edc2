/*
 * Sizes a rectangle to the screen at creation and again when the screen's pixel size changes.
 * OnCreated and OnFrame store the new size in resolution before calling Layout, which reads it
 * from there.
 */
#include "presentation/widgets/ScaleToCanvas.h"

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Qev::UI {

void ScaleToCanvas::OnCreated() {
    rectTransform = &Engine::RectTransform::Of(GetNode());
    resolution = glm::vec2(Engine::Screen::Size());
    Layout();
}

void ScaleToCanvas::OnFrame() {
    const glm::vec2 now{Engine::Screen::Size()};
    if (now == resolution) return;
    resolution = now;
    Layout();
}

void ScaleToCanvas::Layout() {
    Engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // Rectangles are in canvas units: the screen's pixels over the canvas's scale cover it exactly.
    const Engine::Canvas* canvas = rect->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // A 1920 x 1080 screen at scale 1.5 gives 1280 x 720 units. A scale of 0 or less counts as 1,
    // which avoids a division by zero.
    const glm::vec2 size = resolution / (scale > 0.0f ? scale : 1.0f);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace Qev::UI
