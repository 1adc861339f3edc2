/*
 * Counts draw calls instead of drawing them, while still tracking the render target and reporting
 * a size. BeginFrame zeroes the counters and drops the target; EndFrame copies the counters to
 * lastStats_, so a finished frame's counts outlast the next reset.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Console.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

void NullRenderer::BeginFrame() {
    stats_ = {};
    SetTargetField(nullptr);
    ResetClipStack();
}

void NullRenderer::EndFrame() { lastStats_ = stats_; }

// A render target's own size wins over the screen's while one is set.
glm::ivec2 NullRenderer::OutputSize() const {
    if (RenderTexture* t = RenderTarget()) return t->Size();
    return size_;
}

void NullRenderer::DrawQuad(const QuadDraw& quad) {
    (void)quad;
    ++stats_.quads;
}

void NullRenderer::DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                                 std::span<const int> indices, BlendMode blend) {
    (void)texture, (void)vertices, (void)indices, (void)blend;
    ++stats_.triangleBatches;
}

bool NullRenderer::SetRenderTarget(RenderTexture* target) {
    SetTargetField(target);
    ResetClipStack();
    return true;
}

bool NullRenderer::ReadPixels(PixelImage& out) {
    (void)out;
    Report::Send(Severity::Error, "This run draws nothing (no renderer), so there are no pixels to read");
    return false;
}

}  // namespace Engine
