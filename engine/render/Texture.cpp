/*
 * Holds pictures as pixels with a size and a version number, and keeps loaded ones in a cache
 * shared by the whole program. Load resolves a name to a file and returns the cached texture for
 * that file and size, decoding it on the first request. Each change of pixels or size raises the
 * version, by which IsOpaque knows that its stored answer is out of date.
 */
#include "engine/render/Texture.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"

namespace Engine {

namespace {
// Pictures are large buffers that come and go as sizes change. glibc raises its mmap threshold to
// the size of each mapped block freed, so that later pictures were carved from the heap, whose
// freed middle is never given back: the resident size only grew. A fixed threshold keeps every
// picture in a mapping of its own, returned as it is freed.
const bool largeBuffersMapped = [] { return mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1; }();

struct Cache {
    std::map<std::string, std::unique_ptr<Texture>> loaded;
    std::uint64_t loads = 0;
    // Kept apart from the loaded pictures, so UnloadAll leaves it in place.
    std::unique_ptr<Texture> white;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}
}  // namespace

Texture::Texture(PixelImage pixels, std::string name) : Object(std::move(name)) { SetPixels(std::move(pixels)); }

void Texture::SetPixels(PixelImage pixels) {
    pixels_ = std::move(pixels);
    width_ = pixels_.Width();
    height_ = pixels_.Height();
    readable_ = !pixels_.IsEmpty();
    ++version_;
}

// The caller gets the former pixels back in its own image, so two buffers can take turns without
// copying.
void Texture::SwapPixels(PixelImage& pixels) {
    std::swap(pixels_, pixels);
    width_ = pixels_.Width();
    height_ = pixels_.Height();
    readable_ = !pixels_.IsEmpty();
    ++version_;
}

bool Texture::IsOpaque() const {
    if (opaqueVersion_ != version_) {
        opaqueVersion_ = version_;
        // A texture without pixels is not opaque. Otherwise every fourth byte, the alpha, is
        // checked until one is not 255.
        opaque_ = readable_;
        const auto& bytes = pixels_.Bytes();
        for (std::size_t i = 3; opaque_ && i < bytes.size(); i += 4) opaque_ = bytes[i] == 255;
    }
    return opaque_;
}

// Gives the texture a size without pixels; what it held is released and it no longer counts as
// readable.
void Texture::SetSizeOnly(int width, int height) {
    pixels_ = PixelImage();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    readable_ = false;
    ++version_;
}

std::string Texture::ResolveFile(const std::string& pathOrFile) {
    if (pathOrFile.empty()) return {};
    const std::filesystem::path p(pathOrFile);
    if (p.has_extension() && Files::Exists(pathOrFile) && !Files::IsDirectory(pathOrFile)) return pathOrFile;
    return Assets::FindFile(pathOrFile, {".svg", ".png"});
}

Texture* Texture::Load(const std::string& pathOrFile, int width, int height) {
    const std::string file = ResolveFile(pathOrFile);
    if (file.empty()) {
        Report::Send(Severity::Error, "No picture at '" + pathOrFile + "' (looked for .svg and .png under Data/)");
        return nullptr;
    }
    // Clamped before the key is built, so negative sizes share the entry for 0.
    width = std::max(0, width);
    height = std::max(0, height);
    auto& cache = TheCache();
    // One file at two sizes makes two entries, such as "a.svg@32x32" and "a.svg@64x64".
    const std::string key = file + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second.get();
    ++cache.loads;
    PixelImage image = PixelImage::Load(file, width, height);
    // A failed load is not stored, so the next request tries the file again; it has already been
    // counted as a load.
    if (image.IsEmpty()) return nullptr;
    auto texture = std::make_unique<Texture>(std::move(image), std::filesystem::path(file).stem().string());
    Texture* raw = texture.get();
    cache.loaded.emplace(key, std::move(texture));
    // The cache keeps ownership, so the pointer is good until UnloadAll.
    return raw;
}

// The caller owns this texture and UnloadAll does not touch it; the path is used as given, without
// a search.
std::unique_ptr<Texture> Texture::LoadUncached(const std::string& file, int width, int height) {
    ++TheCache().loads;
    PixelImage image = PixelImage::Load(file, std::max(0, width), std::max(0, height));
    if (image.IsEmpty()) return nullptr;
    return std::make_unique<Texture>(std::move(image), std::filesystem::path(file).stem().string());
}

std::uint64_t Texture::LoadCount() { return TheCache().loads; }

void Texture::UnloadAll() { TheCache().loaded.clear(); }

Texture* Texture::White() {
    auto& cache = TheCache();
    if (!cache.white) cache.white = std::make_unique<Texture>(PixelImage(1, 1, Color::White()), "White");
    return cache.white.get();
}

}  // namespace Engine
