/*
 * Draws small scenes in software and checks single pixels of the result, from sprite placement,
 * tint and sorting to cameras, render textures, cached copies, lines, overlays and clipping. The
 * frame tests build on the shared fixture, where a world position becomes a pixel by multiplying
 * by ten and adding 50. Tests of cached copies draw three frames, because the copy is made on the
 * second sighting and the third frame is the first sure to use it. The screenshot tests make their
 * own world, since they choose the renderer or the run themselves.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/platform/AppLoop.h"

namespace {

using Engine::Color;
using RenderTesting::NearColour;

class Frame : public RenderTesting::SoftwareFrame {};

TEST_F(Frame, ASpriteShowsItsColourWhereItIsAndTheBackgroundElsewhere) {
    MakeSprite("Square", {1.0f, 0.5f, 0.0f, 1.0f}, 2.0f, {0, 0, 0});
    const Engine::PixelImage image = DrawnFrame();
    // The size is asserted first, because the pixel positions below mean nothing in a frame of
    // another size.
    ASSERT_EQ(image.Width(), kWidth);
    EXPECT_TRUE(NearColour(image.GetPixel(50, 50), {1.0f, 0.5f, 0.0f, 1.0f}));
    // Two units wide at ten pixels a unit: pixels 40..59.
    EXPECT_TRUE(NearColour(image.GetPixel(41, 58), {1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_TRUE(NearColour(image.GetPixel(38, 50), Color::Black()));
    EXPECT_TRUE(NearColour(image.GetPixel(50, 62), Color::Black()));
}

TEST_F(Frame, APositionUpAndRightIsDrawnUpAndRight) {
    // Screen y runs up, like world y: a sprite above the centre appears in the upper half.
    MakeSprite("High", Color::Red(), 1.0f, {2.0f, 3.0f, 0.0f});
    const Engine::PixelImage image = DrawnFrame();
    // 50 + 2 * 10 = 70 across and 50 + 3 * 10 = 80 up. The black pixel checked next is the
    // mirrored place, which would be red if y ran down.
    EXPECT_TRUE(NearColour(image.GetPixel(70, 80), Color::Red()));
    EXPECT_TRUE(NearColour(image.GetPixel(70, 20), Color::Black()));
}

struct TintCase {
    const char* name;
    Color texture;
    Color tint;
    float greyscale;
    Color expected;
};
// GoogleTest finds this overload by its argument type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const TintCase& c, std::ostream* out) { *out << c.name; }

class TintAndGrey : public RenderTesting::SoftwareFrame, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintAndGrey, TheMaterialAndColourChangeThePixels) {
    const auto& c = GetParam();
    auto* sprite = MakeSprite("Cell", c.texture, 4.0f, {0, 0, 0});
    // The tint multiplies the picture's colour: white times green is green, and an alpha of 0.5
    // over the black background leaves half grey.
    sprite->color = c.tint;
    // The amount mixes the colour with its grey. Half of pure red gives (255 + 76) / 2 = 165.5 for
    // red and 76 / 2 = 38 for green and blue, and an amount of 3 must look the same as 1.
    sprite->GetMaterial()->SetFloat("_GrayscaleAmount", c.greyscale);
    EXPECT_TRUE(NearColour(DrawnFrame().GetPixel(50, 50), c.expected));
}

// Grey of pure red is 0.299 of full (76 of 255).
INSTANTIATE_TEST_SUITE_P(Cases, TintAndGrey,
                         ::testing::Values(TintCase{"white_tinted_green", Color::White(), Color::Green(), 0.0f, Color::Green()},
                                           TintCase{"half_alpha_over_black", Color::White(), {1, 1, 1, 0.5f}, 0.0f, {0.5f, 0.5f, 0.5f, 1}},
                                           TintCase{"red_fully_grey", Color::Red(), Color::White(), 1.0f, {76 / 255.0f, 76 / 255.0f, 76 / 255.0f, 1}},
                                           TintCase{"red_half_grey", Color::Red(), Color::White(), 0.5f,
                                                    {(255 + 76) / 510.0f, 38 / 255.0f, 38 / 255.0f, 1}},
                                           TintCase{"grey_above_one_is_one", Color::Red(), Color::White(), 3.0f,
                                                    {76 / 255.0f, 76 / 255.0f, 76 / 255.0f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frame, SharedMaterialTintsEveryUserAndTheOwnCopyOnlyOne) {
    auto* left = MakeSprite("Left", Color::White(), 2.0f, {-2.5f, 0, 0});
    auto* right = MakeSprite("Right", Color::White(), 2.0f, {2.5f, 0, 0});
    Engine::Material shared;
    shared.SetMainColor(Color::Blue());
    left->SetSharedMaterial(&shared);
    right->SetSharedMaterial(&shared);
    // Asking for the material gives this renderer a copy of its own, so the red neither reaches
    // the left sprite nor changes the shared material.
    right->GetMaterial()->SetMainColor(Color::Red());
    const Engine::PixelImage image = DrawnFrame();
    EXPECT_TRUE(NearColour(image.GetPixel(25, 50), Color::Blue()));
    EXPECT_TRUE(NearColour(image.GetPixel(75, 50), Color::Red()));
    EXPECT_EQ(shared.GetMainColor(), Color::Blue());
}

struct SortCase {
    const char* name;
    int redOrder;
    float redZ;
    int blueOrder;
    float blueZ;
    Color top;
};
void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }

class Sorting : public RenderTesting::SoftwareFrame, public ::testing::WithParamInterface<SortCase> {};

// Both squares cover the same pixels, so the centre shows whichever was drawn last.
TEST_P(Sorting, HigherOrdersDrawOnTopThenNearerOnes) {
    const auto& c = GetParam();
    MakeSprite("Red", Color::Red(), 2.0f, {0, 0, c.redZ})->sortingOrder = c.redOrder;
    MakeSprite("Blue", Color::Blue(), 2.0f, {0, 0, c.blueZ})->sortingOrder = c.blueOrder;
    EXPECT_TRUE(NearColour(DrawnFrame().GetPixel(50, 50), c.top));
}

// The camera stands at z = -10, so z = -5 is nearer than z = 5. Red is created first in every
// case, which makes the third one show that nearness decides and not the order of creation. In the
// last case -2 is above -3, so blue wins although it is farther away.
INSTANTIATE_TEST_SUITE_P(Cases, Sorting,
                         ::testing::Values(SortCase{"order_beats_nearness", 1, 5.0f, 0, -5.0f, Color::Red()},
                                           SortCase{"same_order_nearer_on_top", 0, 5.0f, 0, -5.0f, Color::Blue()},
                                           SortCase{"same_order_other_way", 0, -5.0f, 0, 5.0f, Color::Red()},
                                           SortCase{"negative_orders", -3, -5.0f, -2, 5.0f, Color::Blue()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frame, AVectorPictureOutsideACameraIsNotRasterisedForIt) {
    // 32 pixels wide in the main camera; a close-up camera elsewhere would want it ten times larger.
    Engine::Sprite* dot = Engine::Sprite::Load(RenderTesting::Asset("dot.svg"));
    ASSERT_NE(dot, nullptr);
    Engine::Node* node = tw.World().CreateNode("Dot");
    // The picture is 0.16 units wide, so scaled by 20 it is 3.2 units, or 32 pixels in the main
    // camera.
    node->GetTransform().SetLocalScale({20.0f, 20.0f, 1.0f});
    node->AddComponent<Engine::SpriteRenderer>()->sprite = dot;
    Engine::Camera* closeUp = MakeCamera("Close-up", 0.5f);
    // At x = 50 this camera is far from the dot, which reaches only 1.6 units to either side of
    // the origin.
    closeUp->GetNode().GetTransform().SetPosition({50.0f, 0.0f, -10.0f});
    closeUp->depth = 1.0f;
    closeUp->rect = {0.0f, 0.0f, 0.5f, 0.5f};
    // Taken after the sprite is loaded, so the load of its base texture is not counted.
    const auto loads = Engine::Texture::LoadCount();
    // Several frames, so that a picture made again on each of them would show in the count.
    for (int i = 0; i < 4; ++i) tw.Step();
    EXPECT_EQ(Engine::Texture::LoadCount(), loads + 1) << "one rasterisation, for the camera that shows it";
    const Engine::PixelImage frame = DrawnFrame();
    // The close-up camera fills the quarter of the frame below pixel 50, so the dot is looked for
    // just outside it.
    EXPECT_TRUE(NearColour(frame.GetPixel(53, 53), {0x20 / 255.0f, 0x60 / 255.0f, 1.0f, 1.0f}));
}

TEST_F(Frame, TheCullingMaskHidesLayersAndBehindTheCameraIsNotDrawn) {
    auto* hidden = MakeSprite("Hidden", Color::Red(), 2.0f, {-2.5f, 0, 0});
    hidden->GetNode().layer = 5;
    // Each bit stands for one layer; clearing bit 5 hides that layer and leaves the others
    // visible.
    camera->cullingMask = ~(1u << 5);
    // The camera is at z = -10, so this square lies ten units behind it.
    MakeSprite("Behind", Color::Green(), 2.0f, {2.5f, 0, -20.0f});
    const Engine::PixelImage image = DrawnFrame();
    EXPECT_TRUE(NearColour(image.GetPixel(25, 50), Color::Black()));
    EXPECT_TRUE(NearColour(image.GetPixel(75, 50), Color::Black()));
}

TEST_F(Frame, ACameraDrawsIntoARenderTextureThatAnotherShows) {
    Engine::RenderTexture target(20, 20, "Portrait");
    auto* portraitCamera = MakeCamera("Portrait Camera", 1.0f);
    portraitCamera->targetTexture = &target;
    portraitCamera->backgroundColor = Color::Green();
    // Nothing is on layer 7, so this camera draws only its green background into the target.
    portraitCamera->cullingMask = 1u << 7;
    portraitCamera->depth = 10.0f;  // targets draw first whatever their depth
    camera->cullingMask = ~(1u << 7);
    // 20 pixels at 10 per unit make a square of 2 units, which covers pixels 40 to 59 of the main
    // frame.
    Engine::Sprite* shown = Engine::Sprite::Create(&target, {}, {0.5f, 0.5f}, 10.0f);
    auto* screen = tw.World().CreateNode("Screen")->AddComponent<Engine::SpriteRenderer>();
    screen->sprite = shown;
    EXPECT_TRUE(NearColour(DrawnFrame().GetPixel(50, 50), Color::Green()));
}

TEST_F(Frame, ACameraCanBeDrawnOnceIntoATextureAndReadBack) {
    Engine::RenderTexture target(30, 20, "Capture");
    auto* capture = MakeCamera("Capture Camera", 1.0f);
    capture->targetTexture = &target;
    capture->SetEnabled(false);  // drawn only when asked
    MakeSprite("Square", Color::Red(), 1.0f, {0, 0, 0});
    Engine::PixelImage pixels;
    // The camera is drawn here without a step of the world, and its pixels are read back by the
    // same call.
    ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).RenderCamera(*capture, &pixels));
    ASSERT_EQ(pixels.Width(), 30);
    ASSERT_EQ(pixels.Height(), 20);
    // Ten pixels a unit at size 1 on a 20-pixel-high target: the unit square fills the middle.
    EXPECT_TRUE(NearColour(pixels.GetPixel(15, 10), Color::Red()));
    // The square covers pixels 10 to 19 across, so this one shows the background.
    EXPECT_TRUE(NearColour(pixels.GetPixel(2, 10), Color::Black()));
}

TEST_F(Frame, MainTextureOffsetScrollsAndWrapsThePicture) {
    Engine::PixelImage halves(4, 4, Color::Red());
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) halves.SetPixel(x, y, Color::Blue());
    Engine::Texture texture(halves, "Halves");
    // 80 pixels wide around the centre, it spans pixels 10 to 89 with the colour change at 50.
    Engine::Sprite* sprite = Engine::Sprite::Create(&texture, {}, {0.5f, 0.5f}, 0.5f);  // 8 units wide
    auto* r = tw.World().CreateNode("Scroll")->AddComponent<Engine::SpriteRenderer>();
    r->sprite = sprite;
    const Engine::PixelImage before = DrawnFrame();
    EXPECT_TRUE(NearColour(before.GetPixel(30, 50), Color::Red()));
    EXPECT_TRUE(NearColour(before.GetPixel(70, 50), Color::Blue()));
    // The offset is in picture widths. Pixel 30 lies at 0.25 and now reads 0.75, which is blue;
    // pixel 70 goes from 0.75 to 1.25 and wraps round to 0.25, which is red.
    r->GetMaterial()->SetTextureOffset("_MainTex", {0.5f, 0.0f});
    const Engine::PixelImage after = DrawnFrame();
    EXPECT_TRUE(NearColour(after.GetPixel(30, 50), Color::Blue()));
    EXPECT_TRUE(NearColour(after.GetPixel(70, 50), Color::Red()));
    // The scale is kept in the first two parts and the offset in the last two, so setting the
    // offset leaves the scale at one.
    EXPECT_EQ(r->GetMaterial()->GetVector("_MainTex_ST"), glm::vec4(1, 1, 0.5f, 0));
}

TEST_F(Frame, FlippingMirrorsThePicture) {
    Engine::PixelImage halves(4, 4, Color::Red());
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) halves.SetPixel(x, y, Color::Blue());
    Engine::Texture texture(halves, "Halves");
    auto* r = tw.World().CreateNode("Flip")->AddComponent<Engine::SpriteRenderer>();
    // The pivot is in the middle, so flipping swaps the halves while the sprite covers the same
    // pixels as before.
    r->sprite = Engine::Sprite::Create(&texture, {}, {0.5f, 0.5f}, 0.5f);
    r->flipX = true;
    const Engine::PixelImage image = DrawnFrame();
    EXPECT_TRUE(NearColour(image.GetPixel(30, 50), Color::Blue()));
    EXPECT_TRUE(NearColour(image.GetPixel(70, 50), Color::Red()));
}

TEST_F(Frame, ARepeatedDrawLooksTheSameWhenItsCachedCopyTakesOver) {
    // Software frames draw tinted and stretched pictures from copies made on the second sighting.
    Engine::PixelImage halves(8, 8, Color::Red());
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) halves.SetPixel(x, y, Color::White());
    Engine::Texture texture(halves, "Halves");
    auto* tinted = tw.World().CreateNode("Tinted")->AddComponent<Engine::SpriteRenderer>();
    // 8 / 1.3 = 6.15 units, about 61.5 pixels, so the picture is stretched by an uneven factor
    // that needs filtering.
    tinted->sprite = Engine::Sprite::Create(&texture, {}, {0.5f, 0.5f}, 1.3f);
    tinted->color = {0.5f, 1.0f, 1.0f, 1.0f};
    tinted->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
    auto* flipped = tw.World().CreateNode("Flipped")->AddComponent<Engine::SpriteRenderer>();
    flipped->sprite = tinted->sprite;
    flipped->flipX = true;
    // The two sprites overlap from about pixel 44 to 61. The pixels checked at the end, 22 and 38
    // in the first sprite and 68 and 82 in the second, keep clear of that stretch.
    flipped->GetTransform().SetPosition({2.5f, 0.0f, 0.0f});
    const Engine::PixelImage first = DrawnFrame();
    // This frame is only the second sighting; its pixels are not needed.
    DrawnFrame();
    const Engine::PixelImage third = DrawnFrame();
    // Filtering may place a colour change up to a pixel away; nothing else may differ.
    auto near = [](const Color& a, const Color& b) {
        // The three channel differences are added up, so this allows 24 of 255 in all and not for
        // each channel.
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) <= 24.0f / 255.0f;
    };
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color b = third.GetPixel(x, y);
            bool matched = false;
            // A pixel counts as equal if any of the nine around the same place in the first frame
            // matches, which lets edges move but still catches a wrong colour.
            for (int dx = -1; dx <= 1 && !matched; ++dx)
                for (int dy = -1; dy <= 1 && !matched; ++dy) matched = near(first.GetPixel(x + dx, y + dy), b);
            if (!matched) ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(NearColour(third.GetPixel(22, 50), {0.5f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(NearColour(third.GetPixel(38, 50), {0.5f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(NearColour(third.GetPixel(68, 50), Color::White()));
    EXPECT_TRUE(NearColour(third.GetPixel(82, 50), Color::Red()));
}

// A picture drawn far bigger than the frame (a camera close on it) is drawn from a kept copy of only
// the part that reaches the frame (one at its whole drawn size would be hundreds of megabytes), and
// looks as it did when SDL stretched the whole of it.
TEST_F(Frame, APictureFarBiggerThanTheFrameIsCopiedOnlyWhereItReachesTheFrame) {
    // Red fills the left half, blue the lower right quarter and white the upper right, so a copy
    // cut from the wrong part of the picture would show the wrong colours.
    Engine::PixelImage quarters(8, 8, Color::Red());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x >= 4) quarters.SetPixel(x, y, y >= 4 ? Color::White() : Color::Blue());
    Engine::Texture texture(quarters, "Quarters");
    auto* huge = tw.World().CreateNode("Huge")->AddComponent<Engine::SpriteRenderer>();
    huge->sprite = Engine::Sprite::Create(&texture, {}, {0.5f, 0.5f}, 1.0f);
    huge->color = {1.0f, 1.0f, 1.0f, 1.0f};
    huge->GetTransform().SetLocalScale({5.0f, 5.0f, 1.0f});  // 400 px across a 100 px frame
    // The picture's centre moves to pixel (57, 46), which keeps both colour edges inside the frame
    // but away from its middle.
    huge->GetTransform().SetPosition({0.7f, -0.4f, 0.0f});
    const Engine::PixelImage first = DrawnFrame();
    DrawnFrame();
    const Engine::PixelImage third = DrawnFrame();
    // The second frame may upload the copy, but the third has to find it again and upload nothing.
    EXPECT_EQ(Engine::RenderSystem::Of(tw.World()).GetRenderer().LastFrameStats().textureUploads, 0) << "the copy is kept";
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color a = first.GetPixel(x, y), b = third.GetPixel(x, y);
            if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 24.0f / 255.0f) ++differing;
        }
    // Filtering may move the colour edges by a pixel: no more than the two edges' lines may differ.
    EXPECT_LE(differing, 2 * (kWidth + kHeight));
    EXPECT_TRUE(NearColour(third.GetPixel(5, 50), Color::Red()));
    EXPECT_TRUE(NearColour(third.GetPixel(95, 95), Color::White()));
    EXPECT_TRUE(NearColour(third.GetPixel(95, 5), Color::Blue()));
}

// Two pictures that meet between pixels, each stretched from a cached copy, leave no seam.
TEST_F(Frame, StretchedPicturesThatMeetBetweenPixelsLeaveNoGap) {
    // Times ten and plus 50, the edges lie at pixels 50.43, 52.6, 55.1 and 57.7, each at a
    // different fraction of a pixel.
    for (const float edge : {0.043f, 0.26f, 0.51f, 0.77f}) {
        SCOPED_TRACE(edge);
        // 1.185 is half of 2.37, so the right side of this square and the left side of the next
        // both lie exactly on the edge.
        auto* left = MakeSprite("Left", Color::White(), 2.37f, {edge - 1.185f, 0.0f, 0.0f});
        auto* right = MakeSprite("Right", Color::White(), 2.37f, {edge + 1.185f, 0.0f, 0.0f});
        // Two frames first, so that the one checked is drawn from the cached copies.
        DrawnFrame();
        DrawnFrame();
        const Engine::PixelImage frame = DrawnFrame();
        // Each square is 23.7 pixels wide, so the pair covers at least pixels 34 to 74 for every
        // edge tried; the columns checked stay inside that and show black only if a gap opens.
        for (int x = 36; x < 72; ++x) EXPECT_TRUE(NearColour(frame.GetPixel(x, 50), Color::White())) << "column " << x;
        // Both are removed before the next round, or squares left behind would cover a gap there.
        tw.World().Destroy(&left->GetNode());
        tw.World().Destroy(&right->GetNode());
    }
}

TEST_F(Frame, ALineIsDrawnBetweenItsPointsInItsColour) {
    auto* line = tw.World().CreateNode("Line")->AddComponent<Engine::LineRenderer>();
    line->SetPositionCount(2);
    // The points fall on pixels (10, 10) and (90, 90), and a width of 0.6 units is 6 pixels. The
    // black pixel checked at (25, 75) is far off that diagonal, on the one a line with y upside
    // down would take.
    line->SetPosition(0, {-4.0f, -4.0f, 0.0f});
    line->SetPosition(1, {4.0f, 4.0f, 0.0f});
    line->startWidth = line->endWidth = 0.6f;
    line->startColor = line->endColor = Color::Green();
    const Engine::PixelImage image = DrawnFrame();
    EXPECT_TRUE(NearColour(image.GetPixel(50, 50), Color::Green()));
    EXPECT_TRUE(NearColour(image.GetPixel(25, 25), Color::Green()));
    EXPECT_TRUE(NearColour(image.GetPixel(25, 75), Color::Black()));
}

TEST_F(Frame, OverlaysDrawOverTheWorldInTheirOrderWhileSubscribed) {
    MakeSprite("Square", Color::White(), 10.0f, {0, 0, 0});
    auto& render = Engine::RenderSystem::Of(tw.World());
    // The higher order is added first on purpose: red must end up over blue because of its number
    // and not because it came later. The returned handle keeps the overlay subscribed, so it has
    // to be held while drawing.
    auto red = render.AddOverlay(5, [](Engine::Renderer& r) { r.FillRect({0, 0, 50, 50}, Color::Red()); });
    auto blue = render.AddOverlay(1, [](Engine::Renderer& r) { r.FillRect({0, 0, 100, 100}, Color::Blue()); });
    Engine::PixelImage image = DrawnFrame();
    EXPECT_TRUE(NearColour(image.GetPixel(10, 10), Color::Red()));
    EXPECT_TRUE(NearColour(image.GetPixel(90, 90), Color::Blue()));
    // Resetting the handle ends the subscription, and the next frame shows the blue that red had
    // covered.
    red.Reset();
    image = DrawnFrame();
    EXPECT_TRUE(NearColour(image.GetPixel(10, 10), Color::Blue()));
}

TEST_F(Frame, ClipRectsNestAndLimitDrawing) {
    auto& render = Engine::RenderSystem::Of(tw.World());
    auto overlay = render.AddOverlay(0, [](Engine::Renderer& r) {
        r.PushClipRect({10, 10, 50, 50});
        // The second rectangle is cut by the first: 10 to 60 and 40 to 90 leave 40 to 60 on both
        // axes. Pixel 70 lies in the inner one alone and would turn red if it replaced the outer.
        r.PushClipRect({40, 40, 50, 50});
        r.FillRect({0, 0, 100, 100}, Color::Red());
        // Each push needs its own pop, or the clipping would carry on into whatever is drawn next.
        r.PopClipRect();
        r.PopClipRect();
    });
    const Engine::PixelImage image = DrawnFrame();
    EXPECT_TRUE(NearColour(image.GetPixel(50, 50), Color::Red()));
    EXPECT_TRUE(NearColour(image.GetPixel(20, 20), Color::Black()));
    EXPECT_TRUE(NearColour(image.GetPixel(70, 70), Color::Black()));
}

TEST_F(Frame, AScreenshotIsAPngOfTheFrame) {
    MakeSprite("Square", Color::Red(), 2.0f, {0, 0, 0});
    // A frame has to be drawn before there is anything to save.
    tw.Step();
    const std::string file = tw.DataDir() + "/shot.png";
    ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).SaveScreenshot(file));
    const Engine::PixelImage read = Engine::PixelImage::Load(file);
    ASSERT_EQ(read.Width(), kWidth);
    ASSERT_EQ(read.Height(), kHeight);
    EXPECT_TRUE(NearColour(read.GetPixel(50, 50), Color::Red()));
    EXPECT_TRUE(NearColour(read.GetPixel(5, 5), Color::Black()));
    // No temporary file may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST(Screenshot, ADeviceOrPipeIsWrittenToAndNotReplacedByAFile) {
    Testing::TestWorld tw;
    // A fifo stands in for /dev/null: held open both ways here, so writing to it does not block.
    const std::string fifo = tw.DataDir() + "/shot.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening for both reading and writing gives the fifo a reader, so the save does not wait for
    // one. A picture of 4 by 4 pixels is small enough to fit in the pipe's buffer until it is read
    // below.
    const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(Engine::PixelImage(4, 4, Color::Red()).SavePng(fifo));
    // The word struct is needed because a function of the same name hides the type.
    struct stat after {};
    ASSERT_EQ(::lstat(fifo.c_str(), &after), 0);
    // Had the save moved a finished file over this path, a regular file would stand here instead
    // of the fifo.
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    unsigned char head[8] = {};
    // A PNG begins with a signature of eight bytes, whose second to fourth are the letters checked
    // below.
    EXPECT_EQ(::read(fd, head, sizeof head), 8);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    ::close(fd);
    EXPECT_FALSE(std::filesystem::exists(fifo + ".tmp"));
}

TEST(Screenshot, AHeadlessRunDrawsInSoftwareAndWritesTheClosingScreenshot) {
    Testing::TestWorld tw;
    Engine::Node* cameraNode = tw.World().CreateNode("Camera");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    cameraNode->AddComponent<Engine::Camera>()->backgroundColor = Color::Blue();
    auto& render = Engine::RenderSystem::Of(tw.World());
    const std::string file = tw.DataDir() + "/closing.png";
    // Asked for before the run, because the picture is written as the run closes and RunLoop
    // returns only after that.
    render.ScreenshotWhenClosing(file);
    Engine::RunOptions options;
    options.headless = true;
    // The frame limit is what ends the run, as there is no window to close.
    options.frames = 2;
    options.width = 54;
    options.height = 96;
    EXPECT_EQ(Engine::RunLoop(tw.World(), options), 0);
    EXPECT_TRUE(render.ClosingScreenshotOk());
    const Engine::PixelImage shot = Engine::PixelImage::Load(file);
    ASSERT_EQ(shot.Width(), 54);
    ASSERT_EQ(shot.Height(), 96);
    EXPECT_TRUE(NearColour(shot.GetPixel(27, 48), Color::Blue()));
    // The run's renderer is gone with the run.
    Engine::PixelImage after;
    // Takes in whatever the failing read reports; the messages themselves are not checked.
    RenderTesting::ReportCapture quiet;
    // The system still hands out a renderer after the run, but one with no pixels to read.
    EXPECT_FALSE(render.GetRenderer().ReadPixels(after));
}

TEST(Screenshot, WithoutPixelsOrAFolderItFailsWithAReason) {
    Testing::TestWorld tw;
    RenderTesting::ReportCapture reports;
    auto& render = Engine::RenderSystem::Of(tw.World());
    // No software renderer has been chosen yet, so a frame passes without leaving any pixels.
    tw.Step();
    EXPECT_FALSE(render.SaveScreenshot(tw.DataDir() + "/null.png"));
    EXPECT_TRUE(reports.Contains("no pixels"));
    // With pixels now at hand, the next failure can only come from the path.
    ASSERT_TRUE(render.UseSoftwareRenderer(8, 8));
    // The folders do not exist and saving must not create them; it fails and reports why.
    EXPECT_FALSE(render.SaveScreenshot(tw.DataDir() + "/no/such/folder/shot.png"));
    EXPECT_TRUE(reports.Contains("Could not write"));
}

}  // namespace
