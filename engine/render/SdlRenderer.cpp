#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Console.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
constexpr float kEpsilon = 1e-3f;
// Tiling beyond this many repeats per axis is drawn as this many; nothing in the game asks for more.
constexpr int kMaxTiles = 32;
// Textures are kept in the frame's own pixel layout: the software blitters are several times
// faster when source and target match.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// Tinted and stretched copies kept per texture (software only). Sliced pictures use eight or nine
// each, and one picture serves every panel, card and button of a screen at their own sizes and
// tints: a menu over a screen asks for a hundred or so.
constexpr std::size_t kMaxPreparedCopies = 160;
// The bytes all those copies may hold: a screen's copies take one or two megabytes, a busy one
// (the welcome, with its cards) about seven.
constexpr std::size_t kPreparedBytes = std::size_t{8} << 20;
constexpr std::size_t kMaxPrepared = 4096;

// Kept copies of turned and sheared draws: at most this many bytes in all, this many draws in all
// and a picture, each dropped once unused for this many frames (longer than a pose takes to come
// back). Five staff at work hold about a thousand poses, 16 MB.
constexpr std::size_t kMaxKeptBytes = std::size_t{24} << 20;
constexpr std::size_t kMaxKept = 4096;
constexpr std::size_t kMaxKeptPerTexture = 512;
constexpr std::uint64_t kKeptFrames = 180;
constexpr std::uint64_t kKeptSweepFrames = 16;
// Draws bigger than this on a side are left to SDL: a copy of them would cost more than it saves.
constexpr int kMaxKeptSide = 512;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
        default: return SDL_BLENDMODE_BLEND;
    }
}

bool Near(float a, float b) { return std::fabs(a - b) < kEpsilon; }

bool IsAxisAligned(const std::array<glm::vec2, 4>& c) {
    return Near(c[0].x, c[1].x) && Near(c[2].x, c[3].x) && Near(c[0].y, c[3].y) && Near(c[1].y, c[2].y);
}

glm::vec2 Bilinear(const std::array<glm::vec2, 4>& c, float t, float s) {
    // c: bottom-left, top-left, top-right, bottom-right; t across, s up.
    return c[0] * ((1 - t) * (1 - s)) + c[3] * (t * (1 - s)) + c[1] * ((1 - t) * s) + c[2] * (t * s);
}

// Cut points of [a, b] (either order) at whole numbers, as parameters 0..1 along it, into a kept
// buffer.
void Cuts(float a, float b, std::vector<float>& cuts) {
    cuts.assign(1, 0.0f);
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (hi - lo > kEpsilon) {
        int pieces = 0;
        for (float k = std::floor(lo) + 1.0f; k < hi - kEpsilon && pieces < kMaxTiles; k += 1.0f, ++pieces)
            cuts.push_back((k - a) / (b - a));
    }
    cuts.push_back(1.0f);
    std::sort(cuts.begin(), cuts.end());
}

bool IsWhole(float v) { return v == std::floor(v); }

std::uint32_t Argb(const Color& c) {
    return (std::uint32_t{ToByte(c.a)} << 24) | (std::uint32_t{ToByte(c.r)} << 16) | (std::uint32_t{ToByte(c.g)} << 8) | ToByte(c.b);
}

// What a prepared copy's tint is known by.
std::uint32_t KeyOf(SDL_Color tint) {
    return (std::uint32_t{tint.r} << 24) | (std::uint32_t{tint.g} << 16) | (std::uint32_t{tint.b} << 8) | tint.a;
}

std::uint32_t Bits(float v) {
    std::uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

std::uint64_t HashOf(const std::array<std::uint32_t, 18>& key) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint32_t w : key) h = (h ^ w) * 1099511628211ull;
    return h;
}

