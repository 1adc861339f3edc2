#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/core/Object.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// The renderer over an SDL_Renderer: accelerated in a window, software onto a surface headless.
// In software, tinted pictures and pictures drawn at the same stretched size frame after frame are
// drawn from copies made that way (SDL's own tinting and stretching are several times slower);
// copies unused for a couple of frames are dropped. A tint not seen on an earlier frame (a fade) is
// applied as the picture goes onto the frame, to the same pixels, instead of into a copy. Pictures copied at their own size go straight onto
// the frame's pixels, blended to the bit as SDL's own blitter would; whole-frame dimming fills
// stacked one on another are blended in one pass; quads that cannot reach the target are skipped.
// Turned and sheared pictures drawn the same way again (staff at work come back to the same poses)
// are blended on from what SDL itself made of them the last time, kept while in use.
// Byte buffers of dropped copies, kept for the next copies to be made in: each at most `maxEach`
// bytes, at most `maxCount` of them and `maxTotal` bytes in all; the smallest make room.
class SpareBuffers {
public:
    SpareBuffers(std::size_t maxCount, std::size_t maxEach, std::size_t maxTotal);
    // Keeps the buffer when it is worth keeping; otherwise it is left where it was.
    void Put(std::vector<std::uint8_t>& buffer);
    // Swaps the smallest kept buffer of at least `bytes` into `into` (what `into` held is kept in
    // its place); false when none is big enough.
    bool Take(std::vector<std::uint8_t>& into, std::size_t bytes);

private:
    std::vector<std::vector<std::uint8_t>> buffers_;
    std::size_t bytes_ = 0;
    std::size_t maxCount_, maxEach_, maxTotal_;
};

class SdlRenderer : public Renderer {
public:
    // An accelerated renderer for the window (software when the GPU one cannot be made); null (logged)
    // on failure. The window must outlive the renderer.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync = true);
    // A software renderer drawing onto a surface of its own of this size.
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width = 540, int height = 960);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool IsSoftware() const { return surface_ != nullptr; }
    SDL_Renderer* Native() const { return renderer_; }

    void BeginFrame() override;
    void EndFrame() override;
    glm::ivec2 OutputSize() const override;
    glm::ivec2 ScreenSize() const override;
    void Clear(const Color& color) override;
    void DrawQuad(const QuadDraw& quad) override;
    void DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                       BlendMode blend = BlendMode::Alpha) override;
    bool SetRenderTarget(RenderTexture* target) override;
    bool ReadPixels(PixelImage& out) override;

