/*
 * Draws the same picture twice, through SDL's software renderer onto a surface and through the
 * engine's own, and requires every pixel to be equal. Both sides lay down opaque stripes and then
 * the same translucent fills in the same order, because each blend builds on the pixels left by
 * the one before. SDL counts rows from the top and the engine from the bottom, so rects and rows
 * are flipped on the engine's side.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderer.h"

namespace {

using Engine::Color;
using Engine::PixelImage;

// Stripes of opaque colours, then translucent fills over parts of them (one clipped): the software
// renderer's own blended fill must give exactly what SDL's gives.
struct Fill {
    // In SDL's terms: y runs down from the top.
    SDL_Rect rect;
    SDL_Color colour;
};
const std::vector<Fill>& Fills() {
    // Alphas of 1 and 254 sit next to the ends of the range, where a rounding difference would
    // show. The last rect starts left of the frame and runs below it, so it has to be cut to fit.
    static const std::vector<Fill> fills{{{0, 0, 64, 48}, {0, 0, 0, 89}},
                                         {{0, 0, 64, 48}, {12, 200, 90, 1}},
                                         {{5, 7, 30, 20}, {255, 255, 255, 254}},
                                         {{20, 3, 60, 60}, {40, 80, 160, 128}},
                                         {{-4, 40, 10, 20}, {250, 10, 30, 200}}};
    return fills;
}

std::vector<std::uint32_t> Reference() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    for (int x = 0; x < 64; x += 8) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        // The last stripe has x = 56, giving 224, 87 and 119, so none of the casts wraps.
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(x * 4), static_cast<Uint8>(255 - x * 3), static_cast<Uint8>(x * 2 + 7), 255);
        const SDL_Rect stripe{x, 0, 8, 48};
        SDL_RenderFillRect(r, &stripe);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < Fills().size(); ++i) {
        const Fill& f = Fills()[i];
        const SDL_Rect clip{0, 0, 50, 48};
        // Cuts the fourth fill off at x = 50; passing null lifts the clip again for the fill after
        // it.
        SDL_RenderSetClipRect(r, i == 3 ? &clip : nullptr);
        SDL_SetRenderDrawColor(r, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
        SDL_RenderFillRect(r, &f.rect);
    }
    // SDL may hold draw commands back, so they must be carried out before the pixels are read.
    SDL_RenderFlush(r);
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    // Copied while the surface still owns the pixels. A row is 64 * 4 = 256 bytes with no padding,
    // so the whole block can be taken in one go.
    std::vector<std::uint32_t> out(pixels, pixels + 64 * 48);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return out;
}

Color ToColor(SDL_Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

TEST(BlendFill, TranslucentFillsMatchSdlsToTheByte) {
    auto renderer = Engine::SdlRenderer::CreateSoftware(64, 48);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    renderer->BeginFrame();
    for (int x = 0; x < 64; x += 8)
        renderer->FillRect({static_cast<float>(x), 0, 8, 48},
                           ToColor({static_cast<Uint8>(x * 4), static_cast<Uint8>(255 - x * 3), static_cast<Uint8>(x * 2 + 7), 255}));
    for (std::size_t i = 0; i < Fills().size(); ++i) {
        const Fill& f = Fills()[i];
        // Rects and clips here are y up from the bottom.
        if (i == 3) renderer->PushClipRect({0, 0, 50, 48});
        // The third fill has its top at 7 and is 20 high, so its bottom edge is 48 - 7 - 20 = 21
        // from below. The last one gets -12 and hangs out of the frame.
        renderer->FillRect({static_cast<float>(f.rect.x), static_cast<float>(48 - f.rect.y - f.rect.h), static_cast<float>(f.rect.w),
                            static_cast<float>(f.rect.h)},
                           ToColor(f.colour));
        if (i == 3) renderer->PopClipRect();
    }
    PixelImage ours;
    ASSERT_TRUE(renderer->ReadPixels(ours));
    const std::vector<std::uint32_t> expected = Reference();
    int differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t e = expected[static_cast<std::size_t>(y * 64 + x)];
            const Color c = ours.GetPixel(x, 47 - y);
            // Packed as ARGB8888, alpha in the top byte, to compare with SDL's pixels. Rounding
            // matters: a channel that comes back a hair under its whole value would otherwise drop
            // by one.
            const std::uint32_t got = (static_cast<std::uint32_t>(std::lround(c.a * 255)) << 24) |
                                      (static_cast<std::uint32_t>(std::lround(c.r * 255)) << 16) |
                                      (static_cast<std::uint32_t>(std::lround(c.g * 255)) << 8) |
                                      static_cast<std::uint32_t>(std::lround(c.b * 255));
            if (got != e) ++differing;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
