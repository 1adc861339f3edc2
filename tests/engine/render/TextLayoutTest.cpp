/*
 * Checks how text is measured, wrapped, fitted, aligned, split into coloured runs and turned into
 * pictures, against real fonts rather than stubs. The TextLayout tests call its static functions
 * directly and compare the results with each other, with the box, or with SDL_ttf's own
 * measurements. The TextBlock tests go through Set, then Layout, PreferredSize and Picture, and
 * watch what the block keeps between calls. For pictures, a second rendering made with plain SDL
 * blits serves as the reference, compared byte for byte. Expected sizes come from measuring first,
 * so hardly a test depends on exact glyph widths.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextFonts.h"

namespace {

using Engine::TextBlock;
using Engine::TextLayout;
using Engine::TextSettings;

TextSettings Sized(int size) {
    TextSettings s;
    s.fontSize = size;
    return s;
}

TEST(TextLayout, TheDejaVuFontIsFound) { EXPECT_NE(TextLayout::FontFile("DejaVuSans", Engine::FontStyle::Normal), ""); }

TEST(TextLayout, WiderTextAndBiggerSizesMeasureWider) {
    const glm::vec2 shortText = TextLayout::PreferredSize("Cell", Sized(20));
    const glm::vec2 longText = TextLayout::PreferredSize("Cell culture dish", Sized(20));
    const glm::vec2 bigger = TextLayout::PreferredSize("Cell", Sized(40));
    EXPECT_GT(shortText.x, 0.0f);
    EXPECT_GT(longText.x, shortText.x);
    EXPECT_EQ(longText.y, shortText.y);
    // Doubling the size need not double the measure exactly, since glyph sizes get rounded to
    // pixels, so 1.5 times is asked for.
    EXPECT_GT(bigger.x, shortText.x * 1.5f);
    EXPECT_GT(bigger.y, shortText.y * 1.5f);
}

TEST(TextLayout, WrappingBreaksAtSpacesAndNewLinesAlways) {
    const std::string text = "feed the cells before the day ends";
    const TextSettings s = Sized(20);
    // The width is measured first and the boxes are cut from it: ten pixels more must hold one
    // line, half of it must force a break whatever the font's metrics are.
    const float oneLine = TextLayout::PreferredSize(text, s).x;
    const auto wide = TextLayout::Layout(text, s, {oneLine + 10.0f, 500.0f});
    const auto narrow = TextLayout::Layout(text, s, {oneLine / 2.0f, 500.0f});
    EXPECT_EQ(wide.lines.size(), 1u);
    EXPECT_GE(narrow.lines.size(), 2u);
    // Half a pixel of slack allows for rounding in the widths.
    for (auto& line : narrow.lines) EXPECT_LE(line.width, oneLine / 2.0f + 0.5f);
    EXPECT_NEAR(narrow.contentSize.y, narrow.lines.size() * narrow.lineHeight, 1e-3f);
    EXPECT_EQ(TextLayout::Layout("one\ntwo", s, {500.0f, 500.0f}).lines.size(), 2u);

    TextSettings noWrap = s;
    noWrap.wrap = false;
    const auto unwrapped = TextLayout::Layout(text, noWrap, {oneLine / 2.0f, 500.0f});
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    // With wrapping off the line stays whole at twice the box's width, and the layout has to own
    // up to that through fits.
    EXPECT_FALSE(unwrapped.fits);
}

TEST(TextLayout, AWordLongerThanTheBoxIsBrokenInside) {
    const auto layout = TextLayout::Layout("Differentiation", Sized(20), {40.0f, 500.0f});
    EXPECT_GE(layout.lines.size(), 3u);
    for (auto& line : layout.lines) EXPECT_LE(line.width, 40.5f);
    // Each piece is within the 40 pixel width, yet a word cut in the middle still counts as not
    // fitting. That is what lets automatic sizing prefer a smaller size over a broken word.
    EXPECT_FALSE(layout.fits);
}

struct AutoCase {
    const char* name;
    glm::vec2 box;
    int minSize;
    int maxSize;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AutoCase. Without it a failing case would be shown as raw bytes, pointer included.
void PrintTo(const AutoCase& c, std::ostream* out) { *out << c.name; }
class AutoSize : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoSize, PicksTheLargestSizeThatFitsWithinTheBounds) {
    const auto& c = GetParam();
    TextSettings s;
    s.autoSize = true;
    s.minSize = c.minSize;
    s.maxSize = c.maxSize;
    const std::string text = "Grant money arrives at the start of each week";
    const auto layout = TextLayout::Layout(text, s, c.box);
    // The bounds may come in either order: the swapped case gives 40 and 10, which are read here
    // as low 10 and high 40.
    const int low = std::min(c.minSize, c.maxSize), high = std::max(c.minSize, c.maxSize);
    EXPECT_GE(layout.fontSize, low);
    EXPECT_LE(layout.fontSize, high);
    // Only a size above the lower bound has to fit. At the bound itself the text may overflow, as
    // in the 10 by 5 box, because there is nothing smaller to try.
    if (layout.fontSize > low) {
        EXPECT_TRUE(layout.fits);
    }
    // One size larger, laid out without automatic sizing, must fail; together with the check above
    // this pins down the largest fitting size. At the upper bound there is no larger size to rule
    // out.
    if (layout.fontSize < high) {
        TextSettings next = s;
        next.autoSize = false;
        next.fontSize = layout.fontSize + 1;
        EXPECT_FALSE(TextLayout::Layout(text, next, c.box).fits) << "size " << layout.fontSize + 1 << " fits too";
    }
}

// The last argument names each case after its name field. GoogleTest needs these names unique and
// made of letters, digits and underscores, so no spaces or dashes in new ones.
INSTANTIATE_TEST_SUITE_P(Boxes, AutoSize,
                         ::testing::Values(AutoCase{"roomy_box_takes_max", {2000, 2000}, 10, 40},
                                           AutoCase{"small_box_shrinks", {200, 60}, 8, 60},
                                           AutoCase{"tiny_box_takes_min", {10, 5}, 12, 30},
                                           AutoCase{"bounds_swapped", {300, 100}, 40, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    TextSettings s = Sized(20);
    s.alignment = Engine::TextAlignment::LowerRight;
    const auto layout = TextLayout::Layout("Lab", s, {300.0f, 200.0f});
    ASSERT_EQ(layout.lines.size(), 1u);
    // The right edge of the line meets the right edge of the box, and below the bottom of the
    // content meets the bottom of the box.
    EXPECT_NEAR(layout.lines[0].x + layout.lines[0].width, 300.0f, 1e-3f);
    EXPECT_NEAR(layout.top + layout.contentSize.y, 200.0f, 1e-3f);
    s.alignment = Engine::TextAlignment::MiddleCenter;
    const auto centred = TextLayout::Layout("Lab", s, {300.0f, 200.0f});
    EXPECT_NEAR(centred.lines[0].x * 2.0f + centred.lines[0].width, 300.0f, 1e-3f);
}

TEST(TextLayout, ColourTagsMakeRunsAndAreNotShown) {
    const std::string text = "Cells <color=#ff0000>dead</color> and <color=green>alive</color>";
    EXPECT_EQ(TextLayout::PlainText(text), "Cells dead and alive");
    const auto layout = TextLayout::Layout(text, Sized(20), {1000.0f, 100.0f});
    ASSERT_EQ(layout.lines.size(), 1u);
    // The runs are "Cells ", "dead", " and " and "alive", spaces staying with the untagged pieces.
    // Asserted rather than expected, as the lines below index into them.
    ASSERT_EQ(layout.lines[0].runs.size(), 4u);
    EXPECT_TRUE(layout.hasColorTags);
    EXPECT_EQ(layout.lines[0].runs[1].text, "dead");
    EXPECT_EQ(layout.lines[0].runs[1].color, Engine::Color::Red());
    EXPECT_FALSE(layout.lines[0].runs[2].color.has_value());
    // Unknown tags and plain mode show the text as typed.
    EXPECT_EQ(TextLayout::PlainText("a <wave>b</wave>"), "a <wave>b</wave>");
    EXPECT_EQ(TextLayout::PlainText("<color=red>x</color>", false), "<color=red>x</color>");
}

TEST(TextBlock, AnUnchangedTextIsNotLaidOutAgain) {
    TextBlock block;
    TextSettings s = Sized(18);
    block.Set("Day 3", s, {200.0f, 40.0f});
    block.Layout();
    block.PreferredSize();
    // Both counters are read after the first Layout and PreferredSize, so that work is not held
    // against the loop. LayoutsDone counts for this block, LayoutCount for all of TextLayout,
    // which would also show a layout made past the block's own counter.
    const auto globalBefore = TextLayout::LayoutCount();
    const auto before = block.LayoutsDone();
    for (int frame = 0; frame < 10; ++frame) {
        block.Set("Day 3", s, {200.0f, 40.0f});
        block.Layout();
        block.PreferredSize();
        block.Picture(Engine::Color::White());
    }
    EXPECT_EQ(block.LayoutsDone(), before);
    EXPECT_EQ(TextLayout::LayoutCount(), globalBefore);
    block.Set("Day 4", s, {200.0f, 40.0f});
    block.Layout();
    // Exactly one more: a changed text is laid out once, not once per question asked about it.
    EXPECT_EQ(block.LayoutsDone(), before + 1);
    // A new colour on a text without tags is only a tint: no layout, no new picture.
    Engine::Texture* picture = block.Picture(Engine::Color::White());
    ASSERT_NE(picture, nullptr);
    const auto version = picture->Version();
    block.Picture(Engine::Color::Red());
    // The same Texture is looked at before and after the red request, so an unchanged version
    // means its pixels were not made anew.
    EXPECT_EQ(picture->Version(), version);
    EXPECT_EQ(block.LayoutsDone(), before + 1);
}

// Floats are compared exactly, since equal input should go through equal arithmetic. The asserts
// on counts keep the indexing in range, but they leave only this helper; the calling test goes on.
void ExpectSameLayout(const Engine::TextLayoutResult& a, const Engine::TextLayoutResult& b, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.lineHeight, b.lineHeight);
    EXPECT_EQ(a.contentSize, b.contentSize);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.fits, b.fits);
    EXPECT_EQ(a.hasColorTags, b.hasColorTags);
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t l = 0; l < a.lines.size(); ++l) {
        EXPECT_EQ(a.lines[l].x, b.lines[l].x);
        EXPECT_EQ(a.lines[l].top, b.lines[l].top);
        EXPECT_EQ(a.lines[l].width, b.lines[l].width);
        ASSERT_EQ(a.lines[l].runs.size(), b.lines[l].runs.size());
        for (std::size_t r = 0; r < a.lines[l].runs.size(); ++r) {
            EXPECT_EQ(a.lines[l].runs[r].text, b.lines[l].runs[r].text);
            EXPECT_EQ(a.lines[l].runs[r].color, b.lines[l].runs[r].color);
            EXPECT_EQ(a.lines[l].runs[r].x, b.lines[l].runs[r].x);
            EXPECT_EQ(a.lines[l].runs[r].width, b.lines[l].runs[r].width);
        }
    }
}

// The picture as SDL itself composes it, at the given size: each run rendered and blitted (not
// blended) onto a clear RGBA surface, the way texts were first drawn.
std::vector<std::uint8_t> BlittedPicture(const Engine::TextLayoutResult& layout, const TextSettings& settings, int width, int height) {
    // The picture starts at the leftmost line that has any width, not at the box's edge: lines at
    // x 100 and 130 land in columns 0 and 30. Empty lines are passed over, or their x could move
    // that edge.
    float minX = 1e9f;
    for (auto& line : layout.lines)
        if (line.width > 0.0f) minX = std::min(minX, line.x);
    // The size comes from the layout, because automatic sizing may have chosen another than
    // settings.fontSize.
    TTF_Font* font = Engine::TextFonts::Get(settings.font, settings.style, layout.fontSize);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(canvas, nullptr, 0);
    // Clamps before rounding, so values outside 0 to 1 cannot wrap around in a byte; 0.5 becomes
    // 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (auto& line : layout.lines)
        for (auto& run : line.runs) {
            // SDL_ttf returns no surface for text of zero width, and the calls below need one.
            if (run.text.empty() || run.width <= 0.0f) continue;
            // Runs without a colour are drawn white, matching the white that the test passes to
            // Picture.
            SDL_Color c{255, 255, 255, 255};
            if (run.color) c = {byte(run.color->r), byte(run.color->g), byte(run.color->b), byte(run.color->a)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
            // Rendered glyphs come with alpha blending on. Turned off, the blit copies colour and
            // alpha as they are, which keeps the edge pixels' values unmixed with the clear
            // canvas.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Places are taken relative to the picture's corner and rounded only after summing.
            // The blit ignores the zero width and height here and uses the size of the glyph
            // surface.
            SDL_Rect at{static_cast<int>(std::lround(line.x - minX + run.x)), static_cast<int>(std::lround(line.top - layout.top)), 0, 0};
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
    // Copied row by row, since a surface's pitch may be larger than width * 4 while the bytes
    // returned are packed tight.
    for (int y = 0; y < height; ++y)
        std::memcpy(&bytes[static_cast<std::size_t>(y) * width * 4], static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_FreeSurface(canvas);
    return bytes;
}

// Words' widths are remembered per open font: asked in turn at other sizes and styles, each is
// still what that font itself measures.
TEST(TextLayout, RememberedWidthsBelongToTheirFontAndSize) {
    // Repeated words, a size that comes back and a second round make sure that widths are asked
    // for again after other fonts have been used in between.
    const std::vector<std::string> words = {"Cells", "$1,200", "Cells", "W", "Cells"};
    for (int round = 0; round < 2; ++round)
        for (int size : {12, 30, 12, 64})
            for (Engine::FontStyle style : {Engine::FontStyle::Normal, Engine::FontStyle::Bold})
                for (const std::string& word : words) {
                    TextSettings s = Sized(size);
                    s.style = style;
                    int w = 0, h = 0;
                    // The reference is measured by SDL_ttf on the very font in question. Its
                    // widths are whole pixels, so the float comparison below can be exact.
                    TTF_SizeUTF8(Engine::TextFonts::Get(s.font, style, size), word.c_str(), &w, &h);
                    EXPECT_EQ(TextLayout::PreferredSize(word, s).x, static_cast<float>(w)) << word << " at " << size;
                }
}

// One label given text after text, as a counter or a changing caption is: each layout and picture
// equals a fresh block's, and each picture is what SDL's own blits make of the same runs.
TEST(TextBlock, AChangedTextEqualsAFreshLayoutAndPicture) {
    TextSettings wrapped = Sized(22);
    TextSettings centred = Sized(30);
    centred.alignment = Engine::TextAlignment::MiddleCenter;
    TextSettings fitted = Sized(20);
    fitted.autoSize = true;
    fitted.minSize = 8;
    fitted.maxSize = 48;
    TextSettings bold = Sized(26);
    bold.style = Engine::FontStyle::Bold;
    bold.wrap = false;
    struct Case {
        std::string text;
        TextSettings settings;
        glm::vec2 box;
    };
    // The order matters, as one block goes through them all: near-identical neighbours, long text
    // before short, an empty text, and at the end the first text again, each a chance for
    // something left from the case before to show.
    const std::vector<Case> cases = {
        {"Cells 1439", centred, {340.0f, 80.0f}},
        {"Cells 1440", centred, {340.0f, 80.0f}},
        {"A much longer caption that wraps over several lines of the box", wrapped, {180.0f, 200.0f}},
        {"Cells 7", centred, {340.0f, 80.0f}},
        {"Supercalifragilisticexpialidocious", wrapped, {90.0f, 200.0f}},
        {"Grant <color=#ff8800>+$1,200</color> and <color=green>three</color>\nnew lines\n\n  indented", wrapped, {400.0f, 200.0f}},
        {"FREEZE THIS DISH?", fitted, {260.0f, 70.0f}},
        {"\tTabbed <color=red>mid</color>word", bold, {200.0f, 40.0f}},
        {"", centred, {340.0f, 80.0f}},
        {"Cells 1439", centred, {340.0f, 80.0f}},
    };
    // Lives across all cases, while fresh is built anew for each, so a difference between them can
    // only come from what this one kept.
    TextBlock reused;
    for (const Case& c : cases) {
        TextBlock fresh;
        fresh.Set(c.text, c.settings, c.box);
        reused.Set(c.text, c.settings, c.box);
        ExpectSameLayout(reused.Layout(), fresh.Layout(), c.text);
        ExpectSameLayout(reused.Layout(), TextLayout::Layout(c.text, c.settings, c.box), c.text);
        EXPECT_EQ(reused.PreferredSize(), fresh.PreferredSize()) << c.text;
        Engine::Texture* a = reused.Picture(Engine::Color::White());
        Engine::Texture* b = fresh.Picture(Engine::Color::White());
        // Either both have a picture or neither does. A mismatch ends the test here, before a null
        // pointer could be used below.
        ASSERT_EQ(a == nullptr, b == nullptr) << c.text;
        if (!a) continue;
        EXPECT_EQ(a->Pixels().Bytes(), b->Pixels().Bytes()) << c.text;
        // The height is the content's rounded up, so a fraction of a pixel still gets its row.
        EXPECT_EQ(a->Height(), static_cast<int>(std::ceil(fresh.Layout().contentSize.y))) << c.text;
        EXPECT_EQ(a->Pixels().Bytes(), BlittedPicture(fresh.Layout(), c.settings, a->Width(), a->Height())) << c.text;
    }
}

TEST(TextBlock, APictureHasInkWhereTheTextIs) {
    TextBlock block;
    block.Set("HHHH", Sized(30), {300.0f, 60.0f});
    Engine::Texture* picture = block.Picture(Engine::Color::White());
    ASSERT_NE(picture, nullptr);
    EXPECT_LE(picture->Width(), 300);
    float ink = 0.0f;
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x) ink += picture->GetPixel(x, y).a;
    // Sums the alpha of every pixel, so the bound is worth fifty fully opaque ones: enough to tell
    // drawn letters from a blank or nearly blank picture.
    EXPECT_GT(ink, 50.0f);
}

TEST(TextLayout, AMissingFontIsReportedByNameAndReplaced) {
    // Has to exist before the first measurement, as that is when the missing font gets reported.
    RenderTesting::ReportCapture reports;
    TextSettings s = Sized(20);
    s.font = "NoSuchFontAnywhere";
    const glm::vec2 size = TextLayout::PreferredSize("still measured", s);
    EXPECT_GT(size.x, 0.0f);
    EXPECT_TRUE(reports.Contains("NoSuchFontAnywhere"));
    EXPECT_TRUE(reports.Contains("DejaVuSans"));
    // Said once, not every frame.
    const auto said = reports.messages.size();
    TextLayout::PreferredSize("again", s);
    EXPECT_EQ(reports.messages.size(), said);
    // Equal to the size under the default settings, so the replacement is the default font itself
    // and not just some font that can measure.
    EXPECT_EQ(TextLayout::PreferredSize("same", s), TextLayout::PreferredSize("same", Sized(20)));
}

}  // namespace
