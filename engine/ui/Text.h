#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

// A UI label. Sizes are canvas units; the label is set at the pixel size the canvas scale gives,
// so it stays sharp at any window size. Layout and picture are cached and redone only when the
// text, a setting or the rectangle's pixel size changes.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    std::string font = "DejaVuSans";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 36;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Breaks lines to the rectangle's width; otherwise lines run on past it.
    bool wrap = true;
    // Picks the largest size between minSize and maxSize at which the text fits the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // <color=...>...</color> tags colour parts of the text.
    bool richText = true;
    float lineSpacing = 1.0f;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Canvas units the text wants: its widest line unwrapped, and its height wrapped to the
    // rectangle's current width (when wrapping).
    float PreferredWidth() override;
    float PreferredHeight() override;
    bool MeasuredInputsChanged() override;
    // The size in use after best fit, in canvas units.
    int ResolvedFontSize();
    // Where a caret after the last character stands, in the rectangle's local units: no width,
    // one line tall.
    Rect EndOfTextRect();

    void Draw(Renderer& renderer, const Canvas::WalkState& state) override;

protected:
    // A label that moves its characters (bent or warped text) answers true: it is then drawn as one
    // quad per visible character, whose vertices ModifyGlyphVertices may move first.
    virtual bool DrawsGlyphs() const { return false; }
    // Four vertices per character (bottom-left, top-left, top-right, bottom-right), in the label's
    // local units with the pivot at the origin, y up.
    virtual void ModifyGlyphVertices(std::span<RenderVertex> vertices) { (void)vertices; }
    // The same with each character's baseline (a local y) beside its four vertices, for labels
    // that move characters about their own line; by default the form above.
    virtual void ModifyGlyphVerticesOnLines(std::span<RenderVertex> vertices, std::span<const float> baselines) {
        (void)baselines;
        ModifyGlyphVertices(vertices);
    }

private:
    void DrawGlyphs(Renderer& renderer, const Rect& local, glm::vec2 pixelScale, const Color& c);

    TextSettings SettingsAt(float unitsToPixels) const;

    // The text and settings a layout last measured.
    std::string measuredText_;
    TextSettings measuredSettings_{};

    TextBlock drawn_;
    // Layout in canvas units, for the preferred sizes.
    TextBlock measured_;
    TextBlock unwrapped_;
    TextBlock ending_;
    std::vector<RenderVertex> glyphVertices_;
    std::vector<float> glyphBaselines_;
    std::vector<int> glyphIndices_;
};

}  // namespace Engine
