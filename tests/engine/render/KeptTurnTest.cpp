#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

#include "CountedAllocations.h"

// Turned and sheared pictures drawn the same way frame after frame are blended on from what SDL
// made of them the first time: every such frame must equal the one SDL drew itself.
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Every alpha and shade somewhere, clear and opaque edges too.
Engine::PixelImage Picture(int w, int h, int seed) {
    Engine::PixelImage image(w, h);
    auto& bytes = image.Bytes();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &bytes[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x * 7 + seed);
            p[1] = static_cast<std::uint8_t>(y * 11 + seed * 3);
            p[2] = static_cast<std::uint8_t>(x * y + seed);
            p[3] = static_cast<std::uint8_t>(x < 2 ? 0 : y + 2 >= h ? 255 : (x * 9 + y * 5 + seed) % 256);
        }
    return image;
}

// Half-transparent in places, so the frame's own alpha is blended too.
Engine::PixelImage Under() {
    Engine::PixelImage image(kWidth, kHeight);
    auto& bytes = image.Bytes();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &bytes[static_cast<std::size_t>((y * kWidth + x) * 4)];
            const unsigned v = static_cast<unsigned>(x * 7 + y * 13);
            p[0] = static_cast<std::uint8_t>(v);
            p[1] = static_cast<std::uint8_t>(v >> 1);
            p[2] = static_cast<std::uint8_t>(255 - v);
            p[3] = static_cast<std::uint8_t>(y % 2 ? 255 : (v * 5) & 255);
        }
    return image;
}

struct Case {
    std::string name;
    // Centre (y up), drawn size, turn in degrees (counter-clockwise).
    glm::vec2 centre;
    glm::vec2 size;
    float degrees = 0.0f;
    // Along `across` by this much of the height: a sheared quad, drawn as triangles.
    float shear = 0.0f;
    bool mirrored = false;
    bool uvMirrored = false;
    Engine::Color colour = Engine::Color::White();
    float grey = 0.0f;
    // A clip over part of the frame, when its width is above 0.
    Engine::Rect clip{0.0f, 0.0f, 0.0f, 0.0f};
    // Left to SDL every frame: a sheared quad reaching past the frame's left or top edge.
    bool bySdlOnly = false;
};

Engine::QuadDraw QuadOf(const Case& c, const Engine::Texture& texture) {
    const float t = c.degrees * 3.14159265f / 180.0f;
    const glm::vec2 across{std::cos(t) * c.size.x, std::sin(t) * c.size.x};
    const glm::vec2 up = glm::vec2{-std::sin(t) * c.size.y, std::cos(t) * c.size.y} + across * (c.shear / c.size.x * c.size.y);
    const glm::vec2 bottomLeft = c.centre - (across + up) * 0.5f;
    Engine::QuadDraw quad;
    quad.texture = &texture;
    quad.corners = {bottomLeft, bottomLeft + up, bottomLeft + up + across, bottomLeft + across};
    if (c.mirrored) quad.corners = {quad.corners[3], quad.corners[2], quad.corners[1], quad.corners[0]};
    if (c.uvMirrored) quad.uv = {1.0f, 0.0f, -1.0f, 1.0f};
    quad.color = c.colour;
    quad.greyscale = c.grey;
    return quad;
}

struct Drawn {
    Engine::PixelImage pixels;
    int kept = 0;
};

// The frame's pixels replaced by `under`'s, alpha and all.
void DrawUnder(Engine::SdlRenderer& renderer, const Engine::Texture& under) {
    Engine::QuadDraw background;
    background.texture = &under;
    background.corners = Engine::QuadDraw::CornersOf({0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)});
    background.blend = Engine::BlendMode::Opaque;
    renderer.DrawQuad(background);
}

Drawn DrawFrame(Engine::SdlRenderer& renderer, const Engine::Texture& under, const Engine::Texture& picture, const Case& c) {
    renderer.BeginFrame();
    DrawUnder(renderer, under);
    if (c.clip.width > 0.0f) renderer.PushClipRect(c.clip);
    renderer.DrawQuad(QuadOf(c, picture));
    // SDL's own drawing after a kept copy is made still keeps to the clip.
    Engine::QuadDraw flat;
    flat.corners = {glm::vec2{30.0f, 20.0f}, glm::vec2{38.0f, 100.0f}, glm::vec2{140.0f, 90.0f}, glm::vec2{132.0f, 10.0f}};
    flat.color = {0.3f, 0.9f, 0.2f, 0.25f};
    renderer.DrawQuad(flat);
    if (c.clip.width > 0.0f) renderer.PopClipRect();
    Drawn drawn;
    EXPECT_TRUE(renderer.ReadPixels(drawn.pixels));
    renderer.EndFrame();
    drawn.kept = renderer.LastFrameStats().keptCopies;
    return drawn;
}

