#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareBlend.h"

namespace {

namespace Blend = Engine::SoftwareBlend;

constexpr int kWidth = 259;
constexpr int kHeight = 40;

// Every alpha along a row, the channels varying with the row; the frame under it every shade and
// alpha too, so all (source, frame, alpha) meet somewhere.
std::vector<std::uint8_t> Source() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth * kHeight * 4));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kWidth + x) * 4)];
            p[0] = static_cast<std::uint8_t>(y * 37 + x);
            p[1] = static_cast<std::uint8_t>(255 - y * 11);
            p[2] = static_cast<std::uint8_t>(x * 3 + y);
            // Whole blocks of four clear or opaque too, which take their own path.
            p[3] = static_cast<std::uint8_t>(y % 5 == 0 ? 0 : y % 5 == 1 ? 255 : x);
        }
    return rgba;
}

std::vector<std::uint32_t> Under() {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t v = static_cast<std::uint32_t>(x * 7 + y * 13);
            frame[static_cast<std::size_t>(y * kWidth + x)] =
                ((y % 2 ? 255u : (v * 5) & 255u) << 24) | ((v & 255u) << 16) | (((v >> 1) & 255u) << 8) | ((255u - v) & 255u);
        }
    return frame;
}

// What SDL's own software renderer makes of the copy.
std::vector<std::uint32_t> SdlCopy(const std::vector<std::uint8_t>& rgba, SDL_BlendMode mode, const SDL_Rect& from, const SDL_Rect& to) {
    std::vector<std::uint32_t> frame = Under();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    // As the renderer keeps pictures: in the frame's own layout.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(kWidth * kHeight));
    SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), kWidth * 4);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(t, nullptr, argb.data(), kWidth * 4);
    SDL_SetTextureBlendMode(t, mode);
    SDL_RenderCopy(r, t, &from, &to);
    SDL_RenderFlush(r);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return frame;
}

int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST(SoftwareBlend, CopiesComeOutAsSdlsOwnToTheBit) {
    if (SDL_Init(0) != 0) GTEST_SKIP() << "no SDL";
    const std::vector<std::uint8_t> rgba = Source();
    // Whole rows, and a part at odd places and widths (the four-pixel steps and their tails).
    for (const SDL_Rect part : {SDL_Rect{0, 0, kWidth, kHeight}, SDL_Rect{3, 2, 250, 31}, SDL_Rect{1, 5, 6, 9}}) {
        for (const bool blend : {true, false}) {
            const SDL_Rect to{part.x + 1, part.y + 1, part.w - 1, part.h - 1};
            const SDL_Rect from{part.x, part.y, part.w - 1, part.h - 1};
            const std::vector<std::uint32_t> expected = SdlCopy(rgba, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, from, to);
            std::vector<std::uint32_t> ours = Under();
            Blend::Copy({ours.data(), kWidth}, to.x, to.y, rgba.data() + (from.y * kWidth + from.x) * 4, kWidth, to.w, to.h, blend);
            EXPECT_EQ(Differing(ours, expected), 0) << (blend ? "blended " : "copied ") << part.w << " x " << part.h;
        }
    }
}

// Every byte times every factor, four pixels at a time and one by one: what the kept tinted copies
// have always held, (v * m + 127) / 255 rounded down.
TEST(SoftwareBlend, TintingScalesEveryByteAsTintedCopiesAreMade) {
    std::vector<std::uint8_t> values(256 * 4);
    for (int v = 0; v < 256; ++v)
        for (int k = 0; k < 4; ++k) values[static_cast<std::size_t>(v * 4 + k)] = static_cast<std::uint8_t>(v);
    std::vector<std::uint8_t> out(values.size());
    for (int m = 0; m < 256; ++m) {
        const auto f = static_cast<std::uint8_t>(m);
        // Channels get factors of their own: each lane has to use its own.
        const Blend::Tint tint{f, static_cast<std::uint8_t>(255 - m), static_cast<std::uint8_t>(m ^ 0x5A), f};
        const unsigned factors[4] = {tint.r, tint.g, tint.b, tint.a};
        // From the second pixel: unaligned, and three left over for the one-by-one path.
        for (const int first : {0, 1}) {
            Blend::Tinted(values.data() + first * 4, out.data(), static_cast<std::size_t>(256 - first), tint);
            int wrong = 0;
            for (int i = 0; i < 256 - first; ++i)
                for (int k = 0; k < 4; ++k)
                    wrong += out[static_cast<std::size_t>(i * 4 + k)] != ((i + first) * factors[k] + 127) / 255;
            ASSERT_EQ(wrong, 0) << "factor " << m << " from pixel " << first;
        }
    }
}

