/*
 * Places four box colliders round the view and sizes them from the world position of the screen's
 * top-right corner. Layout runs at creation and again from OnFrame when the pixel size differs
 * from the stored one. Without a camera the edges go to the world origin with boxes of no size.
 */
#include "presentation/widgets/CanvasColliders.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev::UI {

glm::vec2 CanvasColliders::RealResolution() const { return glm::vec2(Engine::Screen::Size()); }

Engine::Camera* CanvasColliders::WorldCamera() const {
    const Engine::Canvas* canvas = CanvasToSurround.Get();
    return canvas ? canvas->worldCamera.Get() : nullptr;
}

// Screen points are unprojected at this distance along z, so the walls land on this node's own
// plane.
float CanvasColliders::Depth(const Engine::Camera& camera) const {
    return GetTransform().Position().z - camera.GetTransform().Position().z;
}

glm::vec2 CanvasColliders::WorldResolution() const {
    const Engine::Camera* camera = WorldCamera();
    if (!camera) return {0.0f, 0.0f};
    const glm::vec2 screen = RealResolution();
    return glm::vec2(camera->ScreenToWorldPoint({screen.x, screen.y, Depth(*camera)}));
}

void CanvasColliders::OnCreated() {
    resolution = RealResolution();
    Layout();
}

void CanvasColliders::OnFrame() {
    const glm::vec2 now = RealResolution();
    if (now == resolution) return;
    // Stored before the layout, so one change of size leads to one layout.
    resolution = now;
    Layout();
}

void CanvasColliders::Layout() {
    if (!WorldCamera()) ConsoleLog::Print("No attached camera on canvas");
    const glm::vec2 world = WorldResolution();
    if (Engine::Node* n = top.Get()) Place(*n, {0.5f, 1.0f}, {1.0f, 0.2f}, {0.0f, 0.2f}, world);
    if (Engine::Node* n = bottom.Get()) Place(*n, {0.5f, 0.0f}, {1.0f, 0.2f}, {0.0f, -0.2f}, world);
    if (Engine::Node* n = left.Get()) Place(*n, {0.0f, 0.5f}, {0.2f, 1.0f}, {-0.2f, 0.0f}, world);
    if (Engine::Node* n = right.Get()) Place(*n, {1.0f, 0.5f}, {0.2f, 1.0f}, {0.2f, 0.0f}, world);
}

void CanvasColliders::Place(Engine::Node& edge, glm::vec2 anchor, glm::vec2 scale, glm::vec2 offset, glm::vec2 world) {
    glm::vec3 at{0.0f};
    if (const Engine::Camera* camera = WorldCamera()) {
        const glm::vec2 screen = RealResolution() * anchor;
        at = camera->ScreenToWorldPoint({screen.x, screen.y, Depth(*camera)});
    }
    edge.GetTransform().SetPosition(at);
    auto* box = edge.GetComponent<Engine::BoxCollider2D>();
    // An edge node without a box gets one; later layouts find it and resize it.
    if (!box) box = edge.AddComponent<Engine::BoxCollider2D>();
    // With the camera centred on the origin and the corner at (8, 5), the top wall is 16 wide and
    // 2 high. Its offset of 1 puts its centre at y 6, so it spans 5 to 7 and its inner side lies
    // on the screen's edge.
    box->size = world * 2.0f * scale;
    box->offset = world * offset;
}

}  // namespace Qev::UI
