#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

// A sprite (or a plain colour without one) filling a rect transform.
//   Simple: stretched over the rectangle (or fitted inside it with preserveAspect).
//   Sliced: nine-sliced by the sprite's borders, the corners kept at their size.
//   Filled: only fillAmount of it shown, growing from fillOrigin horizontally, vertically or
//           round the centre (Radial360: origins Bottom 0, Right 1, Top 2, Left 3).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    // Sliced: whether the middle piece is drawn.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2, Left 3.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value) { sprite = value; }
    float FillAmount() const { return fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float value);

    // Canvas units the sprite has at its natural size (pixels at 100 pixels per unit).
    glm::vec2 NaturalSize() const;
    // Makes the rectangle the sprite's natural size.
    void SetNativeSize();

    void Draw(Renderer& renderer, const Canvas::WalkState& state) override;
    // A flat colour or an opaque picture, simple, unclipped, straight and over the whole screen.
    bool CoversScreen(const Canvas::WalkState& state, glm::vec2 screenSize) override;

    // Layout: the sprite's natural size.
    float PreferredWidth() override { return NaturalSize().x; }
    float PreferredHeight() override { return NaturalSize().y; }
    bool MeasuredInputsChanged() override { return RememberIfChanged<const Sprite*>(measuredSprite_, sprite.Get()); }

private:
    // The drawn part of the rectangle in local units (preserveAspect applied).
    Rect DrawRect() const;
    void DrawSimple(Renderer& renderer, const Rect& local, const Color& c);
    void DrawSliced(Renderer& renderer, const Rect& local, const Color& c);
    void DrawFilled(Renderer& renderer, const Rect& local, const Color& c);
    const Texture* TextureFor(const std::array<glm::vec2, 4>& screenCorners) const;

    const Texture* CachedTexture(float pixelWidth, float pixelHeight) const;

    const Sprite* measuredSprite_ = nullptr;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    // The sprite's picture at the size it is shown.
    mutable SpriteTexture texture_;
};

}  // namespace Engine
