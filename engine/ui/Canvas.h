#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Rect.h"

namespace Engine {

class Camera;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class Node;
class RectMask2D;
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
// Layout runs only when something it reads has changed: a rect transform's anchors, pivot, size
// (and the position of one a layout group places), the tree under the canvas (parents, sibling
// order, activity, components coming, going, enabled or disabled), the screen's size and the
// canvas's scale settings, a layout group's or size fitter's settings, and the texts and pictures
// a layout measured (their inputs are compared once a frame). A canvas with none of these costs a
// check. The layout's participants are kept in lists by kind and rebuilt only when the tree
// under the canvas changes.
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

    // Lays out this canvas's tree now if anything it depends on changed since the last time: rect
    // transforms, layout groups and size fitters. A canvas inside another lays out with it.
    void UpdateLayout();
    // For a change the canvas cannot see: the next UpdateLayout runs in full.
    void MarkLayoutDirty() { layoutDirty_ = true; }
    bool IsLayoutDirty() const { return layoutDirty_ || listsDirty_ || !dirtyRects_.empty(); }
    // How many times the layout of this canvas ran (tests, benchmarks).
    std::uint64_t LayoutsRun() const { return layoutsRun_; }

    // A rect transform changed in a way that moves the rectangles below it or the layout around
    // it: its canvas lays out again. A change of shape that no layout group or size fitter reads
    // (none on its node, below it or on its parent) re-lays out only the rectangles below it.
    static void NoteRectChange(RectTransform& rect, bool shapeOnly);
    // A layout reads this element's sizes: the canvas being laid out compares its inputs from now
    // on, so a new text reflows without anyone asking.
    static void NoteMeasured(ILayoutElement& element);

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
    // after the cameras. Raises WillRenderCanvases first (unless PrepareAll did this frame).
    //
    // What lies under an opaque picture covering the whole screen is not drawn: earlier graphics of
    // its canvas, lower canvases (which are not laid out either), and the cameras.
    static void DrawAll(World& world, Renderer& renderer);
    // The first half of DrawAll, asked before the cameras draw: raises WillRenderCanvases, lays out
    // the canvases from the top down to the first opaque picture that covers the screen, and says
    // whether there is one (then the cameras' pictures could never show).
    static bool PrepareAll(World& world);
    // Raised once per drawn frame, before the canvases are laid out and drawn.
    static Event<>& WillRenderCanvases();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void PlaceOnScreen();
    void PlaceInWorld();
    Routine InstallEventSystemNextFrame();
    void Draw(Renderer& renderer, std::size_t fromGraphic);
    void CollectDrawList();
    void CollectDrawNodes(Node& node, std::ptrdiff_t parent);
    // The states of this frame's draw list; then the index of the last graphic that covers the
    // screen, or none.
    void UpdateDrawStates();
    std::optional<std::size_t> LastScreenCover() const;
    bool NeedsLayout();
    void CollectParticipants();
    void RunLayout();
    // Whether a change of this node's shape moves nothing but the rectangles below it.
    bool OnlyMovesBelow(const Node& node) const;
    void LayOutDirtySubtrees();
    static void NoteTreeChange(Node& node);
    template <class F>
    static void ForCanvasesOver(Node& node, F&& f);

    // Kept between layouts so a frame's layout allocates nothing once warm; pointers stay valid
    // because any change to the tree under the canvas sets listsDirty_ before they are used again.
    std::vector<Node*> layoutNodes_;
    std::vector<RectTransform*> layoutRects_;
    std::vector<ILayoutElement*> layoutElements_;
    std::vector<ILayoutController*> layoutControllers_;
    // The node of each controller, in the same order.
    std::vector<const Node*> layoutControllerNodes_;
    // Rect transforms whose shape changed since the last layout, where only what is below them moves.
    std::vector<Ref<RectTransform>> dirtyRects_;
    // The elements the last layout measured; those that are their own controllers too.
    std::vector<ILayoutElement*> watched_;
    std::vector<ILayoutElement*> selfMeasured_;

    // The draw walk's nodes in order, found once per change of the tree: where the canvas groups,
    // masks and graphics are, so a frame goes down a list instead of asking every node for them.
    struct DrawNode {
        Node* node = nullptr;
        // In drawNodes_; the canvas's own node has none.
        std::ptrdiff_t parent = -1;
        const CanvasGroup* group = nullptr;
        const RectMask2D* mask = nullptr;
    };
    struct DrawGraphic {
        Graphic* graphic = nullptr;
        std::size_t node = 0;
    };
    std::vector<DrawNode> drawNodes_;
    std::vector<DrawGraphic> drawGraphics_;
    std::vector<WalkState> drawStates_;
    bool drawListDirty_ = true;
    glm::ivec2 laidOutScreen_{-1, -1};
    float laidOutScale_ = 0.0f;
    bool listsDirty_ = true;
    bool layoutDirty_ = true;
    std::uint64_t layoutsRun_ = 0;

    // The scale, worked out again only when the screen or the settings change.
    mutable glm::ivec2 scaleScreen_{-1, -1};
    mutable glm::vec2 scaleReference_{0.0f};
    mutable float scaleMatch_ = -1.0f;
    mutable float scale_ = 1.0f;
    // Whether a canvas is above this one, as of a tree version.
    mutable std::uint64_t rootVersion_ = static_cast<std::uint64_t>(-1);
    mutable Canvas* rootCanvas_ = nullptr;
//
    // Screen pixels per canvas unit of a world-space canvas at its last placing.
    float worldScale_ = 1.0f;
};

}  // namespace Engine
