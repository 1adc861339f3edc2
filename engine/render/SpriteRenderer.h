#pragma once

#include "engine/core/Animatable.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite at its node, sized by the sprite's pixels per unit and the node's scale, rotated
// with the node (about the camera's view axis).
class SpriteRenderer : public RendererComponent, public ColorTarget {
public:
    SpriteRenderer() = default;
    ~SpriteRenderer() override = default;

    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* s) { sprite = s; }

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    void Draw(const CameraDraw& draw) override;
    // The four world corners of the drawn sprite (bottom-left, top-left, top-right, bottom-right).
    std::array<glm::vec3, 4> WorldCorners() const;

private:
    SpriteTexture texture_;
};

}  // namespace Engine
