/*
 * Draws small canvases with the software renderer and compares pixels read back from the frame
 * with the colours that should be there. The first test lays out one element of each kind, steps a
 * single frame and samples points worked out by hand from the layout. The second draws sliced
 * panels at awkward positions on several screen sizes and counts pixels darker than white inside
 * them. Both replace the fixture's null renderer first, and skip when no software renderer can be
 * had.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

void ExpectColour(const PixelImage& frame, int x, int y, Color expected, const char* what) {
    const Color c = frame.GetPixel(x, y);
    constexpr float kTolerance = 0.02f;
    EXPECT_NEAR(c.r, expected.r, kTolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, kTolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, kTolerance) << what << " at " << x << "," << y;
}

// One headless frame of a small canvas, drawn in software on a 540 x 960 screen (scale 0.5), read
// back at the pixels where each element must show.
TEST_F(UiTest, SoftwareFrameShowsImagesFillsTextAndGroupAlpha) {
    if (!RenderSystem::Of(World()).UseSoftwareRenderer(540, 960)) GTEST_SKIP() << "no software renderer";
    // At scale 0.5 a point (x, y) from the canvas centre lands on pixel (270 + x/2, 480 + y/2).
    // Red at (0, 600) is therefore sampled at (270, 780). Later siblings draw over earlier ones,
    // so the background has to be made first.
    auto* canvas = MakeCanvas();
    Node& root = canvas->GetNode();
    auto& back = MakeRect(root, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    back.GetNode().AddComponent<Image>()->color = Color::Blue();

    MakeImage(root, "Red", {0, 600}, {200, 200}, Color::Red());
    // The alpha sits on the parent group, not on the image. Half red over the blue background
    // gives (0.5, 0, 0.5).
    auto& faded = MakeBox(root, "Faded", {-300, 600}, {200, 200});
    faded.GetNode().AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage(faded.GetNode(), "HalfRed", {0, 0}, {200, 200}, Color::Red());

    // The bar covers pixels 70 to 470 across, so a fill of one half ends at 270. The samples at
    // 170 and 370 lie well to either side.
    auto* bar = MakeImage(root, "Bar", {0, 300}, {800, 100}, Color::Green());
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.5f;

    // The dial is 200 pixels wide round (270, 480). A quarter clockwise from the top fills only
    // the upper right, so (320, 530) is yellow while the upper left and lower right show the
    // background.
    auto* dial = MakeImage(root, "Dial", {0, 0}, {400, 400}, Color{1, 1, 0, 1});
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 2;
    dial->fillAmount = 0.25f;

    // A 30 x 30 picture: a white 10-pixel frame round black, shown 10 pixels per unit.
    PixelImage pixels(30, 30, Color::White());
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) pixels.SetPixel(x, y, Color::Black());
    // The sprite is given the texture's address, so this local has to live until the frame has
    // been drawn.
    Texture texture(pixels, "Frame");
    Sprite* frameSprite = Sprite::Create(&texture, {}, {0.5f, 0.5f}, 10.0f);
    frameSprite->SetBorder({10, 10, 10, 10});
    // On screen the panel covers x 120 to 420 and y 205 to 355. With 50 pixels of border the black
    // middle begins at x 170, so the sample at 185 is only 15 pixels inside it.
    auto* panel = MakeImage(root, "Panel", {0, -400}, {600, 300});
    panel->sprite = frameSprite;
    panel->type = Image::Type::Sliced;

    // A raw image of a two-pixel texture, its right half shown: all green.
    PixelImage halves(2, 1, Color::Red());
    halves.SetPixel(1, 0, Color::Green());
    Texture halvesTexture(halves, "Halves");
    auto& rawRect = MakeBox(root, "Raw", {400, -100}, {200, 200});
    auto* raw = rawRect.GetNode().AddComponent<RawImage>();
    raw->texture = &halvesTexture;
    raw->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};

    auto* label = MakeImage(root, "Label", {0, -750}, {800, 200}, Color::White());
    auto& textRect = MakeRect(label->GetNode(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = textRect.GetNode().AddComponent<Text>();
    text->text = "HH";
    text->fontSize = 120;
    text->alignment = TextAlignment::MiddleCenter;
    text->color = Color::Black();

    Step();
    PixelImage frame;
    ASSERT_TRUE(RenderSystem::Of(World()).GetRenderer().ReadPixels(frame));
    ASSERT_EQ(frame.Width(), 540);

    ExpectColour(frame, 270, 780, Color::Red(), "image");
    ExpectColour(frame, 10, 10, Color::Blue(), "background");
    ExpectColour(frame, 470, 430, Color::Green(), "raw image's shown half");
    ExpectColour(frame, 120, 780, {0.5f, 0, 0.5f, 1}, "half-alpha group");
    ExpectColour(frame, 170, 630, Color::Green(), "filled half of the bar");
    ExpectColour(frame, 370, 630, Color::Blue(), "empty half of the bar");
    ExpectColour(frame, 320, 530, {1, 1, 0, 1}, "radial quarter from the top, clockwise");
    ExpectColour(frame, 220, 530, Color::Blue(), "radial beyond its sweep");
    ExpectColour(frame, 320, 430, Color::Blue(), "radial beyond its sweep");
    // Sliced: the frame keeps its 50-pixel border (10 texture pixels at 10 per unit, scale 0.5).
    ExpectColour(frame, 130, 280, Color::White(), "sliced left border");
    ExpectColour(frame, 270, 345, Color::White(), "sliced top border");
    ExpectColour(frame, 270, 280, Color::Black(), "sliced centre");
    ExpectColour(frame, 185, 280, Color::Black(), "sliced centre stretched to its border");

    // The text: dark glyph pixels inside the label, none in its empty corner.
    int dark = 0;
    // These bounds are the label itself: centred on y 105, 400 by 100 pixels.
    for (int y = 55; y < 155; ++y)
        for (int x = 70; x < 470; ++x) {
            const Color c = frame.GetPixel(x, y);
            // A sum below 0.9 means an average channel under 0.3, which leaves out the paler
            // blended edges of the glyphs.
            if (c.r + c.g + c.b < 0.9f) ++dark;
        }
    EXPECT_GT(dark, 200);
    ExpectColour(frame, 80, 145, Color::White(), "label corner");
}

// A sliced white frame over a black screen, at several screen sizes and places off the pixel grid:
// its pieces meet with no seam of black between them. Also when the middle is one texel wide, as in
// an energy bar's pill.
class SlicedSeams : public UiTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(SlicedSeams, PiecesMeetWithoutAGap) {
    const glm::ivec2 screen = GetParam();
    if (!RenderSystem::Of(World()).UseSoftwareRenderer(screen.x, screen.y)) GTEST_SKIP() << "no software renderer";
    auto* canvas = MakeCanvas();
    auto& back = MakeRect(canvas->GetNode(), "Back", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    back.GetNode().AddComponent<Image>()->color = Color::Black();
    struct Pill {
        int side;
        float border;
        glm::vec2 place;
    };
    // The middle is what the borders leave: 64 - 2 x 31 = 2 texels for the first, 29 - 2 x 14 = 1
    // for the second. Fractional places and sizes keep the joins off whole pixels.
    for (const Pill& p : {Pill{64, 31.0f, {13.3f, -7.7f}}, Pill{29, 14.0f, {-21.1f, 93.4f}}}) {
        SCOPED_TRACE(p.side);
        Texture white(PixelImage(p.side, p.side, Color::White()), "White");
        Sprite* pill = Sprite::Create(&white, {}, {0.5f, 0.5f}, 100.0f);
        pill->SetBorder({p.border, p.border, p.border, p.border});
        auto* panel = MakeImage(canvas->GetNode(), "Panel", p.place, {501.7f, 203.3f});
        panel->sprite = pill;
        panel->type = Image::Type::Sliced;
        Step();
        PixelImage frame;
        ASSERT_TRUE(RenderSystem::Of(World()).GetRenderer().ReadPixels(frame));
        const auto corners = panel->GetRectTransform().GetWorldCorners();
        int dark = 0;
        // Two pixels are left out along each side, because the outer edge may blend with the black
        // behind it. With only black and white on screen, the red channel is enough to find a
        // seam.
        for (int y = static_cast<int>(corners[0].y) + 2; y < static_cast<int>(corners[1].y) - 2; ++y)
            for (int x = static_cast<int>(corners[0].x) + 2; x < static_cast<int>(corners[2].x) - 2; ++x)
                if (frame.GetPixel(x, y).r < 0.98f) ++dark;
        EXPECT_EQ(dark, 0);
        // The texture dies at the end of this pass, so the panel must not be drawn again. Left
        // active, it could also hide seams in the next one.
        panel->GetNode().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SlicedSeams, ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 1920}, glm::ivec2{377, 700}));

}  // namespace
