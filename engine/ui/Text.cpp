/*
 * Turns the label's public fields into TextSettings and hands them to separate TextBlocks: one for
 * drawing, one for height and best fit, one for unwrapped width and one for the caret. Measuring
 * works in canvas units, while Draw scales sizes and the box to pixels. Each method sets its block
 * before reading it, so results follow the current fields without a separate update call. Draw
 * then either places the whole picture on the rectangle's corners or, when DrawsGlyphs answers
 * true, builds one quad per glyph and lets a subclass move the vertices first.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

TextSettings Text::SettingsAt(float unitsToPixels) const {
    // Rounds to the nearest whole size but never below 1: 36 at scale 1.5 gives 54, while 36 at
    // 0.01 rounds to 0 and is raised to 1.
    auto scaled = [&](int size) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * unitsToPixels))); };
    TextSettings s;
    s.font = font;
    s.style = fontStyle;
    s.fontSize = scaled(fontSize);
    s.autoSize = bestFit;
    s.minSize = scaled(minSize);
    // Keeps the best-fit range in order when maxSize is below minSize: a minimum of 40 and a
    // maximum of 10 at scale 1 become 40 and 40.
    s.maxSize = std::max(s.minSize, scaled(maxSize));
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    return s;
}

bool Text::MeasuredInputsChanged() {
    // Compared field by field first: a settings value would copy the font's name every frame.
    const TextSettings& m = measuredSettings_;
    const bool same = text == measuredText_ && font == m.font && fontStyle == m.style && fontSize == m.fontSize &&
                      bestFit == m.autoSize && minSize == m.minSize && maxSize == m.maxSize && alignment == m.alignment &&
                      wrap == m.wrap && richText == m.richText && lineSpacing == m.lineSpacing;
    if (same) return false;
    measuredText_ = text;
    // Holds the raw fields rather than SettingsAt(1.0f), whose raised sizes could differ from the
    // fields and report a change on each call. The order must match the member order of
    // TextSettings. Recording here means a change is reported once.
    measuredSettings_ = {font, fontStyle, fontSize, bestFit, minSize, maxSize, alignment, wrap, richText, lineSpacing};
    return true;
}

float Text::PreferredWidth() {
    TextSettings s = SettingsAt(1.0f);
    // With wrapping and best fit off, the empty box passed below neither breaks lines nor shrinks
    // the text.
    s.wrap = false;
    s.autoSize = false;
    unwrapped_.Set(text, s, {0.0f, 0.0f});
    return unwrapped_.PreferredSize().x;
}

float Text::PreferredHeight() {
    TextSettings s = SettingsAt(1.0f);
    // Best fit is off so the height comes from fontSize, not from a size already shrunk to the
    // current rectangle. ResolvedFontSize sets the same block with best fit on, so neither may
    // read it without calling Set first.
    s.autoSize = false;
    measured_.Set(text, s, GetRectTransform().GetRect().Size());
    return measured_.PreferredSize().y;
}

int Text::ResolvedFontSize() {
    if (!bestFit) return fontSize;
    measured_.Set(text, SettingsAt(1.0f), GetRectTransform().GetRect().Size());
    return measured_.ResolvedFontSize();
}

Rect Text::EndOfTextRect() {
    const Rect local = GetRectTransform().GetRect();
    ending_.Set(text, SettingsAt(1.0f), local.Size());
    const TextLayoutResult& layout = ending_.Layout();
    float x = 0.0f;
    float top = layout.top;
    if (!layout.lines.empty()) {
        x = layout.lines.back().x + layout.lines.back().width;
        top = layout.lines.back().top;
    }
    // The layout counts down from the top while local y runs up, so the caret's bottom is YMax
    // less top and one line: 50 - 10 - 20 = 20, spanning 20 to 40. Without lines the caret stands
    // at the left edge.
    return {local.x + x, local.YMax() - top - layout.lineHeight, 0.0f, layout.lineHeight};
}

void Text::Draw(Renderer& renderer, const Canvas::WalkState& state) {
    if (text.empty()) return;
    const Color c = DrawColor(state);
    if (c.a <= 0.0f) return;
    const RectTransform& rt = GetRectTransform();
    const Rect local = rt.GetRect();
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    const glm::vec2 pixelScale = PixelScale();
    const glm::vec2 boxPixels = local.Size() * pixelScale;
    // The font size follows the vertical scale alone, while the box is scaled on both axes.
    drawn_.Set(text, SettingsAt(pixelScale.y), boxPixels);
    if (DrawsGlyphs()) {
        DrawGlyphs(renderer, local, pixelScale, c);
        return;
    }

    const auto world = rt.GetWorldCorners();
    const std::array<glm::vec2, 4> corners{glm::vec2(world[0]), glm::vec2(world[1]), glm::vec2(world[2]), glm::vec2(world[3])};
    const bool axisAligned = std::abs(corners[0].x - corners[1].x) < 0.01f && std::abs(corners[0].y - corners[3].y) < 0.01f &&
                             corners[2].x > corners[0].x && corners[2].y > corners[0].y;
    // The last two comparisons matter for a half turn or a mirrored label, whose edges also line
    // up with the axes but whose corners are swapped; those take the four-corner path to keep
    // their orientation.
    if (axisAligned)
        drawn_.Draw(renderer, Rect::MinMax(corners[0], corners[2]), c);
    else
        drawn_.Draw(renderer, corners, c);
}

void Text::DrawGlyphs(Renderer& renderer, const Rect& local, glm::vec2 pixelScale, const Color& c) {
    Texture* picture = drawn_.Picture(c);
    const std::vector<TextGlyph>& glyphs = drawn_.Glyphs(c);
    if (!picture || glyphs.empty() || pixelScale.x <= 0.0f || pixelScale.y <= 0.0f) return;
    // With colour tags the vertices carry white and only the alpha of c, so the label's colour
    // does not tint the tagged parts.
    const Color tint = drawn_.Layout().hasColorTags ? Color{1.0f, 1.0f, 1.0f, c.a} : c;
    glyphVertices_.resize(glyphs.size() * 4);
    glyphBaselines_.resize(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const TextGlyph& g = glyphs[i];
        // Glyph boxes are in pixels from the top left, y down; dividing by the scale and
        // subtracting from YMax gives local units. With YMax 50 and scale 2, a box top of 20 lands
        // at 40.
        const float x0 = local.x + g.box.x / pixelScale.x, x1 = local.x + g.box.XMax() / pixelScale.x;
        const float y1 = local.YMax() - g.box.y / pixelScale.y, y0 = local.YMax() - g.box.YMax() / pixelScale.y;
        RenderVertex* v = &glyphVertices_[i * 4];
        v[0] = {{x0, y0}, tint, {g.uv.XMin(), g.uv.YMin()}};
        v[1] = {{x0, y1}, tint, {g.uv.XMin(), g.uv.YMax()}};
        v[2] = {{x1, y1}, tint, {g.uv.XMax(), g.uv.YMax()}};
        v[3] = {{x1, y0}, tint, {g.uv.XMax(), g.uv.YMin()}};
        glyphBaselines_[i] = local.YMax() - g.baseline / pixelScale.y;
    }
    // Must run before the world transform, because overrides expect local units with the pivot at
    // the origin.
    ModifyGlyphVerticesOnLines(glyphVertices_, glyphBaselines_);
    const glm::mat4 toWorld = GetNode().GetTransform().LocalToWorld();
    for (RenderVertex& v : glyphVertices_) {
        const glm::vec4 p = toWorld * glm::vec4(v.position, 0.0f, 1.0f);
        v.position = {p.x, p.y};
    }
    // Indices depend only on the glyph count, so they are kept until it changes. The second quad
    // starts at vertex 4 and gives 4, 5, 6 and 4, 6, 7.
    if (glyphIndices_.size() != glyphs.size() * 6) {
        glyphIndices_.resize(glyphs.size() * 6);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const int b = static_cast<int>(i * 4);
            const int quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(quad, quad + 6, glyphIndices_.begin() + static_cast<std::ptrdiff_t>(i * 6));
        }
    }
    renderer.DrawTriangles(picture, glyphVertices_, glyphIndices_);
}

}  // namespace Engine
