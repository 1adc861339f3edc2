/*
 * Turns a string into a textured quad in lazy stages that share a set of dirty flags. Setting the
 * text only stores the inputs and raises flags; the work waits until a result is asked for.
 * Drawing and glyph look-up both go through the picture step, which brings the layout up to date
 * first and then rasterises the runs with SDL_ttf if the pixels are stale. Layout positions run
 * down from the box's top while drawing has y up, so both ways of drawing flip them.
 */
#include "engine/render/TextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextFonts.h"

namespace Engine {

namespace {
// The clamp comes first because a cast alone would wrap: 1.2 would give 306 and end up as 50.
// Rounding makes 0.5 into 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// Alpha is left out because it is applied when the quad is drawn, so fading a text with colour
// tags keeps its picture.
bool SameRgb(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Copies (does not blend: blending onto the clear picture would darken the glyphs' edges) a line's
// rendered glyphs into the picture with their top-left at (x, y), cut to the picture.
void CopyInto(PixelImage& picture, SDL_Surface* glyphs, int x, int y) {
    // Either the caller's surface or a converted copy; only the copy is freed at the end, the
    // caller frees its own.
    SDL_Surface* argb = glyphs;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return;
    }
    // With x = -3 the copy starts at picture column 0 and reads from glyph column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(picture.Width(), x + argb->w), y1 = std::min(picture.Height(), y + argb->h);
    if (x0 < x1 && y0 < y1) {
        SDL_LockSurface(argb);
        std::uint8_t* bytes = picture.Bytes().data();
        const std::size_t stride = static_cast<std::size_t>(picture.Width()) * 4;
        for (int row = y0; row < y1; ++row) {
            // Pitch is in bytes and can be larger than four times the width, so the row step is
            // taken before the cast to pixels.
            const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + (row - y) * argb->pitch) + (x0 - x);
            std::uint8_t* dst = bytes + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x0) * 4;
            for (int col = x0; col < x1; ++col, ++src, dst += 4) {
                const Uint32 p = *src;
                // ARGB8888 is defined on the 32-bit value, so shifts give R, G, B, A in memory on
                // any byte order.
                dst[0] = static_cast<std::uint8_t>(p >> 16);
                dst[1] = static_cast<std::uint8_t>(p >> 8);
                dst[2] = static_cast<std::uint8_t>(p);
                dst[3] = static_cast<std::uint8_t>(p >> 24);
            }
        }
        SDL_UnlockSurface(argb);
    }
    if (argb != glyphs) SDL_FreeSurface(argb);
}
}  // namespace

void TextBlock::Set(const std::string& text, const TextSettings& settings, glm::vec2 boxSize) {
    const bool textChanged = text != text_ || !(settings == settings_);
    const bool boxChanged = boxSize != boxSize_;
    if (!textChanged && !boxChanged) return;
    if (textChanged) {
        text_ = text;
        settings_ = settings;
        preferredDirty_ = true;
    }
    // Only the wrap width changes what the text wants.
    if (boxChanged && settings_.wrap && boxSize.x != boxSize_.x) preferredDirty_ = true;
    // Stored only after the wrap width has been compared with the old one above.
    boxSize_ = boxSize;
    layoutDirty_ = true;
    pictureDirty_ = true;
}

const TextLayoutResult& TextBlock::Layout() {
    if (layoutDirty_) {
        TextLayout::LayoutInto(text_, settings_, boxSize_, layout_);
        ++layoutsDone_;
        layoutDirty_ = false;
        pictureDirty_ = true;
    }
    return layout_;
}

glm::vec2 TextBlock::PreferredSize() {
    if (preferredDirty_) {
        // Without wrapping the width passed is 0, which is why a box change then leaves this
        // result valid. The measurement counts as a layout too.
        preferred_ = TextLayout::PreferredSize(text_, settings_, settings_.wrap ? boxSize_.x : 0.0f);
        ++layoutsDone_;
        preferredDirty_ = false;
    }
    return preferred_;
}

