#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// A picture to draw: a rectangle of a texture with a pivot, a world scale (pixels per unit) and
// borders for nine-slicing. All art is SVG under Data/, so a sprite keeps its picture file and can
// hand out a texture rasterised for the size it is shown at (TextureForSize), sharp at any scale.
//
// Made from a picture file (Sprite::Load, the usual way) or from a data asset
// {"type": "Sprite", "picture": "Art/Cells/StemCell", "pixelsPerUnit": 100, ...} when a sprite needs
// settings of its own; fields of other data assets can then refer to it by resource path.
class Sprite : public DataAsset {
public:
    Sprite() = default;
    // A sprite over a texture the caller keeps alive; an empty rect means the whole texture.
    explicit Sprite(Texture* texture, Rect rect = {}, glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    ~Sprite() override = default;

    void VisitFields(FieldVisitor& visitor) override;
    void OnAfterRead() override;

    // The sprite of a picture file under Data/ ("Art/Cells/StemCell", .svg or .png) or a file path,
    // made once and shared. Null (logged) when there is no such picture.
    static Sprite* Load(const std::string& pathOrFile);
    // A shared sprite over a texture, owned by the sprite store (code-made pictures, tests).
    static Sprite* Create(Texture* texture, Rect rect = {}, glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    static void UnloadAll();

    // The texture at the picture's own size; null when the picture could not be read.
    Texture* GetTexture() const;
    // A texture for showing the sprite's rect at about this many pixels: SVG pictures are rasterised
    // at the next power-of-two scale at or above it (each scale once), others give GetTexture().
    Texture* TextureForSize(float pixelWidth, float pixelHeight) const;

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
    void Bind(const std::string& pathOrFile);

    std::string file_;
    mutable Ref<Texture> texture_;
    // Rasterisations at other scales, found without asking the texture store (and the disk) again.
    struct Sized {
        float scale = 1.0f;
        Ref<Texture> texture;
    };
    mutable std::vector<Sized> sized_;
    bool vector_ = false;
    // 0 not yet looked at, 1 uniform (centreColour_), 2 not.
    mutable int centreKnown_ = 0;
    mutable Color centreColour_{};
};

}  // namespace Engine
