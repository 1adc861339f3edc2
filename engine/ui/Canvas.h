#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Rect.h"

namespace Engine {

class Camera;
class Graphic;
class ILayoutController;
class ILayoutElement;
class Node;
class RectTransform;
class Renderer;
class World;

// A screen-space overlay canvas: its UI is drawn over every camera, scaled from a portrait
// reference resolution to the screen.
//
// The scale keeps the reference size's width, height or a blend of both (matchWidthOrHeight 0 keeps
// the width, 1 the height, between them a geometric blend), so the canvas is referenceResolution
// wide and tall in canvas units only when the screen has the same aspect. The canvas node's
// Transform sits at the screen's centre with the scale factor, so UI world points are screen points.
// Higher sortingOrder draws later (on top) and is hit first.
//
// A world-space canvas (renderMode WorldSpace) hangs over a point of the world instead: its centre
// sits at its parent node's world position plus worldOffset, one canvas unit is
// worldUnitsPerCanvasUnit of the world there, and it is referenceResolution canvas units in size.
// It keeps upright and unmirrored whatever its parent's rotation and scale, and it is placed through
// worldCamera (the main camera when none is set) before each layout, so its UI world points are
// screen points like an overlay's and input reaches it the same way. It needs an orthographic
// camera; it is drawn with the other canvases by sortingOrder.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    glm::vec3 worldOffset{0.0f};
    float worldUnitsPerCanvasUnit = 0.01f;
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    // The camera that helpers placing world objects along the canvas's edges project through; the
    // canvas itself draws as an overlay without it.
    Ref<Camera> worldCamera;

    // True when no canvas is above this one; a canvas inside another is part of it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Size in canvas units.
    glm::vec2 Size() const;
    // The screen pixels the canvas covers.
    Rect PixelRect() const;

    // Lays out this canvas's tree now: rect transforms, layout groups and size fitters.
    void UpdateLayout();

    // One step of the walk below: the effective state of a node's UI under its canvas groups and
    // masks.
    struct WalkState {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        // In screen pixels; meaningful when clipped.
        Rect clip{};
    };
    // Visits the active nodes of this canvas in draw order (parents before children, children in
    // sibling order), with the canvas groups and masks above each applied. Returning false from the
    // visitor skips the node's children.
    void Walk(const std::function<bool(Node&, const WalkState&)>& visitor);
    // The state Walk would give this node of the canvas, found by going up from it.
    static WalkState StateAt(Node& node, const Canvas& canvas);

    // Every enabled root canvas of the world, in draw order (sortingOrder, then hierarchy order),
    // from the world's list of enabled canvases: no walk of the tree.
    static std::vector<Canvas*> RootCanvases(World& world);
    // The same into the caller's buffer (cleared first).
    static void RootCanvases(World& world, std::vector<Canvas*>& out);
    // Lays out every canvas of the current world now.
    static void ForceUpdateCanvases();
    // Lays out and draws every canvas of the world; the UI system calls this once per drawn frame,
    // after the cameras. Raises WillRenderCanvases first.
    static void DrawAll(World& world, Renderer& renderer);
    // Raised once per drawn frame, before the canvases are laid out and drawn.
    static Event<>& WillRenderCanvases();

    void OnEnabled() override;

private:
    void PlaceOnScreen();
    void PlaceInWorld();
    Routine InstallEventSystemNextFrame();
    void Draw(Renderer& renderer);

    // Kept between layouts so a frame's layout allocates nothing once warm.
    std::vector<Node*> layoutNodes_;
    std::vector<RectTransform*> layoutRects_;
    std::vector<ILayoutElement*> layoutElements_;
    std::vector<ILayoutController*> layoutControllers_;
    // Screen pixels per canvas unit of a world-space canvas at its last placing.
    float worldScale_ = 1.0f;
};

}  // namespace Engine