// A quad's corners in SDL's pixels (y down) over a target `height` tall, and its texture coordinates.
void GeometryOf(const std::array<glm::vec2, 4>& c, const Rect& uv, float height, float (&xy)[8], float (&st)[8]) {
    for (int i = 0; i < 4; ++i) {
        xy[2 * i] = c[static_cast<std::size_t>(i)].x;
        xy[2 * i + 1] = height - c[static_cast<std::size_t>(i)].y;
    }
    const float u0 = uv.x, u1 = uv.XMax(), v0 = 1.0f - uv.y, v1 = 1.0f - uv.YMax();
    const float uvs[8] = {u0, v0, u0, v1, u1, v1, u1, v0};
    std::copy(std::begin(uvs), std::end(uvs), st);
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

bool NeedsWrap(float a, float b) {
    const float lo = std::min(a, b), hi = std::max(a, b);
    return std::floor(lo + kEpsilon) != std::floor(hi - kEpsilon) || lo < -kEpsilon || hi > 1.0f + kEpsilon;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      preparedPixels_(kPreparedBytes, kMaxPrepared),
      keptPixels_(kMaxKeptBytes, kMaxKept) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Report::Send(Severity::Warning, std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        Report::Send(Severity::Error, std::string("Could not make a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Report::Send(Severity::Info, std::string("Drawing the window with SDL's '") + info.name + "' renderer");
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Report::Send(Severity::Error, std::string("Could not make the frame surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Report::Send(Severity::Error, std::string("Could not make the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [texture, entry] : textures_) DestroyEntry(entry);
    textures_.clear();
    if (keepTarget_) SDL_DestroyTexture(keepTarget_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::DestroyEntry(Entry& entry) {
    if (entry.colour) SDL_DestroyTexture(entry.colour);
    if (entry.grey) SDL_DestroyTexture(entry.grey);
    entry.colour = entry.grey = nullptr;
    DropPrepared(entry, true);
    DropKept(entry, true);
}

void SdlRenderer::DropPrepared(Entry& entry, bool all) {
    std::erase_if(entry.prepared, [&](Prepared& p) {
        // A copy unused for a couple of frames is a fade or a size that has moved on.
        const bool drop = all || p.lastFrame + 2 < frame_;
        if (drop) ReleasePrepared(p);
        return drop;
    });
}

void SdlRenderer::ReleasePrepared(Prepared& copy) {
    if (copy.native) SDL_DestroyTexture(copy.native);
    copy.native = nullptr;
    if (copy.slot >= 0) preparedPixels_.Release(copy.slot);
    copy.slot = -1;
}

SdlRenderer::Prepared SdlRenderer::NewPrepared(std::uint32_t key, bool grey, const SDL_Rect& source, int width, int height) {
    Prepared p;
    p.tint = key;
    p.grey = grey;
    p.source = source;
    p.width = width;
    p.height = height;
    p.id = ++nextPreparedId_;
    p.lastFrame = frame_;
    return p;
}

void SdlRenderer::DropDeadTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto life = it->second.life.lock();
        if (!life || !life->alive) {
            DestroyEntry(it->second);
            it = textures_.erase(it);
        } else {
            DropIdleNatives(it->second);
            if (!it->second.prepared.empty()) DropPrepared(it->second, false);
            // Poses idle for a while are looked for now and then, not every frame.
            if (it->second.kept >= 0 && frame_ % kKeptSweepFrames == 0) DropKept(it->second, false);
            ++it;
        }
    }
}

SdlRenderer::Entry* SdlRenderer::Upload(const Texture& texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
    auto it = textures_.find(&texture);
    if (it != textures_.end()) {
        Entry& e = it->second;
        const bool same = e.life.lock() == texture.Life();
        if (same && e.version == texture.Version() && (e.colour || !texture.IsRenderTarget())) return &e;
        // Same picture, new pixels of the same size: refresh in place (texts that change often).
        if (same && !texture.IsRenderTarget() && texture.IsReadable() && e.width == texture.Width() &&
            e.height == texture.Height()) {
            if (e.colour) {
                Fill(e.colour, ViewOf(texture.Pixels()));
                ++stats_.textureUploads;
            }
            if (e.grey) SDL_DestroyTexture(e.grey);
            e.grey = nullptr;
            DropPrepared(e, true);
            DropKept(e, true);
            e.version = texture.Version();
            return &e;
        }
        DestroyEntry(e);
    }
    SDL_Texture* native = nullptr;
    if (texture.IsRenderTarget()) {
        native = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, texture.Width(), texture.Height());
        if (!native) {
            if (it != textures_.end()) textures_.erase(it);
            Report::Send(Severity::Error, "Could not make a GPU copy of texture '" + texture.GetName() + "': " + SDL_GetError());
            return nullptr;
        }
        // A fresh target starts transparent, not with whatever memory held.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, native);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, previous);
        SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
        ++stats_.textureUploads;
    } else if (!texture.IsReadable()) {
        if (it != textures_.end()) textures_.erase(it);
        return nullptr;
    }
    // A texture seen before keeps its entry (and its list of prepared copies), so a text that
    // changes size every frame makes no new node.
    Entry& entry = it != textures_.end() ? it->second : textures_[&texture];
    entry.life = texture.Life();
    entry.version = texture.Version();
    entry.colour = native;
    entry.target = texture.IsRenderTarget();
    entry.grey = nullptr;
    entry.colourFrame = entry.greyFrame = frame_;
    entry.width = texture.Width();
    entry.height = texture.Height();
    return &entry;
}

SDL_Texture* SdlRenderer::ColourOf(const Texture& texture, Entry& entry) {
    entry.colourFrame = frame_;
    if (entry.colour || !texture.IsReadable()) return entry.colour;
    entry.colour = MakeStatic(ViewOf(texture.Pixels()));
    if (!entry.colour) {
        Report::Send(Severity::Error, "Could not make a GPU copy of texture '" + texture.GetName() + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(entry.colour, SDL_ScaleModeLinear);
    ++stats_.textureUploads;
    return entry.colour;
}

void SdlRenderer::DropIdleNatives(Entry& entry) {
    // On a GPU a copy made again costs a transfer; in software it is only memory, and it is quickly made.
    if (!surface_) return;
    if (entry.colour && entry.colourFrame + kKeptFrames < frame_ && !entry.target) {
        SDL_DestroyTexture(entry.colour);
        entry.colour = nullptr;
    }
    if (entry.grey && entry.greyFrame + kKeptFrames < frame_) {
        SDL_DestroyTexture(entry.grey);
        entry.grey = nullptr;
    }
}

SDL_Texture* SdlRenderer::MakeStatic(const PixelsView& pixels) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (t) Fill(t, pixels);
    return t;
}

void SdlRenderer::Fill(SDL_Texture* native, const PixelsView& pixels) {
    const int pitch = pixels.width * 4;
    convertScratch_.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(pixels.height));
    SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.data, pitch, kTextureFormat,
                      convertScratch_.data(), pitch);
    SDL_UpdateTexture(native, nullptr, convertScratch_.data(), pitch);
}

SDL_Texture* SdlRenderer::GreyOf(const Texture& texture, Entry& entry) {
    entry.greyFrame = frame_;
    if (entry.grey) return entry.grey;
    if (!texture.IsReadable()) return nullptr;
    const PixelImage grey = texture.Pixels().Greyscale();
    entry.grey = MakeStatic(ViewOf(grey));
    if (!entry.grey) return nullptr;
    SDL_SetTextureScaleMode(entry.grey, SDL_ScaleModeLinear);
    ++stats_.textureUploads;
    return entry.grey;
}

float SdlRenderer::FlipY(float y) const { return static_cast<float>(OutputSize().y) - y; }

void SdlRenderer::BeginFrame() {
    FlushDims();
    stats_ = {};
    ++frame_;
    DropDeadTextures();
    SDL_SetRenderTarget(renderer_, nullptr);
    SetTargetField(nullptr);
    ResetClipStack();
}

void SdlRenderer::EndFrame() {
    FlushDims();
    SDL_SetRenderTarget(renderer_, nullptr);
    SetTargetField(nullptr);
    SDL_RenderPresent(renderer_);
    lastStats_ = stats_;
}

glm::ivec2 SdlRenderer::OutputSize() const {
    if (RenderTexture* t = RenderTarget()) return t->Size();
    return ScreenSize();
}

glm::ivec2 SdlRenderer::ScreenSize() const {
    if (surface_) return {surface_->w, surface_->h};
    int w = 0, h = 0;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (previous) {
        // The output size asked while a target is bound would be the target's.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_SetRenderTarget(renderer_, previous);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return {w, h};
}

void SdlRenderer::Clear(const Color& color) {
    FlushDims();
    if (const SoftwareBlend::Frame frame = FramePixels(); frame.pixels) {
        SoftwareBlend::Put(frame, 0, 0, surface_->w, surface_->h, Argb(color));
        return;
    }
    sdlQueued_ = true;
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::ApplyClip(const Rect* rect) {
    if (!rect) {
        clipped_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const float h = static_cast<float>(OutputSize().y);
    SDL_Rect r;
    r.x = static_cast<int>(std::floor(rect->x));
    r.y = static_cast<int>(std::floor(h - rect->YMax()));
    r.w = std::max(0, static_cast<int>(std::ceil(rect->XMax())) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(h - rect->y)) - r.y);
    if (r.w == 0 || r.h == 0) {
        // SDL reads an empty clip as none; clip to a pixel off the target instead.
        r = {-2, -2, 1, 1};
    }
    clip_ = r;
    clipped_ = true;
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderer::SetRenderTarget(RenderTexture* target) {
    FlushDims();
    SDL_Texture* native = nullptr;
    if (target) {
        Entry* e = Upload(*target);
        if (!e) return false;
        native = e->colour;
    }
    if (SDL_SetRenderTarget(renderer_, native) != 0) {
        Report::Send(Severity::Error, std::string("Could not draw into the render texture: ") + SDL_GetError());
        SDL_SetRenderTarget(renderer_, nullptr);
        SetTargetField(nullptr);
        ResetClipStack();
        return false;
    }
    SetTargetField(target);
    ResetClipStack();
    return true;
}

bool SdlRenderer::ReadPixels(PixelImage& out) {
    FlushDims();
    const glm::ivec2 size = OutputSize();
    PixelImage image(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), size.x * 4) != 0) {
        Report::Send(Severity::Error, std::string("Could not read the frame's pixels: ") + SDL_GetError());
        return false;
    }
    out = std::move(image);
    return true;
}

void SdlRenderer::DrawQuad(const QuadDraw& quad) {
    // Nothing of a fully transparent picture would show (the night by day, a faded-out panel).
    if ((quad.blend == BlendMode::Alpha || quad.blend == BlendMode::Additive) && ToByte(quad.color.a) == 0) return;
    if (DrawsNothing(quad.corners)) return;
    ++stats_.quads;
    Entry* entry = nullptr;
    if (quad.texture) {
        entry = Upload(*quad.texture);
        if (!entry) return;
    }
    const float u0 = quad.uv.x + quad.uvOffset.x, u1 = quad.uv.XMax() + quad.uvOffset.x;
    const float v0 = quad.uv.y + quad.uvOffset.y, v1 = quad.uv.YMax() + quad.uvOffset.y;
    if (!entry || (!NeedsWrap(u0, u1) && !NeedsWrap(v0, v1))) {
        DrawQuadPiece(quad, entry, quad.corners, {u0, v0, u1 - u0, v1 - v0});
        return;
    }
    // SDL samples with clamping, so a repeating picture is drawn as one piece per repeat.
    auto& ts = cutsU_;
    auto& ss = cutsV_;
    Cuts(u0, u1, ts);
    Cuts(v0, v1, ss);
    for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ss.size(); ++j) {
            const float ta = ts[i], tb = ts[i + 1], sa = ss[j], sb = ss[j + 1];
            if (tb - ta < 1e-6f || sb - sa < 1e-6f) continue;
            const float ua = u0 + (u1 - u0) * ta, ub = u0 + (u1 - u0) * tb;
            const float va = v0 + (v1 - v0) * sa, vb = v0 + (v1 - v0) * sb;
            const float tileU = std::floor((ua + ub) * 0.5f), tileV = std::floor((va + vb) * 0.5f);
            const std::array<glm::vec2, 4> piece{Bilinear(quad.corners, ta, sa), Bilinear(quad.corners, ta, sb),
                                                 Bilinear(quad.corners, tb, sb), Bilinear(quad.corners, tb, sa)};
            DrawQuadPiece(quad, entry, piece, {ua - tileU, va - tileV, ub - ua, vb - va});
        }
    }
}

void SdlRenderer::DrawQuadPiece(const QuadDraw& quad, Entry* entry, const std::array<glm::vec2, 4>& corners, Rect uv) {
    const Color& c = quad.color;
    if (!entry) {
        if (IsAxisAligned(corners)) {
            const float x0 = std::min(corners[0].x, corners[3].x), x1 = std::max(corners[0].x, corners[3].x);
            const float y0 = std::min(corners[0].y, corners[1].y), y1 = std::max(corners[0].y, corners[1].y);
            // An opaque fill needs no blending: far quicker in software.
            const bool opaque = quad.blend == BlendMode::Alpha && ToByte(c.a) == 255;
            const SDL_FRect r{x0, FlipY(y1), x1 - x0, y1 - y0};
            const SDL_Color colour{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
            if (!opaque && quad.blend == BlendMode::Alpha && BlendFillOnFrame(r, colour)) return;
            FlushDims();
            if ((opaque || quad.blend == BlendMode::Opaque) && PutOnFrame(r, colour)) return;
            sdlQueued_ = true;
            SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : ToSdl(quad.blend));
            SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRectF(renderer_, &r);
            return;
        }
        DrawNative(nullptr, nullptr, false, corners, uv, c, quad.blend);
        return;
    }
    const float grey = quad.texture && quad.texture->IsReadable() ? std::clamp(quad.greyscale, 0.0f, 1.0f) : 0.0f;
    if (grey < 1.0f - kEpsilon) DrawNative(quad.texture, entry, false, corners, uv, c, quad.blend);
    if (grey > kEpsilon) {
        // Full grey replaces the picture; a part of it is laid over the colour one.
        Color over = c;
        if (grey < 1.0f - kEpsilon) over.a *= grey;
        DrawNative(quad.texture, entry, true, corners, uv, over, quad.blend);
    }
}

bool SdlRenderer::BlendFillOnFrame(const SDL_FRect& rect, SDL_Color colour) {
    // Straight onto the frame's own pixels: only in software, onto the frame itself, on whole
    // pixels (where SDL's own fill and this one agree to the pixel) and inside the clip.
    if (!DrawsOnFrame()) return false;
    if (!IsWhole(rect.x) || !IsWhole(rect.y) || !IsWhole(rect.w) || !IsWhole(rect.h)) return false;
    SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
    if (!ClipToVisible(area)) return true;
    const SoftwareBlend::Layer layer{colour.r, colour.g, colour.b, colour.a};
    if (area.x == 0 && area.y == 0 && area.w == surface_->w && area.h == surface_->h) {
        // A dimming layer: it waits for the next, to be blended with it in the same pass.
        dims_.push_back(layer);
        return true;
    }
    FlushDims();
    const SoftwareBlend::Frame frame = FramePixels();
    if (!frame.pixels) return false;
    SoftwareBlend::Fill(frame, area.x, area.y, area.w, area.h, &layer, 1);
    return true;
}

bool SdlRenderer::PutOnFrame(const SDL_FRect& rect, SDL_Color colour) {
    // Whole pixels only: SDL draws a fill narrower than a pixel one pixel wide.
    if (!IsWhole(rect.x) || !IsWhole(rect.y) || !IsWhole(rect.w) || !IsWhole(rect.h) || rect.w < 1.0f || rect.h < 1.0f) return false;
    const SoftwareBlend::Frame frame = FramePixels();
    if (!frame.pixels) return false;
    SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
    if (!ClipToVisible(area)) return true;
    SoftwareBlend::Put(frame, area.x, area.y, area.w, area.h,
                       (std::uint32_t{colour.a} << 24) | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b);
    return true;
}

bool SdlRenderer::DrawsOnFrame() const {
    return surface_ && !RenderTarget() && surface_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface_);
}

bool SdlRenderer::ClipToVisible(SDL_Rect& area) const {
    SDL_Rect bounds{0, 0, surface_->w, surface_->h};
    if (clipped_ && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return false;
    return SDL_IntersectRect(&area, &bounds, &area) == SDL_TRUE;
}

SoftwareBlend::Frame SdlRenderer::FramePixels() {
    if (!DrawsOnFrame()) return {};
    // Whatever SDL still has queued goes first.
    if (sdlQueued_) {
        SDL_RenderFlush(renderer_);
        sdlQueued_ = false;
    }
    return {static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4};
}

void SdlRenderer::FlushDims() {
    if (dims_.empty()) return;
    const SoftwareBlend::Frame frame = FramePixels();
    if (frame.pixels) SoftwareBlend::Fill(frame, 0, 0, surface_->w, surface_->h, dims_.data(), static_cast<int>(dims_.size()));
    dims_.clear();
}

bool SdlRenderer::DrawsNothing(const std::array<glm::vec2, 4>& c) const {
    const glm::vec2 across = c[3] - c[0], up = c[1] - c[0];
    if (across.x * up.y - across.y * up.x == 0.0f && IsAxisAligned(c)) return true;
    glm::vec2 lo = c[0], hi = c[0];
    for (const auto& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // A couple of pixels to spare: the copy path rounds edges and SDL's turned copies grow by one.
    constexpr float kSpare = 2.0f;
    const Rect clip = CurrentClipRect();
    return hi.x < clip.x - kSpare || hi.y < clip.y - kSpare || lo.x > clip.XMax() + kSpare || lo.y > clip.YMax() + kSpare;
}

SdlRenderer::Prepared* SdlRenderer::PreparedCopy(const Texture& texture, Entry& entry, bool grey, SDL_Color tint,
                                                  const SDL_Rect& source, int width, int height, bool untilSeenAgain) {
    const Uint32 key = KeyOf(tint);
    const bool scaled = width > 0;
    if (Prepared* kept = KeptCopy(entry, grey, key, source, width, height)) return kept;
    auto found = std::find_if(entry.prepared.begin(), entry.prepared.end(),
                              [&](const Prepared& p) { return Same(p, grey, key, source, width, height); });
    // A size is made only when asked for twice: a picture whose size animates would make a copy
    // every frame and use it once.
    if (scaled && found == entry.prepared.end()) {
        if (entry.prepared.size() >= kMaxPreparedCopies) DropOldestPrepared(entry);
        entry.prepared.push_back(NewPrepared(key, grey, source, width, height));
        return nullptr;
    }
    // Likewise a tint, but only once it comes back on a later frame: a fading tint is new every
    // frame, and buttons sharing a picture share their tints in one frame.
    if (untilSeenAgain && (found == entry.prepared.end() || found->lastFrame == frame_)) {
        if (found == entry.prepared.end()) {
            if (entry.prepared.size() >= kMaxPreparedCopies) DropOldestPrepared(entry);
            entry.prepared.push_back(NewPrepared(key, grey, source, width, height));
        }
        return nullptr;
    }
    const int pixelWidth = scaled ? width : texture.Width(), pixelHeight = scaled ? height : texture.Height();
    const std::size_t bytes = static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight) * 4;
    if (bytes == 0) return nullptr;
    // The record first: growing the list moves the others.
    Prepared* copy = nullptr;
    if (found != entry.prepared.end()) {
        copy = &*found;
    } else if (entry.prepared.size() >= kMaxPreparedCopies) {
        copy = &*std::min_element(entry.prepared.begin(), entry.prepared.end(),
                                  [](const Prepared& a, const Prepared& b) { return a.lastFrame < b.lastFrame; });
        ReleasePrepared(*copy);
        *copy = NewPrepared(key, grey, source, width, height);
    } else {
        copy = &entry.prepared.emplace_back(NewPrepared(key, grey, source, width, height));
    }
    // The oldest copies give way when the ring is full; asked for again, they are made again.
    const auto gaveWay = [](const PreparedOwner& owner) {
        for (Prepared& p : owner.entry->prepared)
            if (p.id == owner.id) {
                if (p.native) SDL_DestroyTexture(p.native);
                p.native = nullptr;
                p.slot = -1;
                return;
            }
    };
    std::size_t offset = 0;
    std::int32_t slot = -1;
    if (!preparedPixels_.Take(bytes, PreparedOwner{&entry, copy->id}, offset, slot, gaveWay)) return nullptr;
    std::uint8_t* to = preparedPixels_.At(offset);
    if (grey) greyScratch_ = texture.Pixels().Greyscale();
    const PixelImage& from = grey ? greyScratch_ : texture.Pixels();
    if (scaled) {
        // Only read: SDL's surfaces take no const pixels.
        SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(from.Bytes().data()), from.Width(), from.Height(),
                                                             32, from.Width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
        const bool ok = in && out && SDL_SoftStretchLinear(in, &source, out, nullptr) == 0;
        if (in) SDL_FreeSurface(in);
        if (out) SDL_FreeSurface(out);
        if (!ok) {
            preparedPixels_.Release(slot);
            return nullptr;
        }
    } else {
        std::memcpy(to, from.Bytes().data(), bytes);
    }
    if (key != 0xFFFFFFFFu) SoftwareBlend::Tinted(to, to, bytes / 4, {tint.r, tint.g, tint.b, tint.a});
    ++stats_.textureUploads;
    copy->offset = offset;
    copy->slot = slot;
    copy->lastFrame = frame_;
    return copy;
}

bool SdlRenderer::Same(const Prepared& p, bool grey, std::uint32_t key, const SDL_Rect& source, int width, int height) {
    return p.tint == key && p.grey == grey && p.width == width && p.height == height &&
           (width <= 0 || (p.source.x == source.x && p.source.y == source.y && p.source.w == source.w && p.source.h == source.h));
}

SdlRenderer::Prepared* SdlRenderer::KeptCopy(Entry& entry, bool grey, std::uint32_t key, const SDL_Rect& source, int width, int height) {
    for (Prepared& p : entry.prepared)
        if (Same(p, grey, key, source, width, height) && p.Made()) {
            p.lastFrame = frame_;
            return &p;
        }
    return nullptr;
}

void SdlRenderer::DropOldestPrepared(Entry& entry) {
    auto oldest = std::min_element(entry.prepared.begin(), entry.prepared.end(),
                                   [](const Prepared& a, const Prepared& b) { return a.lastFrame < b.lastFrame; });
    ReleasePrepared(*oldest);
    entry.prepared.erase(oldest);
}

namespace {
// Narrows a stretched copy to the whole source pixels that reach the frame, and its place to theirs.
void ClipToFrame(SDL_Rect& src, SDL_FRect& dst, float frameW, float frameH) {
    const float perX = dst.w / static_cast<float>(src.w), perY = dst.h / static_cast<float>(src.h);
    const float left = std::max(dst.x, 0.0f), top = std::max(dst.y, 0.0f);
    const float right = std::min(dst.x + dst.w, frameW), bottom = std::min(dst.y + dst.h, frameH);
    if (right <= left || bottom <= top) return;
    const int x0 = std::clamp(static_cast<int>(std::floor((left - dst.x) / perX)), 0, src.w - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor((top - dst.y) / perY)), 0, src.h - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil((right - dst.x) / perX)), x0 + 1, src.w);
    const int y1 = std::clamp(static_cast<int>(std::ceil((bottom - dst.y) / perY)), y0 + 1, src.h);
    dst = {dst.x + static_cast<float>(x0) * perX, dst.y + static_cast<float>(y0) * perY, static_cast<float>(x1 - x0) * perX,
           static_cast<float>(y1 - y0) * perY};
    src = {src.x + x0, src.y + y0, x1 - x0, y1 - y0};
}
}  // namespace