// Tinting on the way onto the frame leaves what copying a tinted copy of the picture would: to the
// bit, for tints that keep, fade, darken and clear, parts wider than the pieces it works in, and
// the four-pixel steps' tails.
TEST(SoftwareBlend, TintedCopiesEqualCopiesOfATintedPicture) {
    const std::vector<std::uint8_t> rgba = Source();
    const Blend::Tint tints[] = {{255, 255, 255, 255}, {255, 255, 255, 204}, {243, 246, 251, 142},
                                 {31, 42, 68, 255},    {0, 0, 0, 0},         {255, 0, 128, 1}};
    for (const Blend::Tint tint : tints) {
        std::vector<std::uint8_t> tinted(rgba.size());
        Blend::Tinted(rgba.data(), tinted.data(), rgba.size() / 4, tint);
        for (const SDL_Rect part : {SDL_Rect{0, 0, kWidth, kHeight}, SDL_Rect{3, 2, 250, 31}, SDL_Rect{1, 5, 6, 9}}) {
            for (const bool blend : {true, false}) {
                const std::size_t at = static_cast<std::size_t>((part.y * kWidth + part.x) * 4);
                std::vector<std::uint32_t> fromCopy = Under(), onTheWay = Under();
                Blend::Copy({fromCopy.data(), kWidth}, part.x, part.y, tinted.data() + at, kWidth, part.w, part.h, blend);
                Blend::CopyTinted({onTheWay.data(), kWidth}, part.x, part.y, rgba.data() + at, kWidth, part.w, part.h, blend, tint);
                EXPECT_EQ(Differing(onTheWay, fromCopy), 0) << "tint " << int{tint.r} << " " << int{tint.g} << " " << int{tint.b}
                                                            << " " << int{tint.a} << (blend ? ", blended " : ", copied ") << part.w
                                                            << " x " << part.h;
            }
        }
    }
}

TEST(SoftwareBlend, StackedFillsInOnePassEqualFillsOneAfterAnother) {
    const Blend::Layer layers[] = {{11, 18, 32, 89}, {255, 255, 255, 1}, {200, 40, 90, 254}, {0, 0, 0, 128}};
    for (int count = 1; count <= 4; ++count) {
        std::vector<std::uint32_t> together = Under(), inTurn = Under();
        Blend::Fill({together.data(), kWidth}, 2, 1, kWidth - 5, kHeight - 2, layers, count);
        for (int i = 0; i < count; ++i) Blend::Fill({inTurn.data(), kWidth}, 2, 1, kWidth - 5, kHeight - 2, &layers[i], 1);
        EXPECT_EQ(Differing(together, inTurn), 0) << count << " layers";
        EXPECT_GT(Differing(together, Under()), 0);
    }
}

// A popup scaled to nothing and a row scrolled out of its list draw nothing at all (SDL left a
// speck for the first), and are not counted as drawn.
TEST(SoftwareBlend, QuadsThatCannotShowAreSkipped) {
    auto renderer = Engine::SdlRenderer::CreateSoftware(64, 48);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    renderer->BeginFrame();
    renderer->Clear(Engine::Color::Black());
    renderer->FillRect({20.0f, 20.0f, 0.0f, 0.0f}, Engine::Color::White());
    renderer->PushClipRect({0.0f, 24.0f, 64.0f, 24.0f});
    renderer->FillRect({0.0f, 0.0f, 64.0f, 20.0f}, Engine::Color::White());
    renderer->PopClipRect();
    renderer->EndFrame();
    EXPECT_EQ(renderer->LastFrameStats().quads, 0);
    Engine::PixelImage frame;
    ASSERT_TRUE(renderer->ReadPixels(frame));
    int lit = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) lit += frame.GetPixel(x, y).r > 0.0f;
    EXPECT_EQ(lit, 0);
}

}  // namespace
