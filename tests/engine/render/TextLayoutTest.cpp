#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/render/TextBlock.h"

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
    EXPECT_GT(bigger.x, shortText.x * 1.5f);
    EXPECT_GT(bigger.y, shortText.y * 1.5f);
}

TEST(TextLayout, WrappingBreaksAtSpacesAndNewLinesAlways) {
    const std::string text = "feed the cells before the day ends";
    const TextSettings s = Sized(20);
    const float oneLine = TextLayout::PreferredSize(text, s).x;
    const auto wide = TextLayout::Layout(text, s, {oneLine + 10.0f, 500.0f});
    const auto narrow = TextLayout::Layout(text, s, {oneLine / 2.0f, 500.0f});
    EXPECT_EQ(wide.lines.size(), 1u);
    EXPECT_GE(narrow.lines.size(), 2u);
    for (auto& line : narrow.lines) EXPECT_LE(line.width, oneLine / 2.0f + 0.5f);
    EXPECT_NEAR(narrow.contentSize.y, narrow.lines.size() * narrow.lineHeight, 1e-3f);
    EXPECT_EQ(TextLayout::Layout("one\ntwo", s, {500.0f, 500.0f}).lines.size(), 2u);

    TextSettings noWrap = s;
    noWrap.wrap = false;
    const auto unwrapped = TextLayout::Layout(text, noWrap, {oneLine / 2.0f, 500.0f});
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_FALSE(unwrapped.fits);
}

TEST(TextLayout, AWordLongerThanTheBoxIsBrokenInside) {
    const auto layout = TextLayout::Layout("Differentiation", Sized(20), {40.0f, 500.0f});
    EXPECT_GE(layout.lines.size(), 3u);
    for (auto& line : layout.lines) EXPECT_LE(line.width, 40.5f);
    EXPECT_FALSE(layout.fits);
}

struct AutoCase {
    const char* name;
    glm::vec2 box;
    int minSize;
    int maxSize;
};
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
    const int low = std::min(c.minSize, c.maxSize), high = std::max(c.minSize, c.maxSize);
    EXPECT_GE(layout.fontSize, low);
    EXPECT_LE(layout.fontSize, high);
    if (layout.fontSize > low) {
        EXPECT_TRUE(layout.fits);
    }
    if (layout.fontSize < high) {
        TextSettings next = s;
        next.autoSize = false;
        next.fontSize = layout.fontSize + 1;
        EXPECT_FALSE(TextLayout::Layout(text, next, c.box).fits) << "size " << layout.fontSize + 1 << " fits too";
    }
}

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
    EXPECT_EQ(block.LayoutsDone(), before + 1);
    // A new colour on a text without tags is only a tint: no layout, no new picture.
    Engine::Texture* picture = block.Picture(Engine::Color::White());
    ASSERT_NE(picture, nullptr);
    const auto version = picture->Version();
    block.Picture(Engine::Color::Red());
    EXPECT_EQ(picture->Version(), version);
    EXPECT_EQ(block.LayoutsDone(), before + 1);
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
    EXPECT_GT(ink, 50.0f);
}

TEST(TextLayout, AMissingFontIsReportedByNameAndReplaced) {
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
    EXPECT_EQ(TextLayout::PreferredSize("same", s), TextLayout::PreferredSize("same", Sized(20)));
}

}  // namespace
