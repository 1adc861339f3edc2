#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace Engine {

// 8-bit RGBA pixels kept in memory: loaded pictures, read-back frames, screenshots.
// Rows are stored top row first, as in a picture file; GetPixel/SetPixel take y up from the bottom
// row, like screen points.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Makes the picture width x height and clear, keeping its buffer when it is big enough.
    void Reset(int width, int height);
    bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }

    // Out of range reads give clear black.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // The raw RGBA bytes of one pixel, y up.
    std::uint32_t GetRgba(int x, int y) const;

    // Four bytes per pixel, R G B A, top row first.
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    // A picture file (PNG, SVG...). SVG is rasterised at width x height when both are above 0, else
    // at its own size; other formats are scaled to a requested size. Logs and returns empty on failure.
    static PixelImage Load(const std::string& file, int width = 0, int height = 0);
    // Copies any SDL surface (converted to RGBA).
    static PixelImage FromSurface(SDL_Surface* surface);
    // A new RGBA32 surface with these pixels; the caller frees it.
    SDL_Surface* ToSurface() const;
    // Writes a PNG; logs and returns false on failure.
    bool SavePng(const std::string& file) const;

    // The luminance copy used for greyscale drawing; alpha kept.
    PixelImage Greyscale() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Engine
