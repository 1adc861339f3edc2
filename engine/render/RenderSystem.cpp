#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace Engine {

namespace {
// What shows where no camera draws: the colour the window had before anything was drawn.
constexpr Color kEmptyScreen{32.0f / 255.0f, 36.0f / 255.0f, 44.0f / 255.0f, 1.0f};
}  // namespace

struct RenderSystem::OverlayEntry {
    std::uint64_t id = 0;
    int order = 0;
    Overlay draw;
    OverlayCover covers;
    bool removed = false;
};

struct RenderSystem::OverlayCore : detail::EventCore {
    std::vector<std::shared_ptr<OverlayEntry>> entries;
    std::uint64_t nextId = 0;
    int drawing = 0;
    void Remove(std::uint64_t id) override {
        for (auto& e : entries)
            if (e->id == id) e->removed = true;
        Compact();
    }
    void Compact() {
        if (drawing > 0) return;
        std::erase_if(entries, [](const std::shared_ptr<OverlayEntry>& e) { return e->removed; });
    }
};

RenderSystem::RenderSystem() : renderer_(std::make_unique<NullRenderer>(Screen::Size())), overlays_(std::make_shared<OverlayCore>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Of(World& world) {
    RenderSystem* system = world.GetSystem<RenderSystem>();
    if (!system) system = world.AddSystem(std::make_unique<RenderSystem>());
    system->world_ = &world;
    return *system;
}

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>(Screen::Size());
    const glm::ivec2 size = renderer_->ScreenSize();
    Screen::SetSize(size.x, size.y);
}

bool RenderSystem::UseSoftwareRenderer(int width, int height) {
    auto software = SdlRenderer::CreateSoftware(width, height);
    if (!software) return false;
    SetRenderer(std::move(software));
    return true;
}

Subscription RenderSystem::AddOverlay(int order, Overlay draw, OverlayCover covers) {
    auto entry = std::make_shared<OverlayEntry>();
    entry->id = ++overlays_->nextId;
    entry->order = order;
    entry->draw = std::move(draw);
    entry->covers = std::move(covers);
    // Kept sorted by order; equal orders stay in the order they were added.
    auto at = std::upper_bound(overlays_->entries.begin(), overlays_->entries.end(), order,
                               [](int o, const std::shared_ptr<OverlayEntry>& e) { return o < e->order; });
    overlays_->entries.insert(at, entry);
    return Subscription(std::weak_ptr<detail::EventCore>(overlays_), entry->id);
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<RendererComponent*>& drawn) {
    Renderer& r = *renderer_;
    RenderTexture* target = camera.targetTexture.Get();
    if (target != r.RenderTarget() && !r.SetRenderTarget(target)) return;
    const Rect pixels = camera.PixelRect();
    if (pixels.IsEmpty()) return;
    r.PushClipRect(pixels);
    if (camera.clearFlags == CameraClear::SolidColor) r.FillRect(pixels, camera.backgroundColor, BlendMode::Opaque);

    auto& items = items_;
    items.clear();
    const glm::mat4 view = camera.WorldToCameraMatrix();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        RendererComponent* c = drawn[i];
        const int layer = c->GetNode().layer;
        if (layer < 0 || layer > 31 || ((camera.cullingMask >> layer) & 1u) == 0) continue;
        const float depth = (view * glm::vec4(c->SortPoint(), 1.0f)).z;
        if (depth < camera.nearClipPlane || depth > camera.farClipPlane) continue;
        items.push_back({c, c->sortingOrder, depth, i});
    }
    // Ties keep the order the renderers were enabled in; std::sort with that as the last key
    // needs no scratch memory, as a stable sort would.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    const CameraDraw draw{r, camera};
    for (auto& item : items) item.component->Draw(draw);
    r.PopClipRect();
}

template <class Step>
void RenderSystem::ForEachOverlay(const char* doing, Step&& step) {
    auto core = overlays_;
    const std::size_t count = core->entries.size();
    ++core->drawing;
    for (std::size_t i = 0; i < count && i < core->entries.size(); ++i) {
        std::shared_ptr<OverlayEntry> e = core->entries[i];
        if (e->removed) continue;
        try {
            step(*e);
        } catch (const std::exception& ex) {
            Report::Send(Severity::Error, std::string("An overlay threw while ") + doing + ": " + ex.what());
        } catch (...) {
            Report::Send(Severity::Error, std::string("An overlay threw while ") + doing);
        }
    }
    --core->drawing;
    core->Compact();
}

bool RenderSystem::OverlaysCoverScreen() {
    bool covered = false;
    // Every overlay is asked: the asking also gets it ready to draw.
    ForEachOverlay("getting ready to draw", [&](OverlayEntry& e) {
        if (e.covers && e.covers()) covered = true;
    });
    return covered;
}

