#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace Engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// How a text is set. Sizes are output pixels (the UI scales its reference sizes before asking).
struct TextSettings {
    // A font file name without extension, found at run time ("DejaVuSans", "DejaVuSerif"...).
    std::string font = "DejaVuSans";
    FontStyle style = FontStyle::Normal;
    int fontSize = 14;
    // Picks the largest size in [minSize, maxSize] at which the text fits its box (minSize when
    // none does); fontSize is then ignored.
    bool autoSize = false;
    int minSize = 10;
    int maxSize = 40;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Breaks lines at spaces (or inside a word longer than the box) to fit the box's width.
    bool wrap = true;
    // Reads <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> ... </color>, and <b>/<i> (ignored
    // for drawing); otherwise tags are shown as typed.
    bool richText = true;
    // Multiplies the font's line height.
    float lineSpacing = 1.0f;

    bool operator==(const TextSettings&) const = default;
};

// A stretch of one line drawn in one colour.
struct TextRun {
    std::string text;
    // Unset: the text's own colour.
    std::optional<Color> color;
    // Left edge and width in pixels, from the line's left edge.
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    // Offset of the line's left edge from the box's left (alignment applied).
    float x = 0.0f;
    // Top of the line, downwards from the box's top edge.
    float top = 0.0f;
};

// A text broken into lines and placed in a box.
struct TextLayoutResult {
    int fontSize = 0;
    float lineHeight = 0.0f;
    std::vector<TextLine> lines;
    // The size the lines take.
    glm::vec2 contentSize{0.0f};
    // Top of the first line, downwards from the box's top (vertical alignment applied).
    float top = 0.0f;
    // False when the text is taller (or, without wrapping, wider) than the box.
    bool fits = true;
    bool hasColorTags = false;
};

// Text measuring and line breaking with SDL2_ttf. Fonts are found at run time among the game's
// Data/Fonts and the system's font folders (Debian's fonts-dejavu-core); a missing one is reported
// once by name and replaced by the first font that exists.
class TextLayout {
public:
    // Breaks and places the text in a box of this size in pixels.
    static TextLayoutResult Layout(const std::string& text, const TextSettings& settings, glm::vec2 boxSize);
    // The same into a result kept by the caller, whose lines and runs are reused: a text laid out
    // again and again allocates nothing once its buffers have grown.
    static void LayoutInto(const std::string& text, const TextSettings& settings, glm::vec2 boxSize, TextLayoutResult& out);
    // The size the text wants: unwrapped when wrapWidth <= 0, else wrapped to it. Auto-size uses maxSize.
    static glm::vec2 PreferredSize(const std::string& text, const TextSettings& settings, float wrapWidth = 0.0f);
    // The text without its tags.
    static std::string PlainText(const std::string& text, bool richText = true);
    // UTF-8: how many characters a text holds, and how many bytes the one starting at `at` takes.
    static std::size_t CharacterCount(std::string_view text);
    static std::size_t CharacterBytes(std::string_view text, std::size_t at);

    // How many layouts have been made (cache tests).
    static std::uint64_t LayoutCount();
    // The file the font name resolves to; empty when no font at all exists.
    static std::string FontFile(const std::string& font, FontStyle style);
};

}  // namespace Engine
