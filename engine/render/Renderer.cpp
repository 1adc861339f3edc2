/*
 * Turns rectangles, polygons and lines into the backend's DrawQuad and DrawTriangles calls, and
 * keeps the stack of clip rectangles. A line becomes a four-point polygon, and polygons end in
 * DrawTriangles. Each change to the stack goes straight to the backend through ApplyClip, which
 * gets the top entry, or null once the stack is empty.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace Engine {

void Renderer::DrawTexture(const Texture& texture, const Rect& dest, const Color& color) {
    QuadDraw quad;
    quad.texture = &texture;
    quad.corners = QuadDraw::CornersOf(dest);
    quad.color = color;
    DrawQuad(quad);
}

void Renderer::FillRect(const Rect& rect, const Color& color, BlendMode blend) {
    QuadDraw quad;
    quad.corners = QuadDraw::CornersOf(rect);
    quad.color = color;
    quad.blend = blend;
    DrawQuad(quad);
}

void Renderer::FillPolygon(std::span<const glm::vec2> points, const Color& color) {
    if (points.size() < 3) return;
    std::vector<RenderVertex> vertices;
    vertices.reserve(points.size());
    for (auto& p : points) vertices.push_back({p, color, {0.0f, 0.0f}});
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    // A fan around the first point: four points give (0, 1, 2) and (0, 2, 3).
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    DrawTriangles(nullptr, vertices, indices);
}

void Renderer::DrawLine(glm::vec2 from, glm::vec2 to, float width, const Color& color) {
    const glm::vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A line of no length has no direction, and the division below would be by zero.
    if (length <= 0.0f) return;
    const glm::vec2 n = glm::vec2(-d.y, d.x) / length * (std::max(width, 1.0f) * 0.5f);
    const glm::vec2 quad[4] = {from - n, from + n, to + n, to - n};
    FillPolygon(quad, color);
}

void Renderer::PushClipRect(const Rect& rect) {
    // Stored already intersected with the entry below, so a pop only has to apply the new top.
    Rect clip = clips_.empty() ? rect : clips_.back().Intersect(rect);
    clips_.push_back(clip);
    ApplyClip(&clips_.back());
}

void Renderer::PopClipRect() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

Rect Renderer::CurrentClipRect() const {
    if (!clips_.empty()) return clips_.back();
    const glm::ivec2 size = OutputSize();
    return {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Renderer::ResetClipStack() {
    clips_.clear();
    ApplyClip(nullptr);
}

}  // namespace Engine
