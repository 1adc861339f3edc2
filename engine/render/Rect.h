#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned rectangle in pixels or normalised units: (x, y) is its bottom-left corner, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