void SdlRenderer::DrawNative(const Texture* texture, Entry* entry, bool grey, const std::array<glm::vec2, 4>& corners,
                             const Rect& uv, const Color& color, BlendMode blend) {
    SDL_Color col{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const glm::vec2 across = corners[3] - corners[0], up = corners[1] - corners[0];
    if (!entry) {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
        DrawGeometry(nullptr, corners, uv, col);
        return;
    }
    FlushDims();
    // What SDL draws from, made only once SDL must draw: the picture, its grey or a copy of it.
    SDL_Texture* native = nullptr;
    Prepared* copy = nullptr;
    auto sdlCopy = [&]() -> SDL_Texture* {
        if (native) return native;
        if (!copy) return native = grey ? GreyOf(*texture, *entry) : ColourOf(*texture, *entry);
        if (!copy->native) {
            copy->native = MakeStatic(ViewOf(*entry, *copy));
            if (!copy->native) return nullptr;
            SDL_SetTextureScaleMode(copy->native, SDL_ScaleModeLinear);
        }
        return native = copy->native;
    };
    // The pixels to draw from straight onto the frame (software only).
    PixelsView pixels = surface_ && !grey && texture->IsReadable() ? ViewOf(texture->Pixels()) : PixelsView{};
    const float tw = static_cast<float>(entry->width), th = static_cast<float>(entry->height);
    const float sx = std::min(uv.x, uv.XMax()) * tw;
    const float sy = (1.0f - std::max(uv.y, uv.YMax())) * th;
    const float sw = std::fabs(uv.width) * tw, sh = std::fabs(uv.height) * th;
    const bool whole = Near(sx, std::round(sx)) && Near(sy, std::round(sy)) && Near(sw, std::round(sw)) && Near(sh, std::round(sh));
    const float width = glm::length(across), height = glm::length(up);
    const bool rectangle = width > 0.0f && height > 0.0f && std::fabs(glm::dot(across, up)) < kEpsilon * width * height &&
                           glm::length(corners[2] - (corners[1] + across)) < kEpsilon * 10.0f;
    // A slice one texel wide comes out a hair under it in floats: still a whole pixel.
    if (!rectangle || !whole || sw < 1.0f - kEpsilon || sh < 1.0f - kEpsilon) {
        // Not render textures: their pixels change with no new version to tell.
        if (blend == BlendMode::Alpha && texture->IsReadable() && DrawShearedKept(*entry, sdlCopy, grey, corners, uv, col)) return;
        if (!sdlCopy()) return;
        SDL_SetTextureBlendMode(native, ToSdl(blend));
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        DrawGeometry(native, corners, uv, col);
        return;
    }
    // Rectangles with whole source pixels are copied (rotated when need be): much the fastest path
    // in software, and the same result on the GPU.
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), static_cast<int>(std::lround(sw)),
                 static_cast<int>(std::lround(sh))};
    const SDL_Rect asked = src;
    const SDL_Color tint = col;
    // The picture's right runs along `across`; mirrored when the corners turn the other way.
    const bool mirrored = across.x * up.y - across.y * up.x < 0.0f;
    int flip = SDL_FLIP_NONE;
    if ((uv.width < 0) != mirrored) flip |= SDL_FLIP_HORIZONTAL;
    if (uv.height < 0) flip |= SDL_FLIP_VERTICAL;
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    // SDL turns clockwise on its y-down screen, which is our counter-clockwise negated.
    const glm::vec2 right = mirrored ? -across : across;
    double angle = -std::atan2(right.y, right.x) * 180.0 / 3.14159265358979;
    if (std::fabs(angle) < 1e-3) angle = 0.0;
    SDL_FRect dst{centre.x - width * 0.5f, FlipY(centre.y) - height * 0.5f, width, height};
    // In software, on whole pixels by rounding both edges (SDL would truncate place and size apart),
    // so the pieces of a sliced picture, which meet in floats, meet on screen without a seam. A
    // whole picture drawn within a pixel of its own size (a text) keeps that size: stretching it by
    // one pixel would only blur it.
    if (surface_ && angle == 0.0) {
        const float left = std::round(dst.x), top = std::round(dst.y);
        const bool own = src.x == 0 && src.y == 0 && src.w == entry->width && src.h == entry->height &&
                         std::fabs(dst.w - static_cast<float>(src.w)) < 1.0f && std::fabs(dst.h - static_cast<float>(src.h)) < 1.0f;
        dst = own ? SDL_FRect{left, top, static_cast<float>(src.w), static_cast<float>(src.h)}
                  : SDL_FRect{left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
    }

    // SDL's software blitters tint and stretch many times slower than they copy: draw from a copy
    // made tinted (and, for a size drawn again and again, stretched) instead, kept while in use.
    // Not for pictures far bigger than drawn, whose copies would cost more than they save.
    const bool white = col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;
    // Whether these pixels can go straight onto the frame's, copied whole as they are placed.
    auto straight = [&](const PixelsView& from) {
        return DrawsOnFrame() && angle == 0.0 && flip == SDL_FLIP_NONE && (blend == BlendMode::Alpha || blend == BlendMode::Opaque) &&
               IsWhole(dst.x) && IsWhole(dst.y) && dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h) &&
               src.x >= 0 && src.y >= 0 && src.x + src.w <= from.width && src.y + src.h <= from.height;
    };
    // Set when a tint seen for the first time is applied as the pixels go onto the frame.
    bool tintOnTheWay = false;
    if (surface_ && texture->IsReadable() && tw * th <= 4.0f * width * height + 4096.0f) {
        const float frameW = static_cast<float>(surface_->w), frameH = static_cast<float>(surface_->h);
        // A picture drawn far bigger than the frame (a close camera) keeps only the whole source
        // pixels that reach the frame: a copy at its whole drawn size would be hundreds of megabytes.
        if (angle == 0.0 && flip == SDL_FLIP_NONE && dst.w * dst.h > 4.0f * frameW * frameH && src.w > 0 && src.h > 0)
            ClipToFrame(src, dst, frameW, frameH);
        const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
        const bool fits = static_cast<float>(dw) * static_cast<float>(dh) <= 4.0f * frameW * frameH;
        const bool stretch = angle == 0.0 && (dw != src.w || dh != src.h) && dw > 0 && dh > 0 && fits;
        if (stretch) copy = KeptCopy(*entry, grey, KeyOf(col), src, dw, dh);
        if (stretch && !copy) {
            // A tint not seen at this size on an earlier frame (a fade, a press), over a kept untinted
            // copy of that size going straight onto the frame: that copy, tinted on the way, as a
            // copy of the tint would be made from it. Looked up again after: asking for the tint
            // may move the kept copies.
            const bool plain = !white && !grey && DrawsOnFrame() && flip == SDL_FLIP_NONE &&
                               (blend == BlendMode::Alpha || blend == BlendMode::Opaque) &&
                               KeptCopy(*entry, false, KeyOf({255, 255, 255, 255}), src, dw, dh) != nullptr;
            copy = PreparedCopy(*texture, *entry, grey, col, src, dw, dh, plain);
            if (!copy && plain) {
                copy = KeptCopy(*entry, false, KeyOf({255, 255, 255, 255}), src, dw, dh);
                tintOnTheWay = copy != nullptr;
            }
        }
        if (stretch && copy) {
            src = {0, 0, dw, dh};
            dst = {std::trunc(dst.x), std::trunc(dst.y), static_cast<float>(dw), static_cast<float>(dh)};
        } else if (!white) {
            const bool onTheWay = !grey && straight(ViewOf(texture->Pixels()));
            copy = PreparedCopy(*texture, *entry, grey, col, src, 0, 0, onTheWay);
            tintOnTheWay = !copy && onTheWay;
        }
        if (copy) {
            pixels = ViewOf(*entry, *copy);
            if (!tintOnTheWay) col = {255, 255, 255, 255};
        }
    }
    // Copied straight onto the frame, as SDL's own blitter would, but several times quicker.
    if (pixels.data && (tintOnTheWay || (col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255)) && straight(pixels)) {
        const SoftwareBlend::Frame frame = FramePixels();
        if (frame.pixels) {
            SDL_Rect area{static_cast<int>(dst.x), static_cast<int>(dst.y), src.w, src.h};
            if (!ClipToVisible(area)) return;
            const std::uint8_t* from = pixels.data +
                                       (static_cast<std::size_t>(src.y + area.y - static_cast<int>(dst.y)) * static_cast<std::size_t>(pixels.width) +
                                        static_cast<std::size_t>(src.x + area.x - static_cast<int>(dst.x))) * 4;
            if (tintOnTheWay)
                SoftwareBlend::CopyTinted(frame, area.x, area.y, from, pixels.width, area.w, area.h, blend == BlendMode::Alpha,
                                          {col.r, col.g, col.b, col.a});
            else
                SoftwareBlend::Copy(frame, area.x, area.y, from, pixels.width, area.w, area.h, blend == BlendMode::Alpha);
            return;
        }
    }
    const auto readySdl = [&] {
        if (!sdlCopy()) return false;
        sdlQueued_ = true;
        SDL_SetTextureBlendMode(native, ToSdl(blend));
        SDL_SetTextureColorMod(native, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(native, col.a);
        return true;
    };
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        if (readySdl()) SDL_RenderCopyF(renderer_, native, &src, &dst);
        return;
    }
    // What SDL drew from: the texture, its grey or a tinted (maybe stretched) copy of part of it.
    const KeptKey key{1,
                      grey,
                      (Uint32{tint.r} << 24) | (Uint32{tint.g} << 16) | (Uint32{tint.b} << 8) | tint.a,
                      (copy != nullptr ? 1u : 0u) | (static_cast<std::uint32_t>(flip) << 1),
                      copy ? static_cast<std::uint32_t>(copy->width) : 0u,
                      copy ? static_cast<std::uint32_t>(copy->height) : 0u,
                      static_cast<std::uint32_t>(asked.x),
                      static_cast<std::uint32_t>(asked.y),
                      static_cast<std::uint32_t>(asked.w),
                      static_cast<std::uint32_t>(asked.h),
                      static_cast<std::uint32_t>(src.x),
                      static_cast<std::uint32_t>(src.y),
                      static_cast<std::uint32_t>(src.w),
                      static_cast<std::uint32_t>(src.h)};
    if (blend == BlendMode::Alpha && texture->IsReadable() && col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255 &&
        DrawTurnedKept(*entry, sdlCopy, key, src, dst, angle, flip))
        return;
    if (readySdl()) SDL_RenderCopyExF(renderer_, native, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SdlRenderer::Kept* SdlRenderer::FindKept(Entry& entry, const KeptKey& key, bool exact) {
    const std::uint64_t hash = HashOf(key);
    for (std::int32_t i = entry.kept; i >= 0;) {
        KeptLink& link = keptLinks_[static_cast<std::size_t>(i)];
        Kept& kept = keptStore_[static_cast<std::size_t>(i)];
        if (link.hash == hash && kept.exact == exact && kept.key == key) {
            link.lastFrame = frame_;
            return &kept;
        }
        i = link.next;
    }
    if (keptStore_.empty()) {
        // All at once, so that poses coming and going allocate nothing.
        keptStore_.resize(kMaxKept);
        keptLinks_.resize(kMaxKept);
        for (std::size_t i = 0; i < kMaxKept; ++i) keptLinks_[i].next = i + 1 < kMaxKept ? static_cast<std::int32_t>(i + 1) : -1;
        freeKept_ = 0;
    }
    if (entry.keptCount >= kMaxKeptPerTexture || freeKept_ < 0) return nullptr;
    const std::int32_t index = freeKept_;
    KeptLink& link = keptLinks_[static_cast<std::size_t>(index)];
    freeKept_ = link.next;
    link = {hash, frame_, entry.kept};
    entry.kept = index;
    ++entry.keptCount;
    Kept& asked = keptStore_[static_cast<std::size_t>(index)];
    asked = {};
    asked.key = key;
    asked.exact = exact;
    return nullptr;
}

bool SdlRenderer::BeginKeeping(int width, int height) {
    if (width > kMaxKeptSide || height > kMaxKeptSide) return false;
    if (width > keepWidth_ || height > keepHeight_) {
        if (keepTarget_) SDL_DestroyTexture(keepTarget_);
        // A step up at a time, so a few sizes make one target.
        keepWidth_ = std::max(keepWidth_, (width + 63) / 64 * 64);
        keepHeight_ = std::max(keepHeight_, (height + 63) / 64 * 64);
        keepTarget_ = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, keepWidth_, keepHeight_);
        if (!keepTarget_) {
            keepWidth_ = keepHeight_ = 0;
            return false;
        }
    }
    // Whatever is queued reaches the frame before the target changes.
    FramePixels();
    if (SDL_SetRenderTarget(renderer_, keepTarget_) != 0) return false;
    const SDL_Rect all{0, 0, width, height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &all);
    return true;
}