Texture* TextBlock::Picture(const Color& color) {
    // Must come first: it may raise pictureDirty_, and hasColorTags is read from its result.
    const TextLayoutResult& layout = Layout();
    if (pictureDirty_ || (layout.hasColorTags && !SameRgb(color, pictureColor_))) Render(color);
    return picture_ && picture_->Width() > 0 ? picture_.get() : nullptr;
}

void TextBlock::Render(const Color& color) {
    // Lowered before the early return below, so a missing font or empty text is not tried again on
    // every call.
    pictureDirty_ = false;
    glyphsDirty_ = true;
    pictureColor_ = color;
    const TextLayoutResult& layout = layout_;
    float minX = 0.0f, maxX = 0.0f;
    bool any = false;
    for (auto& line : layout.lines) {
        if (line.width <= 0.0f) continue;
        // The first line with width seeds the extent instead of 0, so lines spanning 10 to 60 and
        // 20 to 90 give minX 10 and a picture 82 wide, two spare pixels included.
        minX = any ? std::min(minX, line.x) : line.x;
        maxX = any ? std::max(maxX, line.x + line.width) : line.x + line.width;
        any = true;
    }
    TTF_Font* font = TextFonts::Get(settings_.font, settings_.style, layout.fontSize);
    const int width = any ? static_cast<int>(std::ceil(maxX - minX)) + 2 : 0;
    const int height = static_cast<int>(std::ceil(layout.contentSize.y));
    if (!font || width <= 0 || height <= 0) {
        // Emptied, not destroyed; the zero width is what makes Picture return null.
        if (picture_) picture_->SetPixels(PixelImage());
        return;
    }
    pictureOrigin_ = {minX, layout.top};
    spare_.Reset(width, height);
    // Without colour tags the lines are white and take their colour when drawn, so a colour fade
    // never renders the text again.
    const SDL_Color plain = layout.hasColorTags ? SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255}
                                                : SDL_Color{255, 255, 255, 255};
    for (auto& line : layout.lines) {
        for (auto& run : line.runs) {
            if (run.text.empty() || run.width <= 0.0f) continue;
            SDL_Color c = plain;
            if (run.color) c = {ToByte(run.color->r), ToByte(run.color->g), ToByte(run.color->b), ToByte(run.color->a)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
            if (!glyphs) continue;
            CopyInto(spare_, glyphs, static_cast<int>(std::lround(line.x - minX + run.x)), static_cast<int>(std::lround(line.top - layout.top)));
            SDL_FreeSurface(glyphs);
        }
    }
    if (!picture_) picture_ = std::make_unique<Texture>(PixelImage(), "Text");
    picture_->SwapPixels(spare_);
}

const std::vector<TextGlyph>& TextBlock::Glyphs(const Color& color) {
    // Picture is called first because it may render again and so raise glyphsDirty_.
    if (Picture(color) && glyphsDirty_) FindGlyphs();
    // With no picture the search is skipped, so boxes from the previous text would otherwise
    // remain.
    if (!picture_ || picture_->Width() <= 0) glyphs_.clear();
    return glyphs_;
}

