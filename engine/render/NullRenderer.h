#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws nothing: logic tests and runs that need no pictures. It still has a size, so cameras and
// the UI lay out as they would on a real screen.
class NullRenderer : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 size = {540, 960}) : size_(size) {}

    void BeginFrame() override;
    void EndFrame() override;
    glm::ivec2 OutputSize() const override;
    glm::ivec2 ScreenSize() const override { return size_; }
    void Clear(const Color& color) override { (void)color; }
    void DrawQuad(const QuadDraw& quad) override;
    void DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                       BlendMode blend = BlendMode::Alpha) override;
    bool SetRenderTarget(RenderTexture* target) override;
    // There are no pixels to read.
    bool ReadPixels(PixelImage& out) override;

protected:
    void ApplyClip(const Rect* rect) override { (void)rect; }

private:
    glm::ivec2 size_;
};

}  // namespace Engine
