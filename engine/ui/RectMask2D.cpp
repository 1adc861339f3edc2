/*
 * Grows a box from the first world corner over the others, so the bounds stay ordered even when
 * rotation or a negative scale swaps the corners.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Rect RectMask2D::ScreenClip() const {
    const auto corners = RectTransform::Of(GetNode()).GetWorldCorners();
    glm::vec2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c.x, c.y));
        hi = glm::max(hi, glm::vec2(c.x, c.y));
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace Engine
