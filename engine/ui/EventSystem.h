#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class BaseInputModule;
struct Touch;

// Turns this frame's touches into pointer events on UI elements and world objects.
//
// Each touch is cast against the UI first (canvases from the highest sortingOrder down, within a
// canvas the last drawn first; only graphics with raycastTarget, inside their rectangle and every
// mask above them, not under a canvas group that lets rays through, and passing the hit filters
// of their nodes; found through the world's list of enabled graphics, never a walk), then against the 3D colliders through every camera (highest depth first, the
// closest hit). The hit node's nearest handler up the hierarchy gets the events:
//   down on landing; enter/exit as the pointer crosses nodes; begin-drag once it has moved the
//   drag threshold from the press (then drag each frame it moves, end-drag on release, and drop on
//   the node under the pointer at release); up on release to the node that took the press; click
//   when released on the node that took the press without a drag.
// A press also sets the selected node (the pressed selectable, or none).
//
// An enabled input module (BaseInputModule) takes the place of the touch handling above.
//
// Installed by the first canvas (or explicitly); it also draws the canvases through the render
// system's overlay and keeps gestures from starting on touches that land on the UI.
class EventSystem : public WorldSystem {
public:
    // The world's event system, added when missing (with its input system). Call between frames.
    static EventSystem& Install(World& world);
    // The current world's event system, or null.
    static EventSystem* Current();

    // Screen points a pointer must move from its press before a drag begins, at the reference
    // resolution; scaled with the screen like the canvases.
    float dragThreshold = 10.0f;
    // Whether pointer events also go to world colliders.
    bool sendToWorldObjects = true;

    float DragThresholdPixels() const;

    // True when the pointer (a finger id; -1: any pointer) is down over a UI element.
    bool IsPointerOverUI(int pointerId = -1) const;
    // Everything under a screen point: UI hits topmost first, then world hits.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    // UI hits only, topmost first.
    std::vector<RaycastResult> RaycastUI(glm::vec2 screenPoint) const;
    // The same into the caller's buffer (cleared first): no allocation once it has grown.
    void RaycastUI(glm::vec2 screenPoint, std::vector<RaycastResult>& out) const;
    // The topmost hit (UI first, then world); invalid when nothing is there.
    RaycastResult RaycastFirst(glm::vec2 screenPoint) const;

    // The last event data of a pointer (kept after release until it lands again); null when unknown.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    Node* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(Node* node);

    void BeforeFrame(World& world) override;

    // The module in use; null while the event system handles the touches itself.
    BaseInputModule* CurrentInputModule() const { return currentModule_.Get(); }
    // Takes the first enabled, supported module now (activating it and deactivating the one before).
    void UpdateModules();
    // This frame's touches as pointer events: the handling used without a module.
    void ProcessTouches();

    // Delivery helpers, for widgets that forward events.
    // The nearest node from `start` up that has an enabled component implementing T; null if none.
    template <class T>
    static Node* FindHandler(Node* start) {
        for (Node* n = start; n; n = n->Parent())
            for (std::size_t i = 0; i < n->ComponentCount(); ++i)
                if (Component* c = n->GetComponentAt(i); c && dynamic_cast<T*>(c) && !c->IsDestroyed() && c->IsActiveAndEnabled())
                    return n;
        return nullptr;
    }
    // Calls fn on every enabled component of the node that implements T; false when there was none.
    template <class T, class F>
    static bool Execute(Node* node, PointerEventData& data, F&& fn) {
        if (!node || node->IsDestroyed()) return false;
        // Borrowed, not made: a handler may deliver another event meanwhile, which borrows its own.
        ScratchVector<Ref<Component>> targets;
        for (std::size_t i = 0; i < node->ComponentCount(); ++i)
            if (Component* c = node->GetComponentAt(i); c && dynamic_cast<T*>(c) && !c->IsDestroyed() && c->IsActiveAndEnabled())
                targets->emplace_back(c);
        data.Reset();
        for (auto& ref : *targets) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            fn(*dynamic_cast<T*>(c), data);
            if (data.IsUsed()) break;
        }
        return !targets->empty();
    }
    // Execute on the nearest handler from `start` up; the node that handled it, or null.
    template <class T, class F>
    static Node* ExecuteHierarchy(Node* start, PointerEventData& data, F&& fn) {
        Node* target = FindHandler<T>(start);
        if (target) Execute<T>(target, data, fn);
        return target;
    }

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        // Nodes the pointer is in, deepest first.
        std::vector<Ref<Node>> hovered;
    };

    void ProcessTouch(const Touch& touch);
    void Press(Pointer& p);
    void Drag(Pointer& p);
    void Release(Pointer& p, bool cancelled);
    void Hover(Pointer& p, Node* over);
    void CancelPointer(Pointer& p);
    // Appends the world hits to out.
    void RaycastWorld(glm::vec2 screenPoint, std::vector<RaycastResult>& out) const;
    bool HitsUI(glm::vec2 screenPoint) const;
    void FilterGestures();

    World* world_ = nullptr;
    std::map<int, Pointer> pointers_;
    Ref<Node> selected_;
    Ref<BaseInputModule> currentModule_;
    Subscription overlay_;
    bool gestureFilterSet_ = false;
};

}  // namespace Engine