void RenderSystem::DrawOverlays() {
    ForEachOverlay("drawing", [&](OverlayEntry& e) { e.draw(*renderer_); });
}

void RenderSystem::DrawFrame(World& world) {
    world_ = &world;
    drawing_ = true;
    Renderer& r = *renderer_;
    const glm::ivec2 size = r.ScreenSize();
    Screen::SetSize(size.x, size.y);
    r.BeginFrame();

    auto& cameras = cameras_;
    cameras.clear();
    // Cameras drawing into textures go first, so the screen's cameras and the UI can show them;
    // then by depth, equal ones in the order they were enabled. Few: an insertion sorts them.
    auto drawsBefore = [](Camera* a, Camera* b) {
        const bool ta = a->targetTexture.Get() != nullptr, tb = b->targetTexture.Get() != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    };
    for (Camera* c : Camera::AllCameras()) {
        if (!c->IsActiveAndEnabled() || &c->GetWorld() != &world) continue;
        auto at = cameras.end();
        while (at != cameras.begin() && drawsBefore(c, *(at - 1))) --at;
        cameras.insert(at, c);
    }
    // A screen camera that clears all of the screen makes clearing it first wasted work (a whole
    // screen of pixels in software).
    const bool covered = std::any_of(cameras.begin(), cameras.end(), [](Camera* c) {
        return !c->targetTexture.Get() && c->clearFlags == CameraClear::SolidColor && c->rect.x <= 0.0f && c->rect.y <= 0.0f &&
               c->rect.XMax() >= 1.0f && c->rect.YMax() >= 1.0f;
    });
    // An overlay over the whole screen (an opaque full-screen panel) hides every screen camera.
    const bool overlaid = OverlaysCoverScreen();
    if (!covered && !overlaid) r.Clear(kEmptyScreen);
    // The world's list of enabled renderers, copied: drawing is outside code.
    auto& drawn = drawn_;
    drawn.clear();
    if (!cameras.empty()) {
        const auto& enabled = world.EnabledComponents<RendererComponent>();
        drawn.assign(enabled.begin(), enabled.end());
    }
    for (Camera* c : cameras)
        if (!overlaid || c->targetTexture.Get()) DrawCamera(*c, drawn);
    if (r.RenderTarget()) r.SetRenderTarget(nullptr);
    DrawOverlays();
    drawing_ = false;
}

void RenderSystem::Render(World& world) {
    world_ = &world;
    if (!drawEveryFrame_) return;
    // Nothing would show what a null renderer was given: the frame is drawn only for a screenshot.
    if (dynamic_cast<NullRenderer*>(renderer_.get())) return;
    DrawFrame(world);
    renderer_->EndFrame();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    if (!world_) {
        Report::Send(Severity::Error, "No screenshot '" + path + "': nothing has been drawn yet");
        return false;
    }
    if (drawing_) {
        Report::Send(Severity::Error, "No screenshot '" + path + "': asked for while the frame is being drawn");
        return false;
    }
    // Drawn again rather than read from the window, whose shown frame may already be gone.
    DrawFrame(*world_);
    PixelImage pixels;
    if (!renderer_->ReadPixels(pixels)) {
        Report::Send(Severity::Error, "No screenshot '" + path + "': this renderer has no pixels to read");
        return false;
    }
    if (!pixels.SavePng(path)) return false;
    Report::Send(Severity::Info, "Screenshot written to '" + path + "'");
    return true;
}

bool RenderSystem::RenderCamera(Camera& camera, PixelImage* pixels) {
    if (drawing_) {
        Report::Send(Severity::Error, "Camera '" + camera.GetNode().GetName() + "' cannot be drawn while the frame is being drawn");
        return false;
    }
    World& world = camera.GetWorld();
    drawing_ = true;
    Renderer& r = *renderer_;
    r.BeginFrame();
    const auto& enabled = world.EnabledComponents<RendererComponent>();
    drawn_.assign(enabled.begin(), enabled.end());
    DrawCamera(camera, drawn_);
    bool ok = true;
    if (pixels) ok = r.ReadPixels(*pixels);
    if (r.RenderTarget()) r.SetRenderTarget(nullptr);
    drawing_ = false;
    return ok;
}

void RenderSystem::CloseOutput() {
    if (!closingShot_.empty()) {
        closingShotOk_ = SaveScreenshot(closingShot_);
        closingShot_.clear();
    }
    SetRenderer(nullptr);
}

bool RenderSystem::SaveScreenshotOfCurrentWorld(const std::string& path) {
    World* world = World::TryCurrent();
    RenderSystem* system = world ? world->GetSystem<RenderSystem>() : nullptr;
    if (!system) {
        Report::Send(Severity::Error, "No screenshot '" + path + "': this run draws nothing");
        return false;
    }
    return system->SaveScreenshot(path);
}

}  // namespace Engine
