#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// A texture cameras (or any code) draw into through Renderer::SetRenderTarget; UI raw images show it.
// Its pixels live with the renderer: read them back with Renderer::ReadPixels while it is the target.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, std::string name = {});
    ~RenderTexture() override = default;

    bool IsRenderTarget() const override { return true; }
    // Changes the size; the renderer makes a new target on next use (contents are lost).
    void Resize(int width, int height);
};

}  // namespace Engine
