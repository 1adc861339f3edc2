#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Animatable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class Renderer;
class RectTransform;

// Something a canvas draws and rays can hit: images, raw images and texts.
class Graphic : public Component, public ColorTarget {
public:
    Color color = Color::White();
    // Counts for pointer hits (a transparent graphic still catches them).
    bool raycastTarget = true;
    // Shared; MaterialForEdit gives this graphic a copy of its own.
    Ref<Material> material;

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;

    // A material of this graphic's own (a copy of the shared one, or a new one) to change freely.
    Material* MaterialForEdit();
    // The material drawing uses, or null.
    const Material* ActiveMaterial() const;

    // The colour a selectable's transition multiplies in (the graphic's own colour stays as set).
    void SetTransitionTint(const Color& tint) { transitionTint_ = tint; }
    Color TransitionTint() const { return transitionTint_; }

    // Draws into the renderer; the canvas calls it in draw order with the state of the groups above.
    virtual void Draw(Renderer& renderer, const Canvas::WalkState& state) = 0;
    // Whether a screen point that lies in the rectangle counts as a hit; images refine it.
    virtual bool IsHitAt(glm::vec2 screenPoint) const;
    // True only when drawing it with this state leaves every pixel of a screen of this size opaque
    // and its own: then nothing drawn before it can show. When unsure, false.
    virtual bool CoversScreen(const Canvas::WalkState& state, glm::vec2 screenSize) { (void)state, (void)screenSize; return false; }

    void OnCreated() override;

protected:
    // The colour to draw with: own colour x transition tint x group alpha.
    Color DrawColor(const Canvas::WalkState& state) const;
    // Output pixels per canvas unit along the graphic's own axes (canvas scale x node scales).
    glm::vec2 PixelScale() const;

private:
    Color transitionTint_ = Color::White();
    std::unique_ptr<Material> ownMaterial_;
};

}  // namespace Engine