void SdlRenderer::EndKeeping(Kept& kept, int width, int height, int originX, int originY) {
    // Room for the biggest kept draw from the start; only what is drawn is ever touched.
    if (keepScratch_.capacity() == 0) keepScratch_.reserve(static_cast<std::size_t>(kMaxKeptSide) * kMaxKeptSide * 4);
    keepScratch_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const SDL_Rect all{0, 0, width, height};
    const bool read = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, keepScratch_.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!read) return;
    // Only the pixels that change the frame are kept: a turned picture's corners are clear.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (keepScratch_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    kept.x = left - originX;
    kept.y = top - originY;
    kept.width = right < left ? 0 : right - left + 1;
    kept.height = bottom < top ? 0 : bottom - top + 1;
    const std::size_t bytes = static_cast<std::size_t>(kept.width) * static_cast<std::size_t>(kept.height) * 4;
    // A pose that leaves nothing on the frame needs no pixels.
    if (bytes > 0) {
        const auto self = static_cast<std::int32_t>(&kept - keptStore_.data());
        // The oldest poses give way when the ring is full; asked for again, they are made again.
        const auto gaveWay = [this](std::int32_t owner) {
            Kept& gone = keptStore_[static_cast<std::size_t>(owner)];
            gone.made = false;
            gone.slot = -1;
        };
        if (!keptPixels_.Take(bytes, self, kept.offset, kept.slot, gaveWay)) return;
        std::uint8_t* to = keptPixels_.At(kept.offset);
        for (int y = 0; y < kept.height; ++y)
            std::memcpy(to + static_cast<std::size_t>(y) * static_cast<std::size_t>(kept.width) * 4,
                        keepScratch_.data() + (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(left)) * 4,
                        static_cast<std::size_t>(kept.width) * 4);
    }
    kept.made = true;
}

