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

// Blocks of bytes handed out in turn from one buffer, made once when first needed: when it is full
// the oldest blocks give way to the new. A block is held for an owner, told when its block gives
// way; so holding pixels this way allocates nothing once the buffer is made.
template <class Owner>
class BlockRing {
public:
    BlockRing(std::size_t bytes, std::size_t maxBlocks) : capacity_(bytes), slots_(maxBlocks) {}

    std::size_t Capacity() const { return capacity_; }
    std::uint8_t* At(std::size_t offset) { return bytes_.get() + offset; }
    const std::uint8_t* At(std::size_t offset) const { return bytes_.get() + offset; }
    // A block of `bytes` for `owner`: where it starts and the slot to release it by. `gaveWay(owner)`
    // is called for each older block taken back for it. False when the ring cannot hold that many.
    template <class GaveWay>
    bool Take(std::size_t bytes, const Owner& owner, std::size_t& offset, std::int32_t& slot, GaveWay&& gaveWay);
    // The owner no longer needs the block; its bytes come back once the blocks before it have.
    void Release(std::int32_t slot) { slots_[static_cast<std::size_t>(slot)].held = false; }

private:
    struct Slot {
        std::size_t offset = 0;
        Owner owner{};
        bool held = false;
    };
    template <class GaveWay>
    void GiveWayOldest(GaveWay& gaveWay);

    std::size_t capacity_;
    std::unique_ptr<std::uint8_t[]> bytes_;
    // The blocks in the order they were taken, a ring of `count_` from `first_`.
    std::vector<Slot> slots_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::size_t head_ = 0;
};

template <class Owner>
template <class GaveWay>
void BlockRing<Owner>::GiveWayOldest(GaveWay& gaveWay) {
    Slot& oldest = slots_[first_];
    first_ = (first_ + 1) % slots_.size();
    --count_;
    if (oldest.held) {
        oldest.held = false;
        gaveWay(oldest.owner);
    }
}

template <class Owner>
template <class GaveWay>
bool BlockRing<Owner>::Take(std::size_t bytes, const Owner& owner, std::size_t& offset, std::int32_t& slot, GaveWay&& gaveWay) {
    if (bytes == 0 || bytes > capacity_ || slots_.empty()) return false;
    // Not zeroed, so memory is only taken up as blocks are written.
    if (!bytes_) bytes_.reset(new std::uint8_t[capacity_]);
    for (;;) {
        if (count_ == 0) {
            head_ = 0;
            break;
        }
        if (count_ < slots_.size()) {
            const std::size_t oldest = slots_[first_].offset;
            if (oldest < head_) {
                // Free after the newest block and before the oldest.
                if (capacity_ - head_ >= bytes) break;
                if (oldest >= bytes) {
                    head_ = 0;
                    break;
                }
            } else if (oldest - head_ >= bytes) {
                // Wrapped round: free between the newest and the oldest.
                break;
            }
        }
        GiveWayOldest(gaveWay);
    }
    slot = static_cast<std::int32_t>((first_ + count_) % slots_.size());
    slots_[static_cast<std::size_t>(slot)] = {head_, owner, true};
    ++count_;
    offset = head_;
    head_ += bytes;
    return true;
}

