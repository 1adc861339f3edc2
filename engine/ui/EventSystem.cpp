/*
 * Turns touches into pointer events and decides which node receives them. Each frame BeforeFrame
 * lays out the root canvases, picks an input module and, when there is none, feeds the touches
 * through ProcessTouch, which casts each one and passes the hit to Hover, Press, Drag and Release.
 * Those steps share one Pointer record per finger id, whose data outlives the release so that the
 * next press can be counted as a repeated click. For these events, colliders seen by the cameras
 * are tried only when the point missed the UI.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

namespace {
// Two presses this close together on the same node count as a double click.
constexpr double kMultiClickSeconds = 0.3;

// One enabled filter that refuses the point is enough to drop the hit. The walk goes from the
// graphic's node up to and including the canvas's node, so a filter on a parent covers its whole
// subtree.
bool PassesFilters(Node& node, const Canvas& canvas, glm::vec2 screenPoint) {
    for (Node* n = &node; n; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->GetComponentAt(i);
            auto* filter = dynamic_cast<IRaycastFilter*>(c);
            if (!filter || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (n == &canvas.GetNode()) break;
    }
    return true;
}

// The root canvas a graphic is drawn by: the outermost canvas above it, when that one is on.
Canvas* DrawingCanvas(Node& node) {
    Canvas* outermost = nullptr;
    for (Node* n = &node; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) outermost = c;
    return outermost && outermost->IsActiveAndEnabled() ? outermost : nullptr;
}

// Whether hit a lies over hit b: a later canvas, or drawn later within the same one.
bool Above(const RaycastResult& a, int canvasA, const RaycastResult& b, int canvasB) {
    // Indices follow the root canvas list, so a hit on canvas 2 lies over a hit on canvas 1,
    // whatever their places in the hierarchy.
    if (canvasA != canvasB) return canvasA > canvasB;
    Node* na = a.node.Get();
    Node* nb = b.node.Get();
    if (na != nb) return Node::PrecedesInHierarchy(*nb, *na);
    // Graphics of one node draw in component order.
    for (std::size_t i = 0; i < na->ComponentCount(); ++i) {
        Component* c = na->GetComponentAt(i);
        if (c == b.graphic.Get()) return true;
        if (c == a.graphic.Get()) return false;
    }
    return false;
}

// The deepest node that holds both, where a node counts as holding itself; null when either is
// null or they share no root.
Node* CommonAncestor(Node* a, Node* b) {
    for (Node* x = a; x; x = x->Parent())
        for (Node* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem& EventSystem::Install(World& world) {
    if (auto* existing = world.GetSystem<EventSystem>()) return *existing;
    InputSystem::Install(world);
    auto* system = world.AddSystem(std::make_unique<EventSystem>());
    system->world_ = &world;
    World* w = &world;
    system->overlay_ = RenderSystem::Of(world).AddOverlay(
        0, [w](Renderer& renderer) { Canvas::DrawAll(*w, renderer); }, [w] { return Canvas::PrepareAll(*w); });
    return *system;
}

EventSystem* EventSystem::Current() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<EventSystem>() : nullptr;
}

float EventSystem::DragThresholdPixels() const {
    // The geometric mean of both axes' scale, as a canvas matching width and height equally.
    const glm::vec2 screen = Screen::Size();
    // At 1080 x 1920 the scale is 1 and a threshold of 10 stays 10 pixels; at 2160 x 3840 it is
    // sqrt(2 x 2) = 2, giving 20.
    const float scale = std::sqrt((screen.x / 1080.0f) * (screen.y / 1920.0f));
    // A screen without area gives scale 0, which would begin a drag without any movement; 1 is
    // used instead.
    return dragThreshold * (scale > 0.0f ? scale : 1.0f);
}

// ---------------------------------------------------------------- raycasts

std::vector<RaycastResult> EventSystem::RaycastUI(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> out;
    RaycastUI(screenPoint, out);
    return out;
}

void EventSystem::RaycastUI(glm::vec2 screenPoint, std::vector<RaycastResult>& out) const {
    out.clear();
    World* world = world_ ? world_ : World::TryCurrent();
    if (!world) return;
    ScratchVector<Canvas*> canvases;
    Canvas::RootCanvases(*world, *canvases);
    if (canvases->empty()) return;
    // The canvas index of each hit, beside it, for the ordering.
    ScratchVector<int> canvasOf;
    // By index: a hit filter is outside code and may switch graphics on or off meanwhile.
    const std::vector<Graphic*>& graphics = world->EnabledComponents<Graphic>();
    for (std::size_t gi = 0; gi < graphics.size(); ++gi) {
        Graphic* g = graphics[gi];
        if (!g->raycastTarget || g->IsPendingDestroy() || !g->IsHitAt(screenPoint)) continue;
        Node& node = g->GetNode();
        Canvas* canvas = DrawingCanvas(node);
        if (!canvas) continue;
        const auto at = std::find(canvases->begin(), canvases->end(), canvas);
        if (at == canvases->end()) continue;
        const Canvas::WalkState state = Canvas::StateAt(node, *canvas);
        if (!state.blocksRaycasts || (state.clipped && !state.clip.Contains(screenPoint))) continue;
        if (!PassesFilters(node, *canvas, screenPoint)) continue;
        RaycastResult r;
        r.node = &node;
        r.graphic = g;
        r.canvas = canvas;
        r.screenPosition = screenPoint;
        r.worldPosition = {screenPoint.x, screenPoint.y, node.GetTransform().Position().z};
        r.sortingOrder = canvas->sortingOrder;
        const int index = static_cast<int>(at - canvases->begin());
        // Topmost first; hits are few, so an insertion keeps them in order.
        std::size_t place = out.size();
        while (place > 0 && Above(r, index, out[place - 1], (*canvasOf)[place - 1])) --place;
        // Both lists take the insertion at the same place, or canvasOf would stop matching the
        // hits it describes.
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(place), std::move(r));
        canvasOf->insert(canvasOf->begin() + static_cast<std::ptrdiff_t>(place), index);
    }
    // Depth is the number of hits below in the same canvas, plus one: hits on canvases 2, 2, 1 get
    // depths 2, 1, 1. The ordering keeps hits of one canvas adjacent, so counting can stop at the
    // first different index.
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::size_t below = 0;
        for (std::size_t j = i + 1; j < out.size() && (*canvasOf)[j] == (*canvasOf)[i]; ++j) ++below;
        out[i].depth = static_cast<int>(below) + 1;
    }
}

// Adds at most one hit per camera and does not clear out, so UI hits put there before stay in
// front.
void EventSystem::RaycastWorld(glm::vec2 screenPoint, std::vector<RaycastResult>& out) const {
    // Highest depth first; equal depths in the order they were enabled.
    ScratchVector<Camera*> cameras;
    for (Camera* cam : Camera::AllCameras()) {
        // A camera that renders into a texture does not put its view on the screen, so a screen
        // point means nothing to it.
        if (!cam || !cam->IsActiveAndEnabled() || cam->targetTexture) continue;
        auto at = cameras->end();
        while (at != cameras->begin() && (*(at - 1))->depth < cam->depth) --at;
        cameras->insert(at, cam);
    }
    for (Camera* cam : *cameras) {
        if (!cam->PixelRect().Contains(screenPoint)) continue;
        const Ray ray = cam->ScreenPointToRay(screenPoint);
        RaycastHit hit;
        if (!Physics::Raycast(ray, hit, cam->farClipPlane - cam->nearClipPlane, cam->cullingMask)) continue;
        RaycastResult r;
        r.node = hit.GetNode();
        r.collider = hit.collider;
        r.camera = cam;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        r.screenPosition = screenPoint;
        r.sortingOrder = static_cast<int>(cam->depth);
        out.push_back(r);
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    auto out = RaycastUI(screenPoint);
    RaycastWorld(screenPoint, out);
    return out;
}

// Colliders are cast against only when the UI gave no hit, so a UI hit hides the world even if no
// node above it handles the event.
RaycastResult EventSystem::RaycastFirst(glm::vec2 screenPoint) const {
    ScratchVector<RaycastResult> hits;
    RaycastUI(screenPoint, *hits);
    if (!hits->empty()) return hits->front();
    if (!sendToWorldObjects) return {};
    RaycastWorld(screenPoint, *hits);
    return hits->empty() ? RaycastResult{} : hits->front();
}

bool EventSystem::HitsUI(glm::vec2 screenPoint) const {
    ScratchVector<RaycastResult> hits;
    RaycastUI(screenPoint, *hits);
    return !hits->empty();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    for (const auto& [id, p] : pointers_) {
        // Released pointers stay in the map with their old data, hence the test for down; a
        // negative id matches any pointer.
        if (!p.down || (pointerId >= 0 && id != pointerId)) continue;
        if (p.data.pointerCurrentRaycast.IsUI() && p.data.pointerCurrentRaycast.IsValid()) return true;
    }
    return false;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

// ---------------------------------------------------------------- selection

void EventSystem::SetSelected(Node* node) {
    if (selected_.Get() == node) return;
    Ref<Node> previous = selected_;
    // Set before the handlers run, so OnDeselect and OnSelect already see the new selection.
    selected_ = node;
    if (Node* old = previous.Get()) {
        ScratchVector<IDeselectHandler*> handlers;
        old->GetComponents(*handlers);
        for (IDeselectHandler* h : *handlers) h->OnDeselect();
    }
    // An OnDeselect handler may itself have selected something else; that call has then notified
    // its own node, and this one must not follow with a stale OnSelect.
    if (node && selected_.Get() == node) {
        ScratchVector<ISelectHandler*> handlers;
        node->GetComponents(*handlers);
        for (ISelectHandler* h : *handlers) h->OnSelect();
    }
}

// ---------------------------------------------------------------- frame

void EventSystem::FilterGestures() {
    if (gestureFilterSet_) return;
    GestureSystem* gestures = world_ ? world_->GetSystem<GestureSystem>() : nullptr;
    if (!gestures) return;
    // A touch that lands on the UI belongs to the UI, not to the lab behind it.
    gestures->SetTouchFilter([this](const Touch& touch) { return !HitsUI(Input::ToScreenPoint(touch.position)); });
    gestureFilterSet_ = true;
}

void EventSystem::BeforeFrame(World& world) {
    world_ = &world;
    FilterGestures();
    {
        // Layout comes before the touches so that hits are tested against this frame's rectangles,
        // not the last frame's.
        ScratchVector<Canvas*> canvases;
        Canvas::RootCanvases(world, *canvases);
        for (Canvas* canvas : *canvases) canvas->UpdateLayout();
    }
    UpdateModules();
    if (BaseInputModule* module = currentModule_.Get())
        module->Process();
    else
        ProcessTouches();
}

void EventSystem::UpdateModules() {
    World* world = world_ ? world_ : World::TryCurrent();
    if (!world) return;
    BaseInputModule* next = nullptr;
    for (BaseInputModule* module : world->EnabledComponents<BaseInputModule>())
        if (module->IsModuleSupported()) {
            next = module;
            break;
        }
    if (next == currentModule_.Get()) return;
    if (BaseInputModule* old = currentModule_.Get()) old->DeactivateModule();
    currentModule_ = next;
    if (next) next->ActivateModule();
}

void EventSystem::ProcessTouches() {
    ScratchVector<int> seen;
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        seen->push_back(touch.fingerId);
        ProcessTouch(touch);
    }
    // A pointer that vanished without lifting is cancelled.
    for (auto& [id, p] : pointers_)
        if (p.down && std::find(seen->begin(), seen->end(), id) == seen->end()) CancelPointer(p);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    Pointer& p = pointers_[touch.fingerId];
    PointerEventData& data = p.data;
    const glm::vec2 screen = Input::ToScreenPoint(touch.position);
    if (touch.phase == TouchPhase::Began) {
        // A finger id can land again while its old press was never closed; that press ends first
        // so its nodes get their up, end-drag and exit.
        if (p.down) CancelPointer(p);
        // Time, count and node of the last press survive the reset, because Press compares against
        // them to recognise a double click.
        const double lastClick = data.clickTime;
        const int lastCount = data.clickCount;
        Ref<Node> lastPress = data.pointerPressRaycast.node;
        data = PointerEventData{};
        data.clickTime = lastClick;
        data.clickCount = lastCount;
        data.pointerPressRaycast.node = lastPress;
        data.pointerId = touch.fingerId;
        data.position = screen;
    } else {
        // Without an open press there is nothing to continue, for example after the pointer was
        // cancelled.
        if (!p.down) return;
        data.delta = screen - data.position;
        data.position = screen;
    }
    data.pointerCurrentRaycast = RaycastFirst(screen);
    Node* over = data.pointerCurrentRaycast.GetNode();

    switch (touch.phase) {
        case TouchPhase::Began:
            p.down = true;
            Hover(p, over);
            Press(p);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Hover(p, over);
            Drag(p);
            break;
        // Drag runs before the release, so a last move that crosses the threshold still begins a
        // drag and does not end as a click.
        case TouchPhase::Ended:
            Hover(p, over);
            Drag(p);
            Release(p, false);
            break;
        case TouchPhase::Canceled:
            Release(p, true);
            break;
    }
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& data = p.data;
    Node* over = data.pointerCurrentRaycast.GetNode();
    data.eligibleForClick = true;
    data.delta = {0.0f, 0.0f};
    data.dragging = false;
    data.pressPosition = data.position;

    // Pressing anything but the selected node deselects it; a selectable selects itself when pressed.
    if (FindHandler<ISelectHandler>(over) != selected_.Get()) SetSelected(nullptr);

    const Ref<Node> previousPress = data.pointerPressRaycast.node;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Node* pressed = ExecuteHierarchy<IPointerDownHandler>(over, data, [](IPointerDownHandler& h, PointerEventData& d) {
        h.OnPointerDown(d);
    });
    // With no down handler, the nearest click handler takes the press, so Release can still match
    // it for a click.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);

    const double now = Time::RealTimeSinceStartup();
    // clickTime is the time of the press. Presses at 10.0 and 10.2 on one click handler give a
    // count of 2; a third at 10.6 comes 0.4 seconds later and starts again at 1.
    if (pressed && previousPress.Get() && FindHandler<IPointerClickHandler>(previousPress.Get()) == pressed &&
        now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Looked up separately from the press: a button inside a scroll view may take the press while
    // the scroll view takes the drag.
    data.pointerDrag = FindHandler<IDragHandler>(over);
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& data = p.data;
    if (!data.pointerDrag) return;
    // Measured from the press point, not from the last frame, so slow moves add up: with a
    // threshold of 10, two steps of 6 the same way begin the drag on the second.
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= DragThresholdPixels()) {
        data.dragging = true;
        // A drag is not a click, and a press on something else (a button in a scroll view) lets go.
        data.eligibleForClick = false;
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
            // Cleared so that Release sends no second up and no click.
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                   [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
    }
    // Also runs in the frame the drag begins, right after OnBeginDrag, provided the pointer moved.
    // pointerDrag is tested again because that handler may have removed the node.
    if (data.dragging && data.pointerDrag && data.IsPointerMoving())
        Execute<IDragHandler>(data.pointerDrag.Get(), data, [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

// Events go out in a fixed order: up, click, drop, end-drag, then exits. A cancelled touch still
// sends up, end-drag and exits, so widgets can restore their state, but no click or drop.
void EventSystem::Release(Pointer& p, bool cancelled) {
    PointerEventData& data = p.data;
    Node* over = cancelled ? nullptr : data.pointerCurrentRaycast.GetNode();
    if (data.pointerPress)
        Execute<IPointerUpHandler>(data.pointerPress.Get(), data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    // The finger must lift over the same click handler that took the press; sliding off it onto
    // another one gives no click.
    if (!cancelled && data.eligibleForClick && data.pointerPress && data.pointerPress.Get() == FindHandler<IPointerClickHandler>(over))
        Execute<IPointerClickHandler>(data.pointerPress.Get(), data,
                                      [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    if (!cancelled && data.dragging && data.pointerDrag)
        ExecuteHierarchy<IDropHandler>(over, data, [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // dragging and pointerDrag are cleared only after this, so drop and end-drag handlers can
    // still read them.
    if (data.dragging && data.pointerDrag)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), data, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger is over nothing.
    Hover(p, nullptr);
    p.down = false;
}

void EventSystem::CancelPointer(Pointer& p) { Release(p, true); }

// Keeps p.hovered as the chain from the node under the pointer up to its root and sends only the
// differences. Moving from A to B, both children of Panel under Root, exits A and enters B; Panel
// and Root get nothing, and the list becomes B, Panel, Root.
void EventSystem::Hover(Pointer& p, Node* over) {
    PointerEventData& data = p.data;
    Node* old = data.pointerEnter.Get();
    // With over null and nodes still listed the work goes on, so they get their exits even when
    // the entered node is already gone.
    if (old == over && (over || p.hovered.empty())) return;
    auto send = [&](Node* n, bool enter) {
        if (enter)
            Execute<IPointerEnterHandler>(n, data, [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
        else
            Execute<IPointerExitHandler>(n, data, [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
    };
    // Leaving: every hovered node that is not an ancestor of the new one, deepest first.
    Node* common = (old && over) ? CommonAncestor(old, over) : nullptr;
    ScratchVector<Ref<Node>> stay;
    ScratchVector<Ref<Node>> hovered;
    // A copy is walked because exit handlers are outside code that may lead back here and change
    // p.hovered.
    hovered->assign(p.hovered.begin(), p.hovered.end());
    for (const auto& ref : *hovered) {
        Node* n = ref.Get();
        if (!n) continue;
        const bool keep = common && (n == common || common->IsChildOf(n));
        if (keep)
            stay->push_back(ref);
        else
            send(n, false);
    }
    // Set between the exits and the enters: exit handlers still see the node being left, enter
    // handlers the new one.
    data.pointerEnter = over;
    ScratchVector<Ref<Node>> entered;
    for (Node* n = over; n && n != common; n = n->Parent()) entered->emplace_back(n);
    // New nodes go in front of the ones that stay, which keeps the list deepest first.
    p.hovered.assign(entered->begin(), entered->end());
    p.hovered.insert(p.hovered.end(), stay->begin(), stay->end());
    // Entering: outermost first, as the pointer crosses into them.
    for (auto it = entered->rbegin(); it != entered->rend(); ++it)
        if (Node* n = it->Get()) send(n, true);
}

}  // namespace Engine
