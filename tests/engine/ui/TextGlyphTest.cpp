/*
 * Checks that text drawn a character at a time matches the same text drawn as a plain label. One
 * test asks a TextBlock directly for its glyph boxes; the other renders labels through Draw and
 * compares the dark areas that InkOf finds. Draw builds and removes its own canvas on each call,
 * so several results can be compared within one test.
 */
#include <gtest/gtest.h>

#include <span>

#include "UiFixture.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

// A label drawn a character at a time, each moved by a fixed offset (none by default).
class GlyphText : public Text {
public:
    // In canvas units, so the canvas scale still applies to it.
    glm::vec2 shift{0.0f};

protected:
    bool DrawsGlyphs() const override { return true; }
    void ModifyGlyphVertices(std::span<RenderVertex> vertices) override {
        for (RenderVertex& v : vertices) v.position += shift;
    }
};

TEST(TextGlyphs, OnePerVisibleCharacterInReadingOrder) {
    TextBlock block;
    TextSettings settings;
    settings.fontSize = 40;
    block.Set("Ab c\nde", settings, {400, 200});
    const auto& glyphs = block.Glyphs(Color::White());
    if (!block.Picture(Color::White())) GTEST_SKIP() << "no font";
    // ASSERT, because the indexing below needs the five glyphs A, b, c, d and e; index 3 is d, the
    // first on the second line.
    ASSERT_EQ(glyphs.size(), 5u) << "spaces and line breaks have none";
    EXPECT_LT(glyphs[0].box.x, glyphs[1].box.x);
    EXPECT_LT(glyphs[1].box.XMax(), glyphs[2].box.x + 0.01f) << "the space lies between b and c";
    // Box y grows downwards here, unlike world y.
    EXPECT_GT(glyphs[3].box.y, glyphs[0].box.y) << "the second line lies lower";
    for (const auto& g : glyphs) {
        EXPECT_GT(g.box.width, 0.0f);
        EXPECT_GE(g.uv.XMin(), 0.0f);
        EXPECT_LE(g.uv.XMax(), 1.0f);
        EXPECT_GE(g.uv.YMin(), 0.0f);
        EXPECT_LE(g.uv.YMax(), 1.0f);
    }
}

// Where the dark pixels of a frame lie: their count and the box round them.
struct Ink {
    int count = 0;
    // Starts beyond any pixel, as max starts below, so the first dark pixel sets both. A blank
    // frame keeps these values with a count of 0.
    glm::ivec2 min{1 << 20};
    glm::ivec2 max{-1};
};
Ink InkOf(const PixelImage& frame) {
    Ink ink;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const Color c = frame.GetPixel(x, y);
            // 1.5 is half of white's sum of 3, so an edge pixel counts once black covers more than
            // half of it.
            if (c.r + c.g + c.b < 1.5f) {
                ++ink.count;
                ink.min = glm::min(ink.min, glm::ivec2(x, y));
                ink.max = glm::max(ink.max, glm::ivec2(x, y));
            }
        }
    return ink;
}

class GlyphDrawing : public UiTest {
protected:
    Ink Draw(bool glyphs, glm::vec2 shift = {0.0f, 0.0f}) {
        // The empty result has a count of 0, which the test takes as its cue to skip.
        if (!RenderSystem::Of(World()).UseSoftwareRenderer(540, 960)) return {};
        Node& root = MakeCanvas()->GetNode();
        auto& back = MakeRect(root, "Back", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The letters are black, so they need a light backdrop over the whole screen, or InkOf
        // would count the background too.
        back.GetNode().AddComponent<Image>();
        auto& rect = MakeBox(root, "Label", {0, 0}, {900, 300});
        Text* label = nullptr;
        if (glyphs) {
            auto* g = rect.GetNode().AddComponent<GlyphText>();
            g->shift = shift;
            label = g;
        } else {
            label = rect.GetNode().AddComponent<Text>();
        }
        label->text = "Lab Hello";
        label->fontSize = 120;
        label->alignment = TextAlignment::MiddleCenter;
        label->color = Color::Black();
        Step();
        PixelImage frame;
        EXPECT_TRUE(RenderSystem::Of(World()).GetRenderer().ReadPixels(frame));
        // The backdrop and label go with their canvas. Flushing at once keeps them out of the next
        // Draw, which uses the same world.
        World().Destroy(&root);
        World().FlushDestroys();
        return InkOf(frame);
    }
};

TEST_F(GlyphDrawing, CharacterByCharacterDrawsWhatThePlainLabelDraws) {
    const Ink plain = Draw(false);
    if (plain.count == 0) GTEST_SKIP() << "no software renderer or font";
    // The same letters in the same places; the characters' edges are sampled a little differently.
    const Ink glyphs = Draw(true);
    // Edge pixels may fall on either side of the darkness limit, so the count may differ by a
    // tenth while the bounds may differ by one pixel.
    EXPECT_NEAR(glyphs.count, plain.count, plain.count / 10);
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_NEAR(glyphs.min[axis], plain.min[axis], 1);
        EXPECT_NEAR(glyphs.max[axis], plain.max[axis], 1);
    }

    // Moved vertices move the text: 100 units right is 50 pixels at this screen's scale.
    const Ink moved = Draw(true, {100.0f, 0.0f});
    EXPECT_NEAR(moved.min.x, plain.min.x + 50, 1);
    EXPECT_NEAR(moved.max.x, plain.max.x + 50, 1);
}

}  // namespace
