#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine::SoftwareBlend {

// A frame in memory: 32-bit pixels with alpha in the top byte, then red, green, blue (ARGB8888).
struct Frame {
    std::uint32_t* pixels = nullptr;
    // Pixels from one row to the next.
    int stride = 0;
};

// A flat colour of straight (not premultiplied) channels.
struct Layer {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Flat colours blended in turn over w x h pixels at (x, y), each exactly as SDL's blended fill does
// (every channel d becomes d * (255 - a) / 255 + c * a / 255, each division rounded down), in one
// pass over the pixels: stacked dimming layers cost one trip through memory, and come out to the
// bit as if drawn one after the other.
void Fill(const Frame& frame, int x, int y, int w, int h, const Layer* layers, int count);

// w x h pixels at (x, y) set to one A R G B value, through the cache: SDL's own fill streams past it,
// and whatever is blended over the fill next then waits on memory.
void Put(const Frame& frame, int x, int y, int w, int h, std::uint32_t argb);

// w x h pixels of RGBA bytes (R, G, B, A in memory; `stride` pixels a row) put at (x, y) of the
// frame. Blended, each pixel comes out exactly as from SDL's own per-pixel-alpha copy between these
// formats: alpha 0 leaves the frame, 255 replaces it, and otherwise every colour channel becomes
// s * a / 256 + d * (255 - a) / 256 and alpha a * 255 / 256 + d * (255 - a) / 256, each division
// rounded down. Unblended, the pixels are copied as they are.
void Copy(const Frame& frame, int x, int y, const std::uint8_t* rgba, int stride, int w, int h, bool blend);

// The factors a tint scales R, G, B and A by, 255 keeping a channel as it is.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// `count` pixels of RGBA bytes tinted into `to` (which may be `from`): every byte v becomes
// (v * m + 127) / 255, rounded down, with m its channel's factor. This is how a tinted copy of a
// picture is made.
void Tinted(const std::uint8_t* from, std::uint8_t* to, std::size_t count, Tint tint);

// Copy, of the pixels as Tinted would make them, without a tinted copy of them: to the bit what
// Copy makes of that copy.
void CopyTinted(const Frame& frame, int x, int y, const std::uint8_t* rgba, int stride, int w, int h, bool blend, Tint tint);

// RGBA pixels as for Copy, blended as SDL's general blitter does (its textured triangles go
// through it): every colour channel becomes s * a / 255 + d * (255 - a) / 255 and alpha
// a + d * (255 - a) / 255, each division rounded down (alpha 0 leaves the frame as it was).
void BlendExact(const Frame& frame, int x, int y, const std::uint8_t* rgba, int stride, int w, int h);

}  // namespace Engine::SoftwareBlend
