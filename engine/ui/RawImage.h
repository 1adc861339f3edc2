#pragma once

#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A texture (a picture, or a render texture a camera draws into) stretched over the rectangle.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;
    // The part of the texture shown, normalised, (0, 0) bottom-left.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Draw(Renderer& renderer, const Canvas::WalkState& state) override;
};

}  // namespace Engine
