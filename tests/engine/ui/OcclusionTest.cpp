/*
 * Checks that an opaque panel over the whole screen stops what lies below it from being drawn, and
 * that a panel leaving gaps does not. Build sets up the scene, a case may then alter the panel,
 * Frame steps the world and reads the pixels back, and QuadsDrawn tells how much that frame drew.
 * Pixels alone can't show that something was skipped, since a covered box looks the same drawn or
 * not, so the tests look at both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

// A lab under a screen: a world camera drawing a red sprite over the whole view, a lower canvas
// with a green box in the middle, and on a higher canvas a blue panel over the whole screen, made
// differently by each case. Drawn in software at 540 x 960.
class Occlusion : public UiTest {
public:
    using UiTest::MakeRect;

    void Build() {
        if (!RenderSystem::Of(World()).UseSoftwareRenderer(540, 960)) GTEST_SKIP() << "no software renderer";
        Node* cameraNode = World().CreateNode("Camera");
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        cameraNode->AddComponent<Camera>()->orthographicSize = 5.0f;
        Node* world = World().CreateNode("Floor");
        world->GetTransform().SetLocalScale({2000, 2000, 1});
        world->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(Texture::White());
        world->GetComponent<SpriteRenderer>()->color = Color::Red();

        lower = MakeCanvas("Lower", 0);
        // At half scale (540 / 1080) this covers 200 x 200 pixels round (270, 480), a point the
        // tests sample.
        lowerBox = &MakeBox(lower->GetNode(), "Box", {0, 0}, {400, 400});
        lowerBox->GetNode().AddComponent<Image>()->color = Color::Green();

        upper = MakeCanvas("Upper", 1);
        // Anchors at opposite corners with a zero size make the panel exactly as large as its
        // canvas.
        panel = &MakeRect(upper->GetNode(), "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        panelImage = panel->GetNode().AddComponent<Image>();
        panelImage->color = Color::Blue();
    }

    PixelImage Frame() {
        Step();
        PixelImage frame;
        EXPECT_TRUE(RenderSystem::Of(World()).GetRenderer().ReadPixels(frame));
        return frame;
    }
    // Speaks of the last frame drawn, so call it after Frame.
    int QuadsDrawn() { return static_cast<int>(RenderSystem::Of(World()).GetRenderer().LastFrameStats().quads); }

    // Null until Build fills them in.
    Canvas* lower = nullptr;
    Canvas* upper = nullptr;
    RectTransform* lowerBox = nullptr;
    RectTransform* panel = nullptr;
    Image* panelImage = nullptr;
};

// The limits are tight because a panel at 0.99 alpha lets only about 0.01 of the colour below
// through; looser ones would take that for solid blue.
bool IsBlue(const Color& c) { return c.r < 0.01f && c.g < 0.01f && c.b > 0.99f; }

TEST_F(Occlusion, AnOpaquePanelOverTheScreenHidesTheCamerasAndTheCanvasesBelow) {
    Build();
    // Something drawn over the panel still shows.
    auto* badge = MakeImage(upper->GetNode(), "Badge", {0, 0}, {100, 100}, Color::White());
    const PixelImage frame = Frame();
    // The badge covers 50 x 50 pixels round the centre, so this point lies on bare panel while
    // (270, 480) is white.
    EXPECT_TRUE(IsBlue(frame.GetPixel(270, 700)));
    EXPECT_TRUE(IsBlue(frame.GetPixel(0, 0)));
    EXPECT_TRUE(IsBlue(frame.GetPixel(539, 959)));
    EXPECT_EQ(frame.GetPixel(270, 480), Color::White());
    // The panel and the badge: neither the floor nor the green box was drawn.
    EXPECT_EQ(QuadsDrawn(), 2);

    // Changed while hidden, it shows as changed once the panel goes.
    lowerBox->SetSizeDelta({300, 300});
    // Draws a frame with the box still covered, so its new size has to survive a frame in which
    // the box is skipped.
    Frame();
    panel->GetNode().SetActive(false);
    badge->GetNode().SetActive(false);
    const PixelImage open = Frame();
    EXPECT_EQ(open.GetPixel(270, 480), Color::Green());
    EXPECT_EQ(open.GetPixel(10, 10), Color::Red());
    EXPECT_FLOAT_EQ(lowerBox->GetRect().width, 300);
}

struct NotACover {
    const char* name;
    // Runs after Build and before the first Frame. The lambdas are not members of the fixture, so
    // what they touch there has to be public.
    std::function<void(Occlusion&)> make;
};
void PrintTo(const NotACover& c, std::ostream* out) { *out << c.name; }

class WhatShowsThrough : public Occlusion, public ::testing::WithParamInterface<NotACover> {};

// Each panel leaves some of what is below it showing: the screen must be drawn as it was before
// anything was skipped, the green box and the red floor included.
TEST_P(WhatShowsThrough, IsDrawn) {
    Build();
    GetParam().make(*this);
    const PixelImage frame = Frame();
    // The floor, the box and at least one quad for the panel, which may take more when sliced.
    EXPECT_GE(QuadsDrawn(), 3);
    bool showsThrough = false;
    // The centre and a point one pixel in from each corner; a single one that isn't blue is
    // enough. A turn of one degree moves the panel's edges near the corners by about 5 to 8 pixels
    // (270 and 480 times 0.0175), and a gap of 10 units is 5 pixels, so both uncover a point.
    for (const glm::ivec2 at : {glm::ivec2{270, 480}, glm::ivec2{1, 1}, glm::ivec2{538, 1}, glm::ivec2{1, 958}, glm::ivec2{538, 958}})
        if (!IsBlue(frame.GetPixel(at.x, at.y))) showsThrough = true;
    EXPECT_TRUE(showsThrough);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, WhatShowsThrough,
    ::testing::Values(
        NotACover{"PartlyTransparent", [](Occlusion& t) { t.panelImage->color.a = 0.9f; }},
        NotACover{"UnderAFadedGroup", [](Occlusion& t) { t.panel->GetNode().AddComponent<CanvasGroup>()->alpha = 0.99f; }},
        NotACover{"ShortOfTheEdge", [](Occlusion& t) { t.panel->Stretch(0, 0, 0, 10); }},
        NotACover{"Turned",
                  [](Occlusion& t) { t.panel->GetTransform().SetLocalEulerAngles({0, 0, 1}); }},
        NotACover{"Clipped",
                  [](Occlusion& t) {
                      Node& view = t.MakeRect(t.upper->GetNode(), "View", {0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                                       .GetNode();
                      view.AddComponent<RectMask2D>();
                      // The panel moves under the view before it is stretched, since the insets
                      // count from its parent's edges. Negative ones push it 500 units outside the
                      // view, so its rect alone still covers the screen and only the mask leaves a
                      // border open.
                      t.panel->GetNode().SetParent(&view, false);
                      t.panel->Stretch(-500, -500, -500, -500);
                  }},
        NotACover{"APictureWithClearCorners",
                  [](Occlusion& t) {
                      PixelImage pixels(8, 8, Color::Blue());
                      // Stretched over 540 x 960, one clear pixel of the 8 x 8 opens about 67 x
                      // 120 pixels in one corner.
                      pixels.SetPixel(0, 0, Color::Clear());
                      // Static because the sprite gets a bare pointer, and the texture must
                      // outlive this lambda until the frame is drawn.
                      static std::unique_ptr<Texture> rounded;
                      rounded = std::make_unique<Texture>(pixels, "Rounded");
                      t.panelImage->sprite = Sprite::Create(rounded.get());
                      // The image's colour tints the picture; white leaves its own blue unchanged.
                      t.panelImage->color = Color::White();
                  }},
        NotACover{"Sliced", [](Occlusion& t) {
                      PixelImage pixels(8, 8, Color::Blue());
                      static std::unique_ptr<Texture> frame;
                      frame = std::make_unique<Texture>(pixels, "Frame");
                      Sprite* sprite = Sprite::Create(frame.get());
                      sprite->SetBorder({2, 2, 2, 2});
                      t.panelImage->sprite = sprite;
                      t.panelImage->type = Image::Type::Sliced;
                      // The picture is solid blue, so the only opening is the middle slice left
                      // out here, through which the green box shows.
                      t.panelImage->fillCenter = false;
                      t.panelImage->color = Color::White();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
