/*
 * Moves each character's quad along vertexCurve. WarpText measures the whole text, then for each
 * quad shifts the middle of its baseline to the origin, applies the matrix from
 * CalculatedTransformationMatrix and shifts it back. The shifts make each character turn about its
 * own baseline instead of the label's origin. Only x and y of the vertices change.
 */
#include "presentation/widgets/ExtendedRichTextLabel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/TextLayout.h"

namespace ExtendedRichText {

void ExtendedRichTextLabel::OnStarted() {
    Engine::Text::OnStarted();
    InitializeCurveWrapModes();
}

void ExtendedRichTextLabel::InitializeCurveWrapModes() {
    vertexCurve.preWrapMode = Engine::AnimationCurve::WrapMode::Clamp;
    vertexCurve.postWrapMode = Engine::AnimationCurve::WrapMode::Clamp;
}

void ExtendedRichTextLabel::AdjustPivotPoint(std::span<Engine::RenderVertex> vertices, std::size_t vertexStartIndex, glm::vec3 offset) {
    // Covers one quad, and stops early if the span ends inside it.
    for (std::size_t i = vertexStartIndex; i < vertexStartIndex + 4 && i < vertices.size(); ++i)
        vertices[i].position += glm::vec2(offset);
}

void ExtendedRichTextLabel::ApplyTransformationMatrix(std::span<Engine::RenderVertex> vertices, const glm::mat4& matrix,
                                                      std::size_t vertexStartIndex) {
    for (std::size_t i = vertexStartIndex; i < vertexStartIndex + 4 && i < vertices.size(); ++i) {
        const glm::vec4 p = matrix * glm::vec4(vertices[i].position, 0.0f, 1.0f);
        vertices[i].position = {p.x, p.y};
    }
}

glm::mat4 ExtendedRichTextLabel::CalculatedTransformationMatrix(glm::vec3 offsetToMidBaseline, float boundsMinX, float boundsMaxX,
                                                               float finalCurveScale) const {
    const float width = boundsMaxX - boundsMinX;
    // A text of no width (one narrow mark) sits upright at the middle of the curve: with no width
    // the curve's slope has no direction to follow.
    const float x0 = width != 0.0f ? (offsetToMidBaseline.x - boundsMinX) / width : 0.5f;
    // A second sample a tiny step to the right gives the slope. Past 1 it reads the curve's end
    // value, because the wrap modes are clamped.
    const float x1 = x0 + 0.0001f;
    // With the default curve and a scale of 10, a character in the middle (x0 0.5, value -1) drops
    // by 10.
    const float y0 = vertexCurve.Evaluate(x0) * finalCurveScale;
    const float y1 = vertexCurve.Evaluate(x1) * finalCurveScale;
    const glm::vec3 tangent = glm::vec3(x1 * width + boundsMinX, y1, 0.0f) - glm::vec3(offsetToMidBaseline.x, y0, 0.0f);
    float angle = 0.0f;
    if (width != 0.0f && glm::length(tangent) > 0.0f) {
        // Rounding can push the dot product just past 1, where acos would return NaN.
        const float cosine = std::clamp(glm::dot(glm::vec3(1.0f, 0.0f, 0.0f), glm::normalize(tangent)), -1.0f, 1.0f);
        angle = std::acos(cosine) * 57.29578f;
        // acos gives 0 to 180 whichever way the slope goes; the sign of the cross product tells
        // them apart. A fall of 45 degrees becomes 315, and a flat slope 360, which is no turn at
        // all.
        if (glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), tangent).z <= 0.0f) angle = 360.0f - angle;
    }
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, y0, 0.0f));
    // The rotation applies to a vertex before the lift by y0, so the lift stays straight up or
    // down whatever the tilt.
    m = glm::rotate(m, glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::scale(m, glm::vec3(1.0f));
}

void ExtendedRichTextLabel::WarpText(std::span<Engine::RenderVertex> vertices, std::span<const float> baselines) {
    const std::size_t characters = Engine::TextLayout::CharacterCount(Engine::TextLayout::PlainText(text, richText));
    // Takes the smaller count, so neither a partial quad nor a missing baseline is read.
    const std::size_t glyphs = std::min(vertices.size() / 4, baselines.size());
    if (glyphs == 0 || characters == 0) return;
    // The bounds are taken before any quad moves, so all characters share one measure of the
    // text's width.
    float minX = vertices[0].position.x, maxX = minX;
    for (const Engine::RenderVertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    // Counts characters of the plain text: 10 of them with a multiplier of 1 scale the curve by
    // 10.
    const float scale = static_cast<float>(characters) * scaleMultiplierPerCharacter;
    for (std::size_t g = 0; g < glyphs; ++g) {
        const std::size_t first = g * 4;
        // Opposite corners, bottom-left and top-right, give the middle in x; the height comes from
        // the line's baseline, so tall and low characters ride alike.
        const glm::vec3 mid{(vertices[first].position.x + vertices[first + 2].position.x) * 0.5f, baselines[g], 0.0f};
        AdjustPivotPoint(vertices, first, -mid);
        ApplyTransformationMatrix(vertices, CalculatedTransformationMatrix(mid, minX, maxX, scale), first);
        AdjustPivotPoint(vertices, first, mid);
    }
}

}  // namespace ExtendedRichText
