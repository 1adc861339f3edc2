/*
 * Decides whether a screen point hits an image by the alpha of the sprite pixel under it.
 * IsRaycastLocationValid turns the point into the rectangle's own coordinates, TexturePixel maps
 * that to a texture pixel, and the alpha there answers. Cases that cannot be mapped go through
 * WholeRectangle, which accepts the point.
 */
#include "gameui/widgets/RaycastMask.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::UI {

void RaycastMask::OnStarted() { image = GetComponent<Engine::Image>(); }

// Returns true so that callers can return its result directly. All reasons share warned_, so a
// component logs only the first one it meets.
bool RaycastMask::WholeRectangle(const char* why) {
    if (!warned_) Qev::ConsoleLog::PrintWarning("RaycastMask on " + GetNode().GetName() + ": " + why + "; the whole rectangle counts");
    warned_ = true;
    return true;
}

bool RaycastMask::TexturePixel(glm::vec2 p, int& x, int& y) const {
    const Engine::Sprite* s = sprite.Get();
    if (s == nullptr || !image) return false;
    const Engine::Rect t = s->GetRect();
    const Engine::Rect m = image->GetRectTransform().GetRect();
    if (image->type == Engine::Image::Type::Sliced) {
        const glm::vec4 border = s->Border();  // left, bottom, right, top
        const float middleW = m.width - border.x - border.z;
        const float middleH = m.height - border.y - border.w;
        if (middleW <= 0.0f || middleH <= 0.0f) return false;
        // Borders keep their size and only the middle scales. Take a sprite 30 wide from 0 with
        // borders of 10, on an image 110 wide: p = 5 gives 5, p = 55 gives 10 + 45 / 90 * 10 = 15,
        // and p = 105 gives 30 - 5 = 25.
        auto axis = [](float p, float size, float t0, float tSize, float low, float high, float middle) {
            if (p < low) return std::floor(t0 + p);
            if (p > size - high) return std::floor(t0 + tSize - (size - p));
            return std::floor(t0 + low + (p - low) / middle * (tSize - low - high));
        };
        x = static_cast<int>(axis(p.x, m.width, t.x, t.width, border.x, border.z, middleW));
        y = static_cast<int>(axis(p.y, m.height, t.y, t.height, border.y, border.w, middleH));
        return true;
    }
    if (m.width <= 0.0f || m.height <= 0.0f) return false;
    x = static_cast<int>(std::floor(t.x + t.width * p.x / m.width));
    y = static_cast<int>(std::floor(t.y + t.height * p.y / m.height));
    return true;
}

bool RaycastMask::IsRaycastLocationValid(glm::vec2 screenPoint) {
    if (!image) image = GetComponent<Engine::Image>();
    if (!image) return WholeRectangle("no image");
    sprite = image->GetSprite();
    if (!sprite) return WholeRectangle("no sprite");
    Engine::RectTransform& rect = image->GetRectTransform();
    glm::vec2 local{};
    if (!rect.ScreenPointToLocalPoint(screenPoint, local)) return WholeRectangle("the point is not on the image's plane");
    const Engine::Rect m = rect.GetRect();
    const glm::vec2 pivot = rect.Pivot();
    // The local point is measured from the pivot; adding the pivot's offset moves the origin to
    // the bottom-left corner. At pivot 0.5 and width 200, -100 becomes 0.
    const glm::vec2 p = local + glm::vec2(pivot.x * m.width, pivot.y * m.height);
    int x = 0;
    int y = 0;
    if (!TexturePixel(p, x, y)) return WholeRectangle("its rectangle leaves no room between the sprite's borders");
    const Engine::Texture* texture = sprite->GetTexture();
    if (texture == nullptr || !texture->IsReadable()) {
        Engine::Console::Write(Engine::ConsoleEntry::Error, UNREADABLE, this);
        GetWorld().Destroy(this);
        return false;
    }
    return texture->GetPixel(x, y).a > 0.0f;
}

}  // namespace Vornel::UI
