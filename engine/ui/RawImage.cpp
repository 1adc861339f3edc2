/*
 * Draws the texture as a single quad on the rectangle's world corners, dropping their z. A fully
 * transparent colour draws nothing, and an active material is applied after the quad's own fields
 * are set.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::Draw(Renderer& renderer, const Canvas::WalkState& state) {
    const Color c = DrawColor(state);
    if (c.a <= 0.0f) return;
    const auto world = GetRectTransform().GetWorldCorners();
    QuadDraw quad;
    for (int i = 0; i < 4; ++i) quad.corners[i] = glm::vec2(world[i]);
    quad.texture = texture.Get();
    quad.uv = uvRect;
    quad.color = c;
    if (const Material* m = ActiveMaterial()) m->ApplyTo(quad);
    renderer.DrawQuad(quad);
}

}  // namespace Engine
