/*
 * Fits a rectangle inside an image's box at the sprite's aspect. While enabled, a subscription
 * calls UpdateRect before canvases render; it works out the size, and ResizeRect writes it only if
 * it changed.
 */
#include "gameui/widgets/AspectLockRectTransform.h"

#include "engine/ui/Canvas.h"

namespace Vornel::UI {

void AspectLockRectTransform::OnEnabled() {
    rectTransform = GetComponent<Engine::RectTransform>();
    beforeDraw_ = Engine::Canvas::WillRenderCanvases().Add([this] { UpdateRect(); });
}

void AspectLockRectTransform::OnDisabled() { beforeDraw_.Reset(); }

void AspectLockRectTransform::UpdateRect() {
    if (!aspectLockedImage || !rectTransform) return;
    const Engine::Sprite* sprite = aspectLockedImage->GetSprite();
    if (sprite == nullptr) return;
    const Engine::Rect spriteRect = sprite->GetRect();
    if (spriteRect.width <= 0.0f || spriteRect.height <= 0.0f) return;
    const float a = spriteRect.width / spriteRect.height;
    const Engine::Rect box = aspectLockedImage->GetRectTransform().GetRect();
    const float w = box.width;
    const float h = box.height;
    // Full height is tried first, full width otherwise: a 200 by 100 sprite (a = 2) gives 200 by
    // 100 in a 300 by 100 box, and 150 by 75 in a 150 by 100 box.
    if (a * h <= w)
        ResizeRect(a * h, h);
    else
        ResizeRect(w, w / a);
}

void AspectLockRectTransform::ResizeRect(float width, float height) {
    const glm::vec2 size{width, height};
    if (size == lastSize_ || !rectTransform) return;
    lastSize_ = size;
    rectTransform->SetSizeDelta(size);
}

}  // namespace Vornel::UI
