#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Rect.h"

namespace Engine {

class Texture;
class RenderTexture;

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

// One textured quad. Corners may form any parallelogram (rotation, skew); an axis-aligned one is
// drawn on the fast path.
struct QuadDraw {
    // Null draws a solid quad in `color`.
    const Texture* texture = nullptr;
    // In target pixels (y up), in this order: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> corners{};
    // The part of the texture shown, normalised, (0, 0) at its bottom-left. Swap min and max to
    // mirror. Values beyond 0..1 repeat the texture (tiling).
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    // Added to uv; the picture wraps around (scrolling).
    glm::vec2 uvOffset{0.0f};
    // Multiplies the texture (tint and alpha).
    Color color = Color::White();
    // 0 full colour, 1 fully grey.
    float greyscale = 0.0f;
    BlendMode blend = BlendMode::Alpha;

    static std::array<glm::vec2, 4> CornersOf(const Rect& r) {
        return {glm::vec2{r.x, r.y}, glm::vec2{r.x, r.YMax()}, glm::vec2{r.XMax(), r.YMax()}, glm::vec2{r.XMax(), r.y}};
    }
};

// A vertex of DrawTriangles: target pixels (y up), colour, normalised texture coordinate (v up).
struct RenderVertex {
    glm::vec2 position{0.0f};
    Color color = Color::White();
    glm::vec2 uv{0.0f};
};

// The drawing seam: everything the engine draws goes through one of these.
//
// Coordinates are pixels of the current target with the origin at its bottom-left corner, y up
// (the same as screen points). Backends: SdlRenderer (window, or a software surface for headless
// frames and screenshots) and NullRenderer (draws nothing; logic tests).
//
// Greyscale: the SDL backends keep a grey copy of each texture, made the first time it is asked
// for, and draw the colour picture and then the grey one over it with alpha = amount. That is exact
// for opaque pixels; half-transparent ones come out slightly more opaque than they should. Render
// textures have no pixels to make a grey copy from and are drawn in colour.
class Renderer {
public:
    virtual ~Renderer() = default;

    // A frame draws into the output; EndFrame shows it (window) or keeps it (surface).
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;

    // The size of the current target (the output, or the render texture being drawn into).
    virtual glm::ivec2 OutputSize() const = 0;
    // The size of the output itself, whatever the target.
    virtual glm::ivec2 ScreenSize() const = 0;

    // Fills the whole current target, ignoring the clip rectangle.
    virtual void Clear(const Color& color) = 0;
    virtual void DrawQuad(const QuadDraw& quad) = 0;
    // Triangles by index triples (or consecutive triples when indices is empty).
    virtual void DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                               std::span<const int> indices, BlendMode blend = BlendMode::Alpha) = 0;

    // --- conveniences over the calls above
    void DrawTexture(const Texture& texture, const Rect& dest, const Color& color = Color::White());
    void FillRect(const Rect& rect, const Color& color, BlendMode blend = BlendMode::Alpha);
    // A convex polygon, points in either winding.
    void FillPolygon(std::span<const glm::vec2> points, const Color& color);
    // A line `width` pixels thick (at least one).
    void DrawLine(glm::vec2 from, glm::vec2 to, float width, const Color& color);

    // --- clipping: nested rectangles intersect; the stack is emptied by BeginFrame and SetRenderTarget
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    // The clip in force, or the whole target.
    Rect CurrentClipRect() const;

    // Draws into the render texture until set back with null (the output). False (logged) when the
    // backend cannot make the target.
    virtual bool SetRenderTarget(RenderTexture* target) = 0;
    RenderTexture* RenderTarget() const { return target_; }

    // Copies the current target's pixels; false (logged) when the backend has none to give.
    virtual bool ReadPixels(PixelImage& out) = 0;

    // Counts of what the last frame drew, for benchmarks and tests.
    struct FrameStats {
        int quads = 0;
        int triangleBatches = 0;
        int textureUploads = 0;
        // Turned or sheared pictures blended on from a copy kept from an earlier frame (software).
        int keptCopies = 0;
    };
    const FrameStats& LastFrameStats() const { return lastStats_; }

protected:
    // The backend applies the clip (null: none).
    virtual void ApplyClip(const Rect* rect) = 0;
    void ResetClipStack();
    void SetTargetField(RenderTexture* target) { target_ = target; }

    FrameStats stats_{};
    FrameStats lastStats_{};

private:
    std::vector<Rect> clips_;
    RenderTexture* target_ = nullptr;
};

}  // namespace Engine
