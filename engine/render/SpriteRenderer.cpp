#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

std::array<glm::vec3, 4> SpriteRenderer::WorldCorners() const {
    std::array<glm::vec3, 4> out{};
    const Sprite* s = sprite.Get();
    if (!s) return out;
    const glm::vec2 size = s->WorldSize();
    const glm::vec2 pivot = s->Pivot();
    float x0 = -pivot.x * size.x, x1 = (1.0f - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1.0f - pivot.y) * size.y;
    // Mirrored about the pivot, as the picture's own axes are.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    const Transform& t = GetTransform();
    out[0] = t.TransformPoint({x0, y0, 0.0f});
    out[1] = t.TransformPoint({x0, y1, 0.0f});
    out[2] = t.TransformPoint({x1, y1, 0.0f});
    out[3] = t.TransformPoint({x1, y0, 0.0f});
    return out;
}

void SpriteRenderer::Draw(const CameraDraw& draw) {
    const Sprite* s = sprite.Get();
    if (!s) return;
    const auto world = WorldCorners();
    QuadDraw quad;
    for (int i = 0; i < 4; ++i) quad.corners[i] = glm::vec2(draw.ToPixels(world[i]));
    // Wholly outside what this camera shows: nothing to draw, and no picture to rasterise for a
    // size only this camera would see it at (a close-up camera would otherwise ask every sprite of
    // the world for a big copy, which the other cameras then ask back at their own size).
    const Rect view = draw.camera.PixelRect();
    glm::vec2 low = quad.corners[0], high = quad.corners[0];
    for (const glm::vec2& c : quad.corners) low = glm::min(low, c), high = glm::max(high, c);
    if (high.x <= view.x || high.y <= view.y || low.x >= view.XMax() || low.y >= view.YMax()) return;
    const glm::vec2 across = quad.corners[3] - quad.corners[0], up = quad.corners[1] - quad.corners[0];
    quad.texture = texture_.For(*s, std::sqrt(across.x * across.x + across.y * across.y), std::sqrt(up.x * up.x + up.y * up.y));
    if (!quad.texture) return;
    quad.uv = s->UvRect();
    quad.color = color;
    if (const Material* m = DrawMaterial()) m->ApplyTo(quad);
    draw.renderer.DrawQuad(quad);
}

}  // namespace Engine
