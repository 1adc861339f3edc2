/*
 * Shared base behaviour for drawable UI elements: it picks the material, combines the colours,
 * tests hits against the rectangle and reports the pixel scale.
 */
#include "engine/ui/Graphic.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::OnCreated() { RectTransform::Of(GetNode()); }

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(GetNode()); }

Canvas* Graphic::GetCanvas() const { return GetNode().GetComponentInParent<Canvas>(); }

Material* Graphic::MaterialForEdit() {
    // The copy is made once, on the first call; from then on ActiveMaterial returns it, so
    // assigning another shared material no longer shows.
    if (!ownMaterial_) {
        if (Material* shared = material.Get())
            ownMaterial_ = shared->Clone();
        else
            ownMaterial_ = std::make_unique<Material>();
    }
    return ownMaterial_.get();
}

const Material* Graphic::ActiveMaterial() const {
    if (ownMaterial_) return ownMaterial_.get();
    return material.Get();
}

bool Graphic::IsHitAt(glm::vec2 screenPoint) const { return GetRectTransform().ContainsScreenPoint(screenPoint); }

Color Graphic::DrawColor(const Canvas::WalkState& state) const {
    // Channels multiply: alpha 0.8 with a tint alpha of 0.5 under groups at 0.5 draws at 0.2.
    return {color.r * transitionTint_.r, color.g * transitionTint_.g, color.b * transitionTint_.b,
            color.a * transitionTint_.a * state.alpha};
}

glm::vec2 Graphic::PixelScale() const {
    // The canvas's own scale is on its node, so the world scale already holds it.
    const glm::vec3 scale = GetNode().GetTransform().LossyScale();
    // A mirrored node has a negative scale; its size in pixels must stay positive.
    return {std::abs(scale.x), std::abs(scale.y)};
}

}  // namespace Engine
