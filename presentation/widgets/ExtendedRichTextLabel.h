#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace ExtendedRichText {

// A label whose characters ride a curve along the text's width: each rises or falls by the curve's
// value there and tilts with its slope. The curve's height grows with the number of characters, so
// a longer text bends more. Off, it draws as a plain label.
class ExtendedRichTextLabel : public Engine::Text {
public:
    ExtendedRichTextLabel() = default;
    ~ExtendedRichTextLabel() override = default;

    // The curve holds its end values outside 0..1.
    void InitializeCurveWrapModes();
    // Warps the four vertices of each character (bottom-left, top-left, top-right, bottom-right)
    // about the middle of its baseline.
    void WarpText(std::span<Engine::RenderVertex> vertices, std::span<const float> baselines);
    glm::mat4 CalculatedTransformationMatrix(glm::vec3 offsetToMidBaseline, float boundsMinX, float boundsMaxX,
                                             float finalCurveScale) const;
    static void AdjustPivotPoint(std::span<Engine::RenderVertex> vertices, std::size_t vertexStartIndex, glm::vec3 offset);
    static void ApplyTransformationMatrix(std::span<Engine::RenderVertex> vertices, const glm::mat4& matrix,
                                          std::size_t vertexStartIndex);

    void OnStarted() override;

    bool enableVertexWarping = true;
    Engine::AnimationCurve vertexCurve = Engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.5f, -1.0f}, {1.0f, 0.0f}});
    float scaleMultiplierPerCharacter = 1.0f;

protected:
    bool DrawsGlyphs() const override { return enableVertexWarping; }
    void ModifyGlyphVerticesOnLines(std::span<Engine::RenderVertex> vertices, std::span<const float> baselines) override {
        WarpText(vertices, baselines);
    }
};

}  // namespace ExtendedRichText