void SdlRenderer::BlendKept(const Kept& kept, int x, int y) {
    ++stats_.keptCopies;
    const SoftwareBlend::Frame frame = FramePixels();
    SDL_Rect area{x + kept.x, y + kept.y, kept.width, kept.height};
    if (!frame.pixels || kept.width == 0 || !ClipToVisible(area)) return;
    const std::uint8_t* from = keptPixels_.At(kept.offset) + (static_cast<std::size_t>(area.y - y - kept.y) * static_cast<std::size_t>(kept.width) +
                                                   static_cast<std::size_t>(area.x - x - kept.x)) * 4;
    if (kept.exact)
        SoftwareBlend::BlendExact(frame, area.x, area.y, from, kept.width, area.w, area.h);
    else
        SoftwareBlend::Copy(frame, area.x, area.y, from, kept.width, area.w, area.h, true);
}

template <class MakeNative>
bool SdlRenderer::DrawTurnedKept(Entry& entry, const MakeNative& makeNative, KeptKey key, const SDL_Rect& src,
                                 const SDL_FRect& dst, double angle, int flip) {
    if (!DrawsOnFrame()) return false;
    // SDL turns the copy about the middle of its float size and places it by its truncated corner,
    // so what it makes depends on the size and the turn, not on where it lands.
    std::uint64_t turn = 0;
    std::memcpy(&turn, &angle, sizeof turn);
    key[14] = Bits(dst.w);
    key[15] = Bits(dst.h);
    key[16] = static_cast<std::uint32_t>(turn);
    key[17] = static_cast<std::uint32_t>(turn >> 32);
    Kept* kept = FindKept(entry, key, false);
    if (!kept) return false;
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    if (!kept->made) {
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        const int diagonal = static_cast<int>(std::ceil(std::sqrt(dst.w * dst.w + dst.h * dst.h)));
        const int side = diagonal + 8;
        const int px = (side - w) / 2, py = (side - h) / 2;
        SDL_Texture* native = makeNative();
        if (!native || !BeginKeeping(side, side)) return false;
        // Unblended onto clear pixels, SDL leaves the turned copy it would blend on.
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        const SDL_FRect place{static_cast<float>(px), static_cast<float>(py), dst.w, dst.h};
        SDL_RenderCopyExF(renderer_, native, &src, &place, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        EndKeeping(*kept, side, side, px, py);
        if (!kept->made) return false;
    }
    BlendKept(*kept, x, y);
    return true;
}

template <class MakeNative>
bool SdlRenderer::DrawShearedKept(Entry& entry, const MakeNative& makeNative, bool grey, const std::array<glm::vec2, 4>& corners,
                                  const Rect& uv, SDL_Color color) {
    if (!DrawsOnFrame()) return false;
    float xy[8], st[8];
    GeometryOf(corners, uv, static_cast<float>(surface_->h), xy, st);
    float left = xy[0], top = xy[1], right = xy[0], bottom = xy[1];
    for (int i = 2; i < 8; i += 2) {
        left = std::min(left, xy[i]), right = std::max(right, xy[i]);
        top = std::min(top, xy[i + 1]), bottom = std::max(bottom, xy[i + 1]);
    }
    // SDL truncates corners towards zero, so only draws right of and below the frame's corner come
    // out the same wherever they land.
    if (!(left >= 0.0f && top >= 0.0f && right < 16384.0f && bottom < 16384.0f)) return false;
    const float originX = std::floor(left), originY = std::floor(top);
    // Whole pixels off corners at or right of them: exact in floats.
    for (int i = 0; i < 8; i += 2) xy[i] -= originX, xy[i + 1] -= originY;
    KeptKey key{2, grey, (Uint32{color.r} << 24) | (Uint32{color.g} << 16) | (Uint32{color.b} << 8) | color.a,
                Bits(uv.x), Bits(uv.y), Bits(uv.width), Bits(uv.height)};
    for (int i = 0; i < 8; ++i) key[7 + static_cast<std::size_t>(i)] = Bits(xy[i]);
    Kept* kept = FindKept(entry, key, true);
    if (!kept) return false;
    if (!kept->made) {
        const int w = static_cast<int>(std::ceil(right - originX)) + 2, h = static_cast<int>(std::ceil(bottom - originY)) + 2;
        SDL_Texture* native = makeNative();
        if (!native || !BeginKeeping(w, h)) return false;
        // Unblended onto clear pixels, SDL leaves the triangles' pixels it would blend on (through
        // its general blitter, which divides by 255).
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        const SDL_Color cols[4] = {color, color, color, color};
        SDL_RenderGeometryRaw(renderer_, native, xy, 2 * sizeof(float), cols, sizeof(SDL_Color), st, 2 * sizeof(float), 4, kQuadIndices,
                              6, sizeof(int));
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        EndKeeping(*kept, w, h, 0, 0);
        if (!kept->made) return false;
    }
    BlendKept(*kept, static_cast<int>(originX), static_cast<int>(originY));
    return true;
}

void SdlRenderer::DropKept(Entry& entry, bool all) {
    for (std::int32_t* next = &entry.kept; *next >= 0;) {
        const std::int32_t index = *next;
        KeptLink& link = keptLinks_[static_cast<std::size_t>(index)];
        if (!all && link.lastFrame + kKeptFrames >= frame_) {
            next = &link.next;
            continue;
        }
        Kept& k = keptStore_[static_cast<std::size_t>(index)];
        if (k.made && k.slot >= 0) keptPixels_.Release(k.slot);
        k = {};
        *next = link.next;
        link.next = freeKept_;
        freeKept_ = index;
        --entry.keptCount;
    }
}

void SdlRenderer::LimitCopyBytes(std::size_t copies, std::size_t poses) {
    for (auto& [texture, entry] : textures_) {
        DropPrepared(entry, true);
        DropKept(entry, true);
    }
    preparedPixels_ = BlockRing<PreparedOwner>(copies, kMaxPrepared);
    keptPixels_ = BlockRing<std::int32_t>(poses, kMaxKept);
}

void SdlRenderer::DrawGeometry(SDL_Texture* native, const std::array<glm::vec2, 4>& corners, const Rect& uv, SDL_Color col) {
    FlushDims();
    sdlQueued_ = true;
    float xy[8], st[8];
    GeometryOf(corners, uv, static_cast<float>(OutputSize().y), xy, st);
    const SDL_Color cols[4] = {col, col, col, col};
    SDL_RenderGeometryRaw(renderer_, native, xy, 2 * sizeof(float), cols, sizeof(SDL_Color), st, 2 * sizeof(float), 4,
                          kQuadIndices, 6, sizeof(int));
}

void SdlRenderer::DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                                BlendMode blend) {
    if (vertices.size() < 3) return;
    FlushDims();
    sdlQueued_ = true;
    ++stats_.triangleBatches;
    SDL_Texture* native = nullptr;
    if (texture) {
        Entry* e = Upload(*texture);
        if (!e) return;
        native = ColourOf(*texture, *e);
        if (!native) return;
        SDL_SetTextureBlendMode(native, ToSdl(blend));
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    const float h = static_cast<float>(OutputSize().y);
    auto& out = geometry_;
    out.clear();
    for (auto& v : vertices)
        out.push_back({{v.position.x, h - v.position.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       {v.uv.x, 1.0f - v.uv.y}});
    SDL_RenderGeometry(renderer_, native, out.data(), static_cast<int>(out.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace Engine
