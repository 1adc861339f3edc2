#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace Engine {

class Renderer;

// One visible character of a laid-out text, for labels that place their characters one by one.
struct TextGlyph {
    // Where it sits in the box: pixels right of the box's left and down from its top.
    Rect box{};
    // The part of the block's picture that shows it, normalised, (0, 0) at the bottom-left.
    Rect uv{};
    // Its line's baseline: pixels down from the box's top.
    float baseline = 0.0f;
};

// One on-screen text with its layout and picture cached: a UI label keeps one and sets it every
// frame; the layout is redone only when the text, its settings or its box size change, the picture
// only then (or when the colour changes on a text with colour tags).
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    // Cheap when nothing changed.
    void Set(const std::string& text, const TextSettings& settings, glm::vec2 boxSize);
    const std::string& Text() const { return text_; }
    const TextSettings& Settings() const { return settings_; }
    glm::vec2 BoxSize() const { return boxSize_; }

    const TextLayoutResult& Layout();
    // The size the text wants (unwrapped, or wrapped to the box width when wrapping); cached too.
    glm::vec2 PreferredSize();
    // The font size in use (the chosen one under auto-size).
    int ResolvedFontSize() { return Layout().fontSize; }

    // Draws the text in its box, given in target pixels (y up). `color` tints it; runs with their
    // own colour tag keep theirs but take its alpha.
    void Draw(Renderer& renderer, const Rect& box, const Color& color);
    // The same, in a box given by its corners (bottom-left, top-left, top-right, bottom-right),
    // for rotated or scaled UI.
    void Draw(Renderer& renderer, const std::array<glm::vec2, 4>& boxCorners, const Color& color);

    // The rendered lines (null for an empty text or when no font exists).
    Texture* Picture(const Color& color);
    // The visible characters of Picture(color), in text order; spaces have none. Worked out once
    // per picture.
    const std::vector<TextGlyph>& Glyphs(const Color& color);
    // How many times this block laid its text out (cache tests).
    std::uint64_t LayoutsDone() const { return layoutsDone_; }

private:
    void Render(const Color& color);
    void FindGlyphs();

    std::string text_;
    TextSettings settings_{};
    glm::vec2 boxSize_{0.0f};
    bool layoutDirty_ = true;
    bool preferredDirty_ = true;
    bool pictureDirty_ = true;
    TextLayoutResult layout_{};
    glm::vec2 preferred_{0.0f};
    std::unique_ptr<Texture> picture_;
    // The picture's previous pixels, drawn over for the next change.
    PixelImage spare_;
    // Where the picture's top-left sits in the box: pixels right of its left, down from its top.
    glm::vec2 pictureOrigin_{0.0f};
    Color pictureColor_{};
    std::vector<TextGlyph> glyphs_;
    bool glyphsDirty_ = true;
    std::uint64_t layoutsDone_ = 0;
};

}  // namespace Engine
