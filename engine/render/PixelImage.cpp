/*
 * Holds a picture as packed 8-bit RGBA and moves it between memory, SDL surfaces and files. Rows
 * are stored top first, as in SDL, while the pixel accessors count y from the bottom, so they flip
 * the row and the surface copies do not. Load goes through FromSurface and SavePng through
 * ToSurface. When the file cannot be read or written, the reason is logged and the result is an
 * empty picture or false.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Console.h"
#include "engine/data/Files.h"

namespace Engine {

namespace {
// Clamps before rounding, so out-of-range colours cannot wrap: 1.2 gives 255, 0.5 gives 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The result includes the dot, "A/B.SVG" giving ".svg", and is empty when the name has no
// extension.
std::string LowerExtension(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}
}  // namespace

PixelImage::PixelImage(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < bytes_.size(); i += 4) std::memcpy(&bytes_[i], px, 4);
}

// Every pixel ends up transparent black. Shrinking keeps the buffer; growing from a capacity of
// 400 bytes to 800 reserves 1200, so a further step to 1200 needs no allocation.
void PixelImage::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    // A buffer that has to grow again grows with room to spare: a counter's picture widens one
    // digit at a time.
    if (size > bytes_.capacity() && bytes_.capacity() > 0) bytes_.reserve(size + size / 2);
    bytes_.assign(size, 0);
}

Color PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Row 0 of the buffer is the top: in a 4 x 3 picture, (1, 0) is on stored row 2, at byte (2 *
    // 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {bytes_[i] / 255.0f, bytes_[i + 1] / 255.0f, bytes_[i + 2] / 255.0f, bytes_[i + 3] / 255.0f};
}

// Packs the bytes as 0xRRGGBBAA, so opaque red is 0xFF0000FF. Outside the picture the result is 0,
// the same as a transparent black pixel.
std::uint32_t PixelImage::GetRgba(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{bytes_[i]} << 24) | (std::uint32_t{bytes_[i + 1]} << 16) | (std::uint32_t{bytes_[i + 2]} << 8) |
           std::uint32_t{bytes_[i + 3]};
}

void PixelImage::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    bytes_[i] = ToByte(c.r);
    bytes_[i + 1] = ToByte(c.g);
    bytes_[i + 2] = ToByte(c.b);
    bytes_[i + 3] = ToByte(c.a);
}

// The given surface stays the caller's; only the converted copy is freed here. A null surface
// gives an empty picture.
PixelImage PixelImage::FromSurface(SDL_Surface* surface) {
    PixelImage out;
    if (!surface) return out;
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, matching bytes_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Report::Send(Severity::Error, std::string("Could not convert a picture to RGBA: ") + SDL_GetError());
        return out;
    }
    out = PixelImage(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row because a surface's pitch may exceed width * 4.
    for (int y = 0; y < rgba->h; ++y) std::memcpy(&out.bytes_[static_cast<std::size_t>(y) * row], src + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// The caller frees the result. An empty picture still gives a surface of at least 1 x 1, with
// nothing copied into it.
SDL_Surface* PixelImage::ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width_), std::max(1, height_), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (IsEmpty()) return s;
    SDL_LockSurface(s);
    auto* dst = static_cast<std::uint8_t*>(s->pixels);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) std::memcpy(dst + y * s->pitch, &bytes_[static_cast<std::size_t>(y) * row], row);
    SDL_UnlockSurface(s);
    return s;
}

PixelImage PixelImage::Load(const std::string& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        Report::Send(Severity::Error, "Could not open picture '" + file + "': " + SDL_GetError());
        return {};
    }
    SDL_Surface* surface = nullptr;
    const bool svg = LowerExtension(file) == ".svg";
    // An SVG is rasterised at the asked size, and one positive side is enough; the bitmap stretch
    // further down needs both.
    if (svg && (width > 0 || height > 0))
        surface = IMG_LoadSizedSVG_RW(rw, std::max(0, width), std::max(0, height));
    else
        surface = IMG_Load_RW(rw, 0);
    // Neither loader closes the stream, so it is closed here once for both.
    SDL_RWclose(rw);
    if (!surface) {
        Report::Send(Severity::Error, "Could not read picture '" + file + "': " + IMG_GetError());
        return {};
    }
    PixelImage image = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!svg && width > 0 && height > 0 && (width != image.width_ || height != image.height_) && !image.IsEmpty()) {
        // Bitmaps cannot be rasterised again; stretch them instead.
        SDL_Surface* src = image.ToSurface();
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // If a surface or the stretch fails, the picture keeps its own size. FromSurface copies,
        // so both surfaces can be freed afterwards.
        if (src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0) image = FromSurface(dst);
        if (src) SDL_FreeSurface(src);
        if (dst) SDL_FreeSurface(dst);
    }
    return image;
}

bool PixelImage::SavePng(const std::string& file) const {
    if (IsEmpty()) {
        Report::Send(Severity::Error, "Nothing to write to '" + file + "': the picture is empty");
        return false;
    }
    SDL_Surface* s = ToSurface();
    if (!s) {
        Report::Send(Severity::Error, std::string("Could not make a surface for '") + file + "': " + SDL_GetError());
        return false;
    }
    // A device or a pipe (/dev/null, a shell's fifo) is written straight to: a rename would put a
    // plain file in its place.
    std::error_code ec;
    // A target that does not exist yet, or whose status cannot be read, takes the temporary-file
    // path below.
    const auto kind = std::filesystem::status(file, ec).type();
    if (!ec && kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found) {
        const bool streamed = IMG_SavePNG(s, file.c_str()) == 0;
        SDL_FreeSurface(s);
        if (!streamed) Report::Send(Severity::Error, "Could not write '" + file + "': " + IMG_GetError());
        return streamed;
    }
    // Written beside the target and renamed, so a crash never leaves half a picture.
    const std::string temporary = file + ".tmp";
    const bool written = IMG_SavePNG(s, temporary.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!written) {
        Report::Send(Severity::Error, "Could not write '" + file + "': " + IMG_GetError());
        Files::Remove(temporary);
        return false;
    }
    if (!Files::Rename(temporary, file)) {
        Files::Remove(temporary);
        Report::Send(Severity::Error, "Could not write '" + file + "'");
        return false;
    }
    return true;
}

PixelImage PixelImage::Greyscale() const {
    PixelImage out = *this;
    // The weights add up to 1, so white stays white; pure red gives 0.299 * 255 = 76.2, stored as
    // 76. Alpha keeps its copied value.
    for (std::size_t i = 0; i + 3 < out.bytes_.size(); i += 4) {
        const float l = 0.299f * bytes_[i] + 0.587f * bytes_[i + 1] + 0.114f * bytes_[i + 2];
        const auto g = static_cast<std::uint8_t>(std::clamp(std::lround(l), 0L, 255L));
        out.bytes_[i] = out.bytes_[i + 1] = out.bytes_[i + 2] = g;
    }
    return out;
}

}  // namespace Engine