protected:
    void ApplyClip(const Rect* rect) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    // A copy of (part of) a texture made tinted, and maybe stretched to the size it is drawn at.
    struct Prepared {
        std::uint32_t tint = 0;
        bool grey = false;
        SDL_Rect source{};
        // 0: the texture's own size, not stretched.
        int width = 0;
        int height = 0;
        // Empty while the size has been asked for only once.
        PixelImage pixels;
        // Made from the pixels only when SDL itself must draw the copy (turned or mirrored).
        SDL_Texture* native = nullptr;
        std::uint64_t lastFrame = 0;
    };
    // What identifies a turned or sheared draw, wherever on the frame it lands.
    using KeptKey = std::array<std::uint32_t, 18>;
    // A turned or sheared draw as SDL makes it before blending it onto the frame.
    struct Kept {
        KeptKey key{};
        std::uint64_t hash = 0;
        // Drawn by SDL's general blitter (triangles) rather than its straight copy (turned copies).
        bool exact = false;
        // Empty while the draw has been asked for only once.
        bool made = false;
        // The pixels' place, from the draw's anchor.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        std::uint64_t lastFrame = 0;
    };
    struct Entry {
        std::weak_ptr<LifeToken> life;
        std::uint64_t version = 0;
        // SDL's copies, colour and grey: in software made only once SDL must draw the picture
        // itself, and let go when it has not for a while, since most pictures go onto the frame
        // straight from their own pixels.
        SDL_Texture* colour = nullptr;
        SDL_Texture* grey = nullptr;
        std::uint64_t colourFrame = 0;
        std::uint64_t greyFrame = 0;
        bool target = false;
        int width = 0;
        int height = 0;
        std::vector<Prepared> prepared;
        std::vector<Kept> kept;
    };
    // The renderer's record of a texture, brought up to its pixels' version (a render texture's
    // target made with it); null when the texture cannot be drawn.
    Entry* Upload(const Texture& texture);
    // SDL's copy of a readable texture, made when first needed; null when it cannot be made.
    SDL_Texture* ColourOf(const Texture& texture, Entry& entry);
    SDL_Texture* GreyOf(const Texture& texture, Entry& entry);
    // Lets go of SDL's copies that software has not drawn from for a while.
    void DropIdleNatives(Entry& entry);
    SDL_Texture* MakeStatic(const PixelImage& pixels);
    void Fill(SDL_Texture* native, const PixelImage& pixels);
    void DrawQuadPiece(const QuadDraw& quad, Entry* entry, const std::array<glm::vec2, 4>& corners, Rect uv);
    void DrawNative(const Texture* texture, Entry* entry, bool grey, const std::array<glm::vec2, 4>& corners, const Rect& uv,
                    const Color& color, BlendMode blend);
    // A blended flat fill straight onto the frame's pixels; false when it cannot be done that way.
    // One over the whole frame waits, so that a stack of them is blended in one pass.
    bool BlendFillOnFrame(const SDL_FRect& rect, SDL_Color colour);
    // An opaque flat fill straight onto the frame's pixels; false when it cannot be done that way.
    bool PutOnFrame(const SDL_FRect& rect, SDL_Color colour);
    // The frame's pixels for drawing straight onto, once everything queued before is on them; null
    // when drawing goes into a render texture or there is no surface.
    SoftwareBlend::Frame FramePixels();
    // Software drawing straight onto the frame's own pixels is possible: a plain ARGB surface, not a
    // render texture.
    bool DrawsOnFrame() const;
    // Narrows an area of the frame to what the frame and the clip let show; false when nothing does.
    bool ClipToVisible(SDL_Rect& area) const;
    // Blends the waiting whole-frame fills; every other drawing call does this first.
    void FlushDims();
    // Whether this quad can leave no pixel on the current target (empty, or outside the clip).
    bool DrawsNothing(const std::array<glm::vec2, 4>& corners) const;
    void DrawGeometry(SDL_Texture* native, const std::array<glm::vec2, 4>& corners, const Rect& uv, SDL_Color color);
    // The kept copy of the texture with this tint (and, width above 0, stretched from `source` to
    // this size), made on the second sighting. Null when not made (yet); with `untilSeenAgain`, a
    // tint is made only when asked for again on a later frame.
    Prepared* PreparedCopy(const Texture& texture, Entry& entry, bool grey, SDL_Color tint, const SDL_Rect& source, int width,
                           int height, bool untilSeenAgain = false);
    // The copy made of this tint (and size, width above 0), kept and marked as used; null when none is.
    Prepared* KeptCopy(Entry& entry, bool grey, std::uint32_t key, const SDL_Rect& source, int width, int height);
    static bool Same(const Prepared& p, bool grey, std::uint32_t key, const SDL_Rect& source, int width, int height);
    void DropPrepared(Entry& entry, bool all);
    // Room for at least this many bytes in `into`: a spare buffer when one is big enough, else a new
    // one with room to spare.
    void TakeSpare(PixelImage& into, std::size_t bytes);
    // The kept copy of a draw asked for before (null when there is none yet, or no room for one):
    // made the second time it is asked for, so a pose seen once costs no copy.
    Kept* FindKept(Entry& entry, const KeptKey& key, bool exact);
    // Binds a cleared scratch target of at least this size for SDL to draw a kept copy into; false
    // when it cannot be had.
    bool BeginKeeping(int width, int height);
    // Reads what SDL drew into the scratch target back into the kept copy (trimmed to the pixels
    // that show), `originX`, `originY` being the draw's anchor there, and goes back to the frame.
    void EndKeeping(Entry& entry, Kept& kept, int width, int height, int originX, int originY);
    // Moves the buffer of the entry's stalest kept copy with room for `bytes` into `into`, if any.
    void TakeStaleKept(Entry& entry, Kept& into, std::size_t bytes);
    // Blends the kept copy onto the frame with the draw's anchor at (x, y).
    void BlendKept(const Kept& kept, int x, int y);
    // Draws a turned copy from its kept copy; false when SDL must draw it itself.
    // `makeNative` makes SDL's copy to draw from, once one is needed.
    template <class MakeNative>
    bool DrawTurnedKept(Entry& entry, const MakeNative& makeNative, KeptKey key, const SDL_Rect& src, const SDL_FRect& dst,
                        double angle, int flip);
    // Draws a sheared quad from its kept copy; false when SDL must draw it itself.
    template <class MakeNative>
    bool DrawShearedKept(Entry& entry, const MakeNative& makeNative, bool grey, const std::array<glm::vec2, 4>& corners,
                         const Rect& uv, SDL_Color color);
    void DropKept(Entry& entry, bool all);
    void DropOldestPrepared(Entry& entry);
    void DropDeadTextures();
    void DestroyEntry(Entry& entry);
    float FlipY(float y) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unordered_map<const Texture*, Entry> textures_;
    std::vector<std::uint8_t> convertScratch_;
    PixelImage preparedPixels_;
    PixelImage preparedScaled_;
    SpareBuffers spare_;
    std::uint64_t frame_ = 0;
    // Kept between draws: tiled quads and triangle batches allocate nothing once warm.
    std::vector<float> cutsU_;
    std::vector<float> cutsV_;
    std::vector<SDL_Vertex> geometry_;
    // The clip in force on the current target, in SDL's pixels (y down).
    SDL_Rect clip_{};
    bool clipped_ = false;
    // SDL has draws queued that have not reached the pixels yet.
    bool sdlQueued_ = false;
    // Whole-frame translucent fills waiting to be blended together.
    std::vector<SoftwareBlend::Layer> dims_;
    // What kept copies of turned and sheared draws are made in, and the bytes they hold.
    SDL_Texture* keepTarget_ = nullptr;
    int keepWidth_ = 0;
    int keepHeight_ = 0;
    std::vector<std::uint8_t> keepScratch_;
    std::size_t keptBytes_ = 0;
    SpareBuffers spareKept_;
};

}  // namespace Engine