void TextBlock::FindGlyphs() {
    glyphsDirty_ = false;
    glyphs_.clear();
    TTF_Font* font = TextFonts::Get(settings_.font, settings_.style, layout_.fontSize);
    if (!font || !picture_) return;
    const float pw = static_cast<float>(picture_->Width()), ph = static_cast<float>(picture_->Height());
    const float glyphHeight = static_cast<float>(TTF_FontHeight(font));
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    // Kept between calls: a label that moves its characters may change its text every frame.
    thread_local std::string prefix;
    for (const auto& line : layout_.lines) {
        const float top = line.top - layout_.top;
        for (const auto& run : line.runs) {
            // Each character spans from the width of the run before it to the width with it, so
            // kerning lands where the blit put it.
            const float runLeft = line.x - pictureOrigin_.x + run.x;
            float left = 0.0f;
            for (std::size_t i = 0; i < run.text.size();) {
                const std::size_t next = i + TextLayout::CharacterBytes(run.text, i);
                // The whole prefix is measured again for each character: widths of 10 then 18
                // place the second one from 10 to 18.
                prefix.assign(run.text, 0, next);
                int w = 0, h = 0;
                TTF_SizeUTF8(font, prefix.c_str(), &w, &h);
                const float right = static_cast<float>(w);
                const char c = run.text[i];
                // Blanks and characters that add no width get no box, but left still moves on
                // below, so the next character starts after them.
                if (c != ' ' && c != '\t' && right > left) {
                    const float x0 = std::clamp(runLeft + left, 0.0f, pw), x1 = std::clamp(runLeft + right, 0.0f, pw);
                    const float y0 = std::clamp(top, 0.0f, ph), y1 = std::clamp(top + glyphHeight, 0.0f, ph);
                    TextGlyph g;
                    g.box = {pictureOrigin_.x + x0, pictureOrigin_.y + y0, x1 - x0, y1 - y0};
                    // Rows count down and texture coordinates up: the top 20 rows of a 40-pixel
                    // picture span v from 0.5 to 1.
                    g.uv = Rect::MinMax({x0 / pw, 1.0f - y1 / ph}, {x1 / pw, 1.0f - y0 / ph});
                    g.baseline = pictureOrigin_.y + top + ascent;
                    glyphs_.push_back(g);
                }
                left = right;
                i = next;
            }
        }
    }
}

void TextBlock::Draw(Renderer& renderer, const Rect& box, const Color& color) {
    Texture* picture = Picture(color);
    if (!picture) return;
    // The box may differ from the one laid out for: 300 drawn over 200 stretches the picture by
    // 1.5 without a new layout.
    const float sx = boxSize_.x > 0.0f ? box.width / boxSize_.x : 1.0f;
    const float sy = boxSize_.y > 0.0f ? box.height / boxSize_.y : 1.0f;
    float x = box.x + pictureOrigin_.x * sx;
    float top = box.YMax() - pictureOrigin_.y * sy;
    const float w = static_cast<float>(picture->Width()) * sx, h = static_cast<float>(picture->Height()) * sy;
    if (sx == 1.0f && sy == 1.0f) {
        // Whole pixels keep the glyphs sharp.
        x = std::round(x);
        top = std::round(top);
    }
    QuadDraw quad;
    quad.texture = picture;
    quad.corners = QuadDraw::CornersOf({x, top - h, w, h});
    // Tagged pictures already contain their colours, so tinting them again would multiply the
    // colour in twice; only alpha is applied.
    quad.color = layout_.hasColorTags ? Color{1.0f, 1.0f, 1.0f, color.a} : color;
    renderer.DrawQuad(quad);
}

void TextBlock::Draw(Renderer& renderer, const std::array<glm::vec2, 4>& c, const Color& color) {
    Texture* picture = Picture(color);
    if (!picture) return;
    const float bw = boxSize_.x > 0.0f ? boxSize_.x : 1.0f, bh = boxSize_.y > 0.0f ? boxSize_.y : 1.0f;
    // Box-local pixels (from the bottom-left, y up) to target pixels through the corners.
    auto map = [&](float x, float y) {
        const float t = x / bw, s = y / bh;
        // Bilinear blend of the corners: the box's centre gives their average, and text
        // overflowing the box continues past its edges.
        return c[0] * ((1 - t) * (1 - s)) + c[3] * (t * (1 - s)) + c[1] * ((1 - t) * s) + c[2] * (t * s);
    };
    const float x0 = pictureOrigin_.x, x1 = x0 + static_cast<float>(picture->Width());
    // With a box 60 high, an origin 10 down and a picture 20 high, the quad runs from y 30 to 50.
    const float y1 = bh - pictureOrigin_.y, y0 = y1 - static_cast<float>(picture->Height());
    QuadDraw quad;
    quad.texture = picture;
    quad.corners = {map(x0, y0), map(x0, y1), map(x1, y1), map(x1, y0)};
    quad.color = layout_.hasColorTags ? Color{1.0f, 1.0f, 1.0f, color.a} : color;
    renderer.DrawQuad(quad);
}

}  // namespace Engine