int Differing(const Engine::PixelImage& a, const Engine::PixelImage& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.Bytes().size(); i += 4)
        n += a.Bytes()[i] != b.Bytes()[i] || a.Bytes()[i + 1] != b.Bytes()[i + 1] || a.Bytes()[i + 2] != b.Bytes()[i + 2] ||
             a.Bytes()[i + 3] != b.Bytes()[i + 3];
    return n;
}

TEST(KeptTurns, FramesFromKeptCopiesEqualSdlsOwnToTheBit) {
    const std::vector<Case> cases = {
        {"turned a little", {60.3f, 50.7f}, {37.0f, 29.0f}, 8.0f},
        {"turned back", {80.0f, 60.0f}, {37.0f, 29.0f}, -8.0f},
        {"barely turned", {50.5f, 40.25f}, {37.0f, 29.0f}, 0.4808f},
        {"turned far, stretched", {70.0f, 60.0f}, {44.4f, 31.2f}, 71.9999f},
        {"quarter turn", {70.0f, 60.0f}, {37.0f, 29.0f}, 90.0f},
        {"half turn, shrunk", {70.0f, 60.0f}, {20.5f, 15.0f}, 180.0f},
        {"mirrored", {66.6f, 58.2f}, {37.0f, 29.0f}, 0.0f, 0.0f, true},
        {"mirrored and turned", {66.6f, 58.2f}, {36.3f, 29.8f}, -33.3f, 0.0f, true},
        {"texture mirrored, turned", {66.6f, 58.2f}, {37.0f, 29.0f}, 12.0f, 0.0f, false, true},
        {"mirrored both ways, turned, stretched", {66.0f, 58.0f}, {48.0f, 40.0f}, 20.0f, 0.0f, true, true},
        {"tinted", {60.0f, 50.0f}, {37.0f, 29.0f}, 8.0f, 0.0f, false, false, {0.8f, 0.5f, 0.3f, 1.0f}},
        {"faded", {60.0f, 50.0f}, {37.0f, 29.0f}, -2.0f, 0.0f, false, false, {1.0f, 1.0f, 1.0f, 0.5f}},
        {"grey", {60.0f, 50.0f}, {37.0f, 29.0f}, 8.0f, 0.0f, false, false, Engine::Color::White(), 1.0f},
        {"half grey", {60.0f, 50.0f}, {37.0f, 29.0f}, 8.0f, 0.0f, false, false, Engine::Color::White(), 0.5f},
        {"off the left", {6.0f, 50.0f}, {37.0f, 29.0f}, 8.0f},
        {"off the top", {60.0f, 117.0f}, {37.0f, 29.0f}, -8.0f},
        {"off the right and bottom", {156.2f, 3.4f}, {37.0f, 29.0f}, 30.0f},
        {"across a clip", {60.0f, 50.0f}, {37.0f, 29.0f}, 8.0f, 0.0f, false, false, Engine::Color::White(), 0.0f, {55.0f, 41.0f, 40.0f, 30.0f}},
        {"sheared", {60.3f, 50.7f}, {37.0f, 29.0f}, 0.0f, 0.2f},
        {"sheared and turned", {70.0f, 60.0f}, {41.0f, 30.0f}, 3.0f, -0.15f},
        {"sheared, tinted", {70.0f, 60.0f}, {41.0f, 30.0f}, 0.0f, 0.1f, false, false, {0.2f, 0.19f, 0.25f, 1.0f}},
        {"sheared, faded", {70.0f, 60.0f}, {41.0f, 30.0f}, 0.0f, 0.1f, false, false, {0.78f, 0.7f, 0.35f, 0.5f}},
        {"sheared, mirrored", {70.0f, 60.0f}, {41.0f, 30.0f}, 2.0f, 0.1f, true},
        {"sheared across a clip", {70.0f, 60.0f}, {41.0f, 30.0f}, 0.0f, 0.2f, false, false, Engine::Color::White(), 0.0f, {40.0f, 55.0f, 90.0f, 12.0f}},
        {"sheared off the left", {4.0f, 60.0f}, {41.0f, 30.0f}, 0.0f, 0.2f, false, false, Engine::Color::White(), 0.0f, {}, true},
        {"sheared off the bottom right", {158.0f, 2.0f}, {41.0f, 30.0f}, 0.0f, 0.2f},
    };
    const Engine::Texture under(Under());
    const Engine::Texture picture(Picture(37, 29, 5));
    auto plainRenderer = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
    if (!plainRenderer) GTEST_SKIP() << "no software renderer";
    const Drawn plain = DrawFrame(*plainRenderer, under, picture, {"out of sight", {-100.0f, -100.0f}, {1.0f, 1.0f}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto renderer = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
        ASSERT_TRUE(renderer);
        const Drawn bySdl = DrawFrame(*renderer, under, picture, c);
        EXPECT_EQ(bySdl.kept, 0);
        EXPECT_GT(Differing(bySdl.pixels, plain.pixels), 100);
        // The second frame makes the kept copy, the third only blends it on.
        for (int frame = 2; frame <= 3; ++frame) {
            const Drawn again = DrawFrame(*renderer, under, picture, c);
            EXPECT_EQ(Differing(again.pixels, bySdl.pixels), 0) << "frame " << frame;
            EXPECT_EQ(again.kept > 0, !c.bySdlOnly) << "frame " << frame;
        }
    }
}

// A picture given new pixels is drawn with them at once, not from a copy of the old ones.
TEST(KeptTurns, NewPixelsAreNotDrawnFromAnOldCopy) {
    auto renderer = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    const Engine::Texture under(Under());
    Engine::Texture picture(Picture(37, 29, 5));
    const Case turned{"turned", {60.3f, 50.7f}, {37.0f, 29.0f}, 8.0f};
    const Case sheared{"sheared", {90.0f, 60.0f}, {37.0f, 29.0f}, 0.0f, 0.2f};
    for (const Case& c : {turned, sheared}) {
        SCOPED_TRACE(c.name);
        picture.SetPixels(Picture(37, 29, 5));
        for (int frame = 0; frame < 3; ++frame) DrawFrame(*renderer, under, picture, c);
        picture.SetPixels(Picture(37, 29, 90));
        auto fresh = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
        const Drawn expected = DrawFrame(*fresh, under, picture, c);
        EXPECT_EQ(Differing(DrawFrame(*renderer, under, picture, c).pixels, expected.pixels), 0);
    }
}

// Once the kept poses fill their bytes, the oldest give way to new ones: such a pose drawn again is
// made again, the same, and poses coming and going allocate nothing once the store is made.
TEST(KeptTurns, APoseThatGaveWayIsDrawnRightWhenItComesBack) {
    auto renderer = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    // Room for one of these poses, not two.
    renderer->LimitCopyBytes(std::size_t{1} << 20, 12000);
    const Engine::Texture under(Under());
    const Engine::Texture picture(Picture(37, 29, 5));
    const Case wide{"wide", {60.3f, 50.7f}, {37.0f, 29.0f}, 45.0f};
    const Case held{"held", {80.0f, 60.0f}, {37.0f, 29.0f}, 3.0f};
    const Case late{"late", {70.0f, 55.0f}, {37.0f, 29.0f}, 6.0f};
    for (const Case& c : {wide, held, late})
        for (int frame = 0; frame < 3; ++frame) DrawFrame(*renderer, under, picture, c);
    for (const Case& c : {wide, late, held, wide}) {
        SCOPED_TRACE(c.name);
        auto fresh = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
        const Drawn expected = DrawFrame(*fresh, under, picture, c);
        for (int frame = 0; frame < 2; ++frame) {
            const Drawn again = DrawFrame(*renderer, under, picture, c);
            EXPECT_EQ(Differing(again.pixels, expected.pixels), 0) << "frame " << frame;
            EXPECT_GT(again.kept, 0) << "frame " << frame;
        }
    }
    // A staff member turning through angles, each drawn twice (so kept), over and over.
    const auto turning = [&](int frame) {
        renderer->BeginFrame();
        DrawUnder(*renderer, under);
        renderer->DrawQuad(QuadOf({"turning", {60.0f, 50.0f}, {37.0f, 29.0f}, static_cast<float>(frame / 2 % 40) * 1.5f}, picture));
        renderer->EndFrame();
    };
    for (int frame = 0; frame < 80; ++frame) turning(frame);
    RenderTesting::CountedAllocations counted;
    for (int frame = 80; frame < 400; ++frame) turning(frame);
    EXPECT_EQ(counted.Made(), 0u);
}

// In software most pictures go onto the frame straight from their own pixels: SDL's copy of one is
// made only when SDL must draw it, and let go once it has not for a while.
TEST(KeptTurns, SdlsCopyOfAPictureIsMadeOnlyWhileSdlDrawsIt) {
    auto renderer = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    const Engine::Texture under(Under());
    const Engine::Texture picture(Picture(37, 29, 5));
    const auto uploads = [&] { return renderer->LastFrameStats().textureUploads; };
    const Case straight{"straight", {60.5f, 50.5f}, {37.0f, 29.0f}};
    const Case turned{"turned", {60.3f, 50.7f}, {37.0f, 29.0f}, 8.0f};
    const Case tintedTurn{"tinted turn", {60.3f, 50.7f}, {37.0f, 29.0f}, -20.0f, 0.0f, false, false, {0.9f, 0.2f, 0.4f, 0.7f}};
    DrawFrame(*renderer, under, picture, straight);
    EXPECT_EQ(uploads(), 0) << "both pictures copied straight";
    DrawFrame(*renderer, under, picture, tintedTurn);
    EXPECT_EQ(uploads(), 1);
    auto fresh = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
    const Drawn expected = DrawFrame(*fresh, under, picture, turned);
    // Kept from SDL's copy after a tinted draw of it.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Differing(DrawFrame(*renderer, under, picture, turned).pixels, expected.pixels), 0) << "frame " << frame;
    EXPECT_EQ(uploads(), 0);
    for (int frame = 0; frame < 200; ++frame) DrawFrame(*renderer, under, picture, straight);
    DrawFrame(*renderer, under, picture, turned);
    EXPECT_EQ(uploads(), 1) << "made again after it was let go";
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(Differing(DrawFrame(*renderer, under, picture, turned).pixels, expected.pixels), 0) << "frame " << frame;
}

// A render texture's pixels change with no new version: it is drawn from them every frame.
TEST(KeptTurns, RenderTexturesAreDrawnFromTheirPixelsOfTheFrame) {
    const Engine::Texture under(Under());
    Engine::RenderTexture target(37, 29);
    const Case turned{"turned", {60.3f, 50.7f}, {37.0f, 29.0f}, 8.0f};
    const Case sheared{"sheared", {90.0f, 60.0f}, {37.0f, 29.0f}, 0.0f, 0.2f};
    const auto drawWith = [&](Engine::SdlRenderer& renderer, const Engine::Color& colour, const Case& c) {
        renderer.BeginFrame();
        EXPECT_TRUE(renderer.SetRenderTarget(&target));
        renderer.Clear(colour);
        EXPECT_TRUE(renderer.SetRenderTarget(nullptr));
        DrawUnder(renderer, under);
        renderer.DrawQuad(QuadOf(c, target));
        Engine::PixelImage pixels;
        EXPECT_TRUE(renderer.ReadPixels(pixels));
        renderer.EndFrame();
        return pixels;
    };
    for (const Case& c : {turned, sheared}) {
        SCOPED_TRACE(c.name);
        auto renderer = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
        if (!renderer) GTEST_SKIP() << "no software renderer";
        for (int frame = 0; frame < 3; ++frame) drawWith(*renderer, {0.9f, 0.2f, 0.1f, 0.8f}, c);
        const Engine::PixelImage now = drawWith(*renderer, {0.1f, 0.3f, 0.9f, 0.6f}, c);
        auto fresh = Engine::SdlRenderer::CreateSoftware(kWidth, kHeight);
        EXPECT_EQ(Differing(now, drawWith(*fresh, {0.1f, 0.3f, 0.9f, 0.6f}, c)), 0);
    }
}

}  // namespace
