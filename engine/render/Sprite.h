#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

struct SpriteRasterisation;

// A hold on a texture a sprite handed out for a size. Copying holds it once more and dropping lets
// go; when the last holder lets go, a rasterisation goes to the warm cache. Holding and letting go
// allocate nothing, so a size that comes back costs no more than a look-up.
class HeldTexture {
public:
    HeldTexture() = default;
    HeldTexture(const HeldTexture& other);
    HeldTexture(HeldTexture&& other) noexcept;
    HeldTexture& operator=(const HeldTexture& other);
    HeldTexture& operator=(HeldTexture&& other) noexcept;
    ~HeldTexture();

    Texture* Get() const { return texture_; }
    Texture* operator->() const { return texture_; }
    explicit operator bool() const { return texture_ != nullptr; }
    void Reset();

private:
    friend class Sprite;
    // A null rasterisation for a texture owned elsewhere (the picture's own size, a bitmap).
    HeldTexture(Texture* texture, SpriteRasterisation* rasterisation);

    Texture* texture_ = nullptr;
    SpriteRasterisation* rasterisation_ = nullptr;
};

// A picture to draw: a rectangle of a texture with a pivot, a world scale (pixels per unit) and
// borders for nine-slicing. All art is SVG under Data/, so a sprite keeps its picture file and can
// hand out a texture rasterised for the size it is shown at (TextureForSize), sharp at any scale.
//
// Those rasterisations belong to whoever draws them: each is shared by every drawer of the same
// size and goes when the last one lets go of it (through a small warm cache, so a size that comes
// back at once is not rasterised again). A drawer keeps its own through a SpriteTexture.
//
// Made from a picture file (Sprite::Load, the usual way) or from a data asset
// {"type": "Sprite", "picture": "Art/Cells/StemCell", "pixelsPerUnit": 100, ...} when a sprite needs
// settings of its own; fields of other data assets can then refer to it by resource path.
class Sprite : public DataAsset {
public:
    Sprite() = default;
    // A sprite over a texture the caller keeps alive; an empty rect means the whole texture.
    explicit Sprite(Texture* texture, Rect rect = {}, glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    ~Sprite() override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnAfterRead() override;

    // The sprite of a picture file under Data/ ("Art/Cells/StemCell", .svg or .png) or a file path,
    // made once and shared. Null (logged) when there is no such picture.
    static Sprite* Load(const std::string& pathOrFile);
    // A shared sprite over a texture, owned by the sprite store (code-made pictures, tests).
    static Sprite* Create(Texture* texture, Rect rect = {}, glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    static void UnloadAll();

    // The texture at the picture's own size, rasterised the first time it is asked for; null when
    // the picture could not be read.
    Texture* GetTexture() const;
    // The picture's own size in pixels, known without rasterising a vector picture.
    glm::ivec2 PictureSize() const;
    // How closely a rasterisation follows the size asked for: exactly (a picture that stays at its
    // size), or rounded up to the next quarter octave (one whose size animates, so that it is not
    // rasterised again every frame).
    enum class Fit { Exact, Stepped };
    // A texture for showing the sprite's rect at about this many pixels: SVG pictures are rasterised
    // for it (no more pixels a side than the screen has; the picture's own size when close enough), others
    // give GetTexture(). Held, it stays; shared with every holder of the same size.
    HeldTexture TextureForSize(float pixelWidth, float pixelHeight, Fit fit = Fit::Stepped) const;
    // How many rasterisations at other sizes are held right now, and their bytes (memory tests).
    static std::size_t HeldRasterisations();
    static std::size_t HeldRasterisationBytes();

    // In pixels of GetTexture(), y up from the texture's bottom row.
    Rect GetRect() const;
    // The rect as normalised texture coordinates of any rasterisation of the picture.
    Rect UvRect() const;
    // Normalised within the rect: (0.5, 0.5) the centre, (0, 0) the bottom-left.
    glm::vec2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // Size in world units at scale 1.
    glm::vec2 WorldSize() const;
    // Left, bottom, right, top, in pixels of GetTexture().
    glm::vec4 Border() const { return border; }
    // True, with the colour, when every pixel between the borders is the same (a panel's flat
    // middle): slicing can then fill the middle with that colour instead of stretching pixels.
    // Found once from the picture's own pixels.
    bool UniformCentre(Color& colour) const;
    void SetBorder(const glm::vec4& b) { border = b; }

    const std::string& PictureFile() const { return file_; }

    // Editable fields (data assets).
    std::string picture;
    Rect rect{};
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    glm::vec4 border{0.0f};

private:
    friend struct SpriteRasterisation;
    void Bind(const std::string& pathOrFile);

    std::string file_;
    mutable Ref<Texture> texture_;
    glm::ivec2 pictureSize_{0, 0};
    // Rasterisations at other sizes, held or warm; a warm one leaves when the warm cache frees it.
    mutable std::vector<SpriteRasterisation*> sized_;
    bool vector_ = false;
    // 0 not yet looked at, 1 uniform (centreColour_), 2 not.
    mutable int centreKnown_ = 0;
    mutable Color centreColour_{};
};

// What a drawer (an image, a sprite renderer) keeps of its sprite's picture: the rasterisation for
// the size it draws at. Exact once the size has held for a frame; in steps while it keeps changing.
class SpriteTexture {
public:
    // The texture to draw the sprite's rect at this many pixels; null without a picture.
    const Texture* For(const Sprite& sprite, float pixelWidth, float pixelHeight);
    void Reset();

private:
    Ref<Sprite> sprite_;
    HeldTexture held_;
    glm::ivec2 size_{-1, -1};
    Sprite::Fit fit_ = Sprite::Fit::Exact;
    std::uint64_t changedFrame_ = 0;
    bool changed_ = false;
};

}  // namespace Engine