// The renderer over an SDL_Renderer: accelerated in a window, software onto a surface headless.
// In software, tinted pictures and pictures drawn at the same stretched size frame after frame are
// drawn from copies made that way (SDL's own tinting and stretching are several times slower);
// copies unused for a couple of frames are dropped. A tint not seen on an earlier frame (a fade) is
// applied as the picture goes onto the frame, to the same pixels, instead of into a copy. Pictures
// copied at their own size go straight onto the frame's pixels, blended to the bit as SDL's own
// blitter would; whole-frame dimming fills stacked one on another are blended in one pass; quads
// that cannot reach the target are skipped.
// Turned and sheared pictures drawn the same way again (staff at work come back to the same poses)
// are blended on from what SDL itself made of them the last time, kept while in use. Copies and
// poses are held in rings of bytes made once, so drawing allocates nothing once they are made.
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
    // How many bytes the tinted and stretched copies, and the kept poses of turned and sheared draws,
    // may hold in all (software only); what they hold so far is let go.
    void LimitCopyBytes(std::size_t copies, std::size_t poses);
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
        // What the ring of copies' pixels knows it by.
        std::uint32_t id = 0;
        // Its pixels in that ring (at its size, or the texture's): none (slot -1) while the size has
        // been asked for only once, or once they gave way to newer copies.
        std::size_t offset = 0;
        std::int32_t slot = -1;
        // Made from the pixels only when SDL itself must draw the copy (turned or mirrored).
        SDL_Texture* native = nullptr;
        std::uint64_t lastFrame = 0;
        bool Made() const { return slot >= 0; }
    };
    // Who holds a block of the copies' ring.
    struct Entry;
    struct PreparedOwner {
        Entry* entry = nullptr;
        std::uint32_t id = 0;
    };
    // Pixels to draw from: a texture's own or a copy's, four bytes each, rows one after another.
    struct PixelsView {
        const std::uint8_t* data = nullptr;
        int width = 0;
        int height = 0;
    };
    // What identifies a turned or sheared draw, wherever on the frame it lands.
    using KeptKey = std::array<std::uint32_t, 18>;
    // A turned or sheared draw as SDL makes it before blending it onto the frame.
    struct Kept {
        KeptKey key{};
        // Drawn by SDL's general blitter (triangles) rather than its straight copy (turned copies).
        bool exact = false;
        // Empty while the draw has been asked for only once.
        bool made = false;
        // The pixels' place, from the draw's anchor.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // Its pixels in the ring of kept pixels, while made and not empty.
        std::size_t offset = 0;
        std::int32_t slot = -1;
    };
    // What a picture's kept copies are looked up and dropped by, apart from them so that going
    // through a picture's list stays in a few cache lines.
    struct KeptLink {
        std::uint64_t hash = 0;
        std::uint64_t lastFrame = 0;
        // The next of the picture's kept copies, or of the free ones; -1 ends the list.
        std::int32_t next = -1;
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
        // Its kept copies, listed through `KeptLink::next` in the renderer's store of them.
        std::int32_t kept = -1;
        std::size_t keptCount = 0;
    };
    // The renderer's record of a texture, brought up to its pixels' version (a render texture's
    // target made with it); null when the texture cannot be drawn.
    Entry* Upload(const Texture& texture);
    // SDL's copy of a readable texture, made when first needed; null when it cannot be made.
    SDL_Texture* ColourOf(const Texture& texture, Entry& entry);
    SDL_Texture* GreyOf(const Texture& texture, Entry& entry);
    // Lets go of SDL's copies that software has not drawn from for a while.
    void DropIdleNatives(Entry& entry);
    SDL_Texture* MakeStatic(const PixelsView& pixels);
    void Fill(SDL_Texture* native, const PixelsView& pixels);
    static PixelsView ViewOf(const PixelImage& image) { return {image.Bytes().data(), image.Width(), image.Height()}; }
    PixelsView ViewOf(const Entry& entry, const Prepared& copy) const {
        return {preparedPixels_.At(copy.offset), copy.width > 0 ? copy.width : entry.width, copy.width > 0 ? copy.height : entry.height};
    }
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
    // Lets go of a copy's pixels (and SDL's copy of them).
    void ReleasePrepared(Prepared& copy);
    Prepared NewPrepared(std::uint32_t key, bool grey, const SDL_Rect& source, int width, int height);
    // The kept copy of a draw asked for before (null when there is none yet, or no room for one):
    // made the second time it is asked for, so a pose seen once costs no copy.
    Kept* FindKept(Entry& entry, const KeptKey& key, bool exact);
    // Binds a cleared scratch target of at least this size for SDL to draw a kept copy into; false
    // when it cannot be had.
    bool BeginKeeping(int width, int height);
    // Reads what SDL drew into the scratch target back into the kept copy (trimmed to the pixels
    // that show), `originX`, `originY` being the draw's anchor there, and goes back to the frame.
    void EndKeeping(Kept& kept, int width, int height, int originX, int originY);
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
    // The pixels of every tinted and stretched copy, and the grey picture a grey one is made from.
    BlockRing<PreparedOwner> preparedPixels_;
    std::uint32_t nextPreparedId_ = 0;
    PixelImage greyScratch_;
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
    // Every texture's kept copies (made in full when first needed), those free listed from `freeKept_`,
    // and their pixels.
    std::vector<Kept> keptStore_;
    std::vector<KeptLink> keptLinks_;
    std::int32_t freeKept_ = -1;
    BlockRing<std::int32_t> keptPixels_;
};

}  // namespace Engine
