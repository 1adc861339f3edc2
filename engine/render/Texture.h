#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/render/PixelImage.h"

namespace Engine {

// A picture the renderer can draw. Its pixels are kept in memory, so a texture exists before any
// renderer does and can be read back (pixel tests, hit masks); each renderer makes its own GPU copy
// the first time it draws it, and again whenever the version changes.
class Texture : public Object {
public:
    Texture() = default;
    explicit Texture(PixelImage pixels, std::string name = {});
    ~Texture() override = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::ivec2 Size() const { return {width_, height_}; }

    // False for render textures (their pixels live with the renderer) and empty textures.
    bool IsReadable() const { return readable_; }
    const PixelImage& Pixels() const { return pixels_; }
    // Pixel at (x, y), y up from the bottom row; clear black when unreadable or out of range.
    Color GetPixel(int x, int y) const { return pixels_.GetPixel(x, y); }
    // Replaces the pixels; renderers upload them again on next use.
    void SetPixels(PixelImage pixels);
    // The same, handing the old pixels back in `pixels`, so a picture redrawn often reuses its buffers.
    void SwapPixels(PixelImage& pixels);

    // True when every pixel is fully opaque (readable textures only); worked out once per version.
    bool IsOpaque() const;

    // Bumped on every change of the pixels or size.
    std::uint64_t Version() const { return version_; }
    virtual bool IsRenderTarget() const { return false; }

    // Loads a picture file under Data/ by resource path ("Art/Cells/StemCell"; .svg or .png) or an
    // absolute/relative file path with extension. SVG is rasterised at the given pixel size (0 x 0:
    // its own size), once per size; the result is cached by file and size and shared. Null (logged)
    // when the file is missing or broken.
    static Texture* Load(const std::string& pathOrFile, int width = 0, int height = 0);
    // The same picture file read at this size into a texture of the caller's own, outside the cache:
    // sizes a sprite is drawn at, which go when nobody draws them any more. Null (logged) on failure.
    static std::unique_ptr<Texture> LoadUncached(const std::string& file, int width, int height);
    // The file Load would read for a resource path; empty when there is none.
    static std::string ResolveFile(const std::string& pathOrFile);
    // How many pictures have been decoded or rasterised so far (cache tests).
    static std::uint64_t LoadCount();
    // Drops the cache. Textures handed out before read as destroyed through their Refs.
    static void UnloadAll();

    // A 1x1 white texture, for untextured sprites and particles.
    static Texture* White();

protected:
    void SetSizeOnly(int width, int height);

private:
    PixelImage pixels_;
    int width_ = 0;
    int height_ = 0;
    bool readable_ = false;
    std::uint64_t version_ = 1;
    mutable std::uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
};

}  // namespace Engine
