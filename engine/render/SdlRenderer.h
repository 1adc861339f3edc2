#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Color;

namespace Engine {

// The renderer over an SDL_Renderer: accelerated in a window, software onto a surface headless.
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
    void ReleaseTexture(const Texture& texture) override;

    // GPU copies held at the moment (cache tests).
    std::size_t CachedTextureCount() const { return textures_.size(); }

protected:
    void ApplyClip(const Rect* rect) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    struct Tinted {
        std::uint32_t key = 0;
        bool grey = false;
        SDL_Texture* native = nullptr;
        std::uint64_t lastFrame = 0;
    };
    struct Entry {
        std::weak_ptr<LifeToken> life;
        std::uint64_t version = 0;
        SDL_Texture* colour = nullptr;
        SDL_Texture* grey = nullptr;
        int width = 0;
        int height = 0;
        std::vector<Tinted> tinted;
    };
    // The GPU copy of a texture, made or refreshed when needed; null when it cannot be made.
    Entry* Upload(const Texture& texture);
    SDL_Texture* GreyOf(const Texture& texture, Entry& entry);
    SDL_Texture* MakeStatic(const PixelImage& pixels);
    void Fill(SDL_Texture* native, const PixelImage& pixels);
    void DrawQuadPiece(const QuadDraw& quad, Entry* entry, const std::array<glm::vec2, 4>& corners, Rect uv);
    void DrawNative(const Texture* texture, Entry* entry, bool grey, const std::array<glm::vec2, 4>& corners, const Rect& uv,
                    const Color& color, BlendMode blend);
    SDL_Texture* TintedCopy(const Texture& texture, Entry& entry, bool grey, SDL_Color tint);
    void DropTinted(Entry& entry, bool all);
    void DropDeadTextures();
    void DestroyEntry(Entry& entry);
    float FlipY(float y) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unordered_map<const Texture*, Entry> textures_;
    std::vector<std::uint8_t> convertScratch_;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine
