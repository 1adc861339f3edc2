#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace Qev {

// A label bent along a circle: the characters follow the top of a circle of radius
// radius x scaleFactor (or its bottom, inverted), the character at the label's origin keeping its
// place, and the label's width spans wrapAngle degrees of it. Off, it draws as a plain label.
class CurvedRichTextLabel : public Engine::Text {
public:
    static constexpr float kTwoPi = 6.2831855f;
    // What a radius or scale at or below 0 becomes.
    static constexpr float kSmallest = 0.001f;

    CurvedRichTextLabel() = default;
    ~CurvedRichTextLabel() override = default;

    // radius x 2 pi x scaleFactor, worked out again only when either changes.
    float circumference();

    bool enableCurvedText = false;
    float radius = 0.5f;
    float wrapAngle = 360.0f;
    float scaleFactor = 100.0f;
    bool invert = false;
    float storedRadius = -1.0f;
    float storedScaleFactor = -1.0f;
    float storedCircumference = -1.0f;

    // Where a point of the straight label lands on the circle, in the label's local units.
    glm::vec2 Bend(glm::vec2 point);

protected:
    void OnFrame() override;
    bool DrawsGlyphs() const override { return enableCurvedText; }
    void ModifyGlyphVertices(std::span<Engine::RenderVertex> vertices) override;
};

}  // namespace Qev
