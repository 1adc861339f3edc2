#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

#include "CountedAllocations.h"

namespace {

using Engine::BlendMode;
using Engine::Color;
using Engine::PixelImage;
using Engine::QuadDraw;
using Engine::Rect;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Every shade and alpha somewhere, clear and opaque corners too.
PixelImage Picture(int seed) {
    PixelImage p(21, 17);
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            p.SetPixel(x, y, {((x * 12 + seed) % 256) / 255.0f, ((y * 15 + seed * 3) % 256) / 255.0f, ((x * y + seed) % 256) / 255.0f,
                              x < 3 ? 0.0f : x > 17 ? 1.0f : ((x * 29 + y * 7) % 256) / 255.0f});
    return p;
}

// The picture at its own size or stretched: whole, half off the frame's left edge, and cut by a clip.
struct Scene {
    explicit Scene(float s = 1.0f) : scale(s) {}
    float scale = 1.0f;
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
    Engine::Texture texture{Picture(0), "Picture"};

    PixelImage Draw(const Color& tint, BlendMode blend = BlendMode::Alpha) {
        renderer->BeginFrame();
        renderer->Clear({0.2f, 0.4f, 0.6f, 1.0f});
        QuadDraw quad;
        quad.texture = &texture;
        quad.color = tint;
        quad.blend = blend;
        const float w = 21.0f * scale, h = 17.0f * scale;
        for (const Rect at : {Rect{30.0f, 20.0f, w, h}, Rect{-9.0f, 2.0f, w, h}}) {
            quad.corners = QuadDraw::CornersOf(at);
            renderer->DrawQuad(quad);
        }
        renderer->PushClipRect({10.0f, 25.0f, 13.0f, 9.0f});
        quad.corners = QuadDraw::CornersOf({8.0f, 24.0f, w, h});
        renderer->DrawQuad(quad);
        renderer->PopClipRect();
        renderer->EndFrame();
        PixelImage frame;
        EXPECT_TRUE(renderer->ReadPixels(frame));
        return frame;
    }
    int Copies() const { return renderer->LastFrameStats().textureUploads; }
};

// A tint drawn once is blended on the fly, one held is drawn from a copy kept from its second frame
// on: both give exactly the same pixels, and a tint that fades, new every frame, makes no copies.
// Stretched, the fade is tinted on the way from the untinted copy of that size.
TEST(TintedDraw, AFadingTintMakesNoCopiesAndLooksAsAKeptCopyWould) {
    for (const float scale : {1.0f, 1.5f})
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Opaque}) {
        SCOPED_TRACE(testing::Message() << (blend == BlendMode::Alpha ? "blended" : "opaque") << " at " << scale);
        Scene fading(scale);
        if (!fading.renderer) GTEST_SKIP() << "no software renderer";
        for (int i = 0; i < 3; ++i) fading.Draw(Color::White(), blend);
        for (int step = 1; step <= 8; ++step) {
            const Color tint{1.0f - 0.05f * static_cast<float>(step), 1.0f, 0.9f, 1.0f - 0.1f * static_cast<float>(step)};
            const PixelImage onTheFly = fading.Draw(tint, blend);
            EXPECT_EQ(fading.Copies(), 0) << "step " << step;
            // The same tint held in a renderer of its own, until drawn from its kept copy.
            Scene held(scale);
            held.Draw(tint, blend);
            held.Draw(tint, blend);
            EXPECT_EQ(held.Copies(), 1) << "made on the second frame";
            const PixelImage fromCopy = held.Draw(tint, blend);
            EXPECT_EQ(held.Copies(), 0) << "kept";
            EXPECT_EQ(onTheFly.Bytes(), fromCopy.Bytes()) << "step " << step;
        }
    }
}

// New pixels in the same texture (a text or a rasterisation redrawn in place) are what is drawn
// next, tinted, whether a copy of the old ones was kept or the tint is new.
TEST(TintedDraw, NewPixelsOfATextureAreDrawnAndNotItsOldTintedCopy) {
    const Color tint{0.5f, 0.8f, 1.0f, 0.7f};
    Scene scene;
    if (!scene.renderer) GTEST_SKIP() << "no software renderer";
    for (int i = 0; i < 3; ++i) scene.Draw(tint);
    PixelImage other = Picture(77);
    scene.texture.SwapPixels(other);
    const PixelImage swapped = scene.Draw(tint);
    const PixelImage swappedNewTint = scene.Draw({0.3f, 0.8f, 1.0f, 0.7f});

    Scene fresh;
    fresh.texture.SetPixels(Picture(77));
    EXPECT_EQ(swapped.Bytes(), fresh.Draw(tint).Bytes());
    EXPECT_EQ(swappedNewTint.Bytes(), fresh.Draw({0.3f, 0.8f, 1.0f, 0.7f}).Bytes());
}

// Once the copies fill their bytes, the oldest give way to new ones: the copies are made again as
// they are drawn, the frames stay the same as with room for all, and nothing is allocated once
// every size has been seen.
TEST(TintedDraw, CopiesThatGaveWayAreMadeAgainTheSame) {
    Scene roomy, tight;
    if (!roomy.renderer) GTEST_SKIP() << "no software renderer";
    // Room for one of the copies drawn each frame below, not for the others.
    tight.renderer->LimitCopyBytes(12000, std::size_t{1} << 20);
    const auto draw = [](Scene& scene, int frame) {
        scene.renderer->BeginFrame();
        scene.renderer->Clear({0.2f, 0.4f, 0.6f, 1.0f});
        QuadDraw quad;
        quad.texture = &scene.texture;
        for (const float scale : {1.5f, 2.0f, 2.5f}) {
            quad.color = {1.0f, 0.8f, 0.7f, frame % 2 ? 0.9f : 1.0f};
            quad.corners = QuadDraw::CornersOf({2.0f * scale, 1.0f, 21.0f * scale, 17.0f * scale});
            scene.renderer->DrawQuad(quad);
        }
        scene.renderer->EndFrame();
    };
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        draw(roomy, frame);
        draw(tight, frame);
        PixelImage a, b;
        ASSERT_TRUE(roomy.renderer->ReadPixels(a));
        ASSERT_TRUE(tight.renderer->ReadPixels(b));
        EXPECT_EQ(a.Bytes(), b.Bytes());
        if (frame >= 3) EXPECT_GE(tight.Copies(), 2) << "made again as they gave way";
    }
    RenderTesting::CountedAllocations counted;
    for (int frame = 6; frame < 40; ++frame) draw(tight, frame);
    EXPECT_EQ(counted.Made(), 0u);
}

}  // namespace
