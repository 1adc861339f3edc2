#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Camera;
class RendererComponent;

// Draws the world each frame through its Renderer: every enabled camera (render-texture cameras
// first, then by depth) draws the sprites, lines and particles on layers in its culling mask, by
// sorting order and then far to near; then the overlays (the UI canvases) draw on top in their order.
//
// A world has one, made on first use with a NullRenderer; the window and headless loops give it a
// real one. A test that wants pixels: RenderSystem::Of(world).UseSoftwareRenderer(w, h).
class RenderSystem : public WorldSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The world's render system, added with a NullRenderer when it has none.
    static RenderSystem& Of(World& world);

    Renderer& GetRenderer() { return *renderer_; }
    // Null puts a NullRenderer of the current screen size in its place.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    // A software renderer of this size; false (logged) when SDL cannot make one.
    bool UseSoftwareRenderer(int width = 540, int height = 960);

    // Something drawn after the world, in screen pixels; lower orders draw first, equal orders in
    // the order they were added. Drops out when the subscription is dropped: the UI's canvases
    // keep theirs while enabled.
    using Overlay = std::function<void(Renderer&)>;
    // Asked before the cameras draw: true when the overlay is going to cover the whole screen with
    // opaque pixels, so that what the screen's cameras draw could never show (they are skipped).
    using OverlayCover = std::function<bool()>;
    Subscription AddOverlay(int order, Overlay draw, OverlayCover covers = {});

    // Headless runs have nobody to show frames to: off, a frame is drawn only for a screenshot.
    void SetDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }

    // Draws the whole frame without showing it: Render does this and then shows it.
    void DrawFrame(World& world);
    void Render(World& world) override;

    // Draws the current frame again and writes it as PNG (the --screenshot option and scripts).
    // False, with the reason logged, when it cannot (no pixels on a NullRenderer, a failed write).
    bool SaveScreenshot(const std::string& path);
    // The RenderSystem of the current world, if any: SaveScreenshot for callers with no world at hand.
    static bool SaveScreenshotOfCurrentWorld(const std::string& path);

    // Writes a screenshot of the last frame when the output closes (the run's end, the window closing).
    void ScreenshotWhenClosing(std::string path) { closingShot_ = std::move(path); }
    // True unless a screenshot asked for at closing could not be written.
    bool ClosingScreenshotOk() const { return closingShotOk_; }
    // The loops call this before their window (or run) ends: writes the closing screenshot, then puts
    // a NullRenderer in place, so nothing draws through a renderer whose window is gone.
    void CloseOutput();

    // Draws one camera now, outside the frame, into its target texture (the screen when it has
    // none); with `pixels`, reads back what it drew. For one-off captures such as screenshot tools.
    bool RenderCamera(Camera& camera, PixelImage* pixels = nullptr);

private:
    struct OverlayEntry;
    struct OverlayCore;
    struct DrawItem {
        RendererComponent* component = nullptr;
        int order = 0;
        float depth = 0.0f;
        std::size_t index = 0;
    };
    void DrawCamera(Camera& camera, const std::vector<RendererComponent*>& drawn);
    // Runs a step for every overlay present when it starts, reporting one that throws.
    template <class Step>
    void ForEachOverlay(const char* doing, Step&& step);
    void DrawOverlays();
    bool OverlaysCoverScreen();

    World* world_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<OverlayCore> overlays_;
    bool drawing_ = false;
    bool drawEveryFrame_ = true;
    std::string closingShot_;
    bool closingShotOk_ = true;
    // Kept between frames so drawing one allocates nothing once warm.
    std::vector<Camera*> cameras_;
    std::vector<RendererComponent*> drawn_;
    std::vector<DrawItem> items_;
};

}  // namespace Engine
