/*
 * Stores a line's points and turns them into pixel-space triangles for one camera at a time. The
 * setters edit positions_, and Draw reads it afresh on each call, so changes show at the next
 * draw. WorldPoint brings points into world space for both SortPoint and Draw. Draw then projects
 * them, measures the running length and submits one batch with a quad per segment.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count)), glm::vec3(0.0f)); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        Report::Send(Severity::Error, "Line '" + GetName() + "': no point " + std::to_string(index) + " of " +
                                          std::to_string(PositionCount()));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

// Does no range check: SortPoint and Draw call it with indices below PositionCount().
glm::vec3 LineRenderer::WorldPoint(int index) const {
    const glm::vec3 p = positions_[static_cast<std::size_t>(index)];
    return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

// Averages the world points; an empty line falls back to the node's position, which also avoids
// dividing by zero.
glm::vec3 LineRenderer::SortPoint() const {
    if (positions_.empty()) return GetTransform().Position();
    glm::vec3 sum(0.0f);
    for (int i = 0; i < PositionCount(); ++i) sum += WorldPoint(i);
    return sum / static_cast<float>(PositionCount());
}

void LineRenderer::Draw(const CameraDraw& draw) {
    const int n = PositionCount();
    if (n < 2) return;
    auto& points = points_;
    points.clear();
    for (int i = 0; i < n; ++i) points.push_back(glm::vec2(draw.ToPixels(WorldPoint(i))));
    // Closing the loop repeats the first point, so the lengths below include the closing segment.
    if (loop) points.push_back(points.front());
    auto& along = along_;
    // Running length in pixels at each point: (0,0), (30,0), (30,10) gives 0, 30, 40, so t below
    // is 0, 0.75 and 1.
    along.assign(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    const Material* m = DrawMaterial();
    const Color tint = m ? m->GetMainColor() : Color::White();
    const Texture* texture = m ? m->MainTexture() : nullptr;
    const float ppu = draw.PixelsPerUnit();
    auto& vertices = vertices_;
    auto& indices = indices_;
    vertices.clear();
    indices.clear();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 a = points[i], b = points[i + 1];
        const glm::vec2 d = b - a;
        const float length = glm::length(d);
        // Coincident points have no direction, and dividing by their length would break the
        // normal.
        if (length <= 0.0f) continue;
        const glm::vec2 normal = glm::vec2(-d.y, d.x) / length;
        const float ta = along[i] / total, tb = along[i + 1] / total;
        auto at = [&](float t, glm::vec2 p, float side) {
            const float width = std::max((startWidth + (endWidth - startWidth) * t) * ppu, 1.0f);
            Color c = Lerp(startColor, endColor, t);
            c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
            return RenderVertex{p + normal * (width * 0.5f * side), c, {t, side > 0 ? 1.0f : 0.0f}};
        };
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(at(ta, a, -1.0f));
        vertices.push_back(at(ta, a, 1.0f));
        vertices.push_back(at(tb, b, 1.0f));
        vertices.push_back(at(tb, b, -1.0f));
        // Corners 0 and 1 lie at a, 2 and 3 at b; the two triangles share the diagonal 0-2.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (!vertices.empty()) draw.renderer.DrawTriangles(texture, vertices, indices, m ? m->blend : BlendMode::Alpha);
}

}  // namespace Engine
