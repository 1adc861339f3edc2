#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

namespace {
// Two presses this close together on the same node count as a double click.
constexpr double kMultiClickSeconds = 0.3;

bool PassesFilters(Node& node, const Canvas& canvas, glm::vec2 screenPoint) {
    for (Node* n = &node; n; n = n->Parent()) {
        for (IRaycastFilter* filter : n->GetComponents<IRaycastFilter>()) {
            auto* c = dynamic_cast<Component*>(filter);
            if (c && !c->IsActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (n == &canvas.GetNode()) break;
    }
    return true;
}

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
    system->overlay_ = RenderSystem::Of(world).AddOverlay(0, [w](Renderer& renderer) { Canvas::DrawAll(*w, renderer); });
    return *system;
}

EventSystem* EventSystem::Current() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<EventSystem>() : nullptr;
}

float EventSystem::DragThresholdPixels() const {
    // The geometric mean of both axes' scale, as a canvas matching width and height equally.
    const glm::vec2 screen = Screen::Size();
    const float scale = std::sqrt((screen.x / 1080.0f) * (screen.y / 1920.0f));
    return dragThreshold * (scale > 0.0f ? scale : 1.0f);
}

// ---------------------------------------------------------------- raycasts

std::vector<RaycastResult> EventSystem::RaycastUI(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> out;
    World* world = world_ ? world_ : World::TryCurrent();
    if (!world) return out;
    auto canvases = Canvas::RootCanvases(*world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        std::vector<RaycastResult> hits;
        int depth = 0;
        canvas->Walk([&](Node& node, const Canvas::WalkState& state) {
            if (state.clipped && !state.clip.Contains(screenPoint)) return true;
            for (Graphic* g : node.GetComponents<Graphic>()) {
                ++depth;
                if (!state.blocksRaycasts || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
                if (!g->IsHitAt(screenPoint) || !PassesFilters(node, *canvas, screenPoint)) continue;
                RaycastResult r;
                r.node = &node;
                r.graphic = g;
                r.canvas = canvas;
                r.screenPosition = screenPoint;
                r.worldPosition = {screenPoint.x, screenPoint.y, node.GetTransform().Position().z};
                r.sortingOrder = canvas->sortingOrder;
                r.depth = depth;
                hits.push_back(r);
            }
            return true;
        });
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastWorld(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> out;
    std::vector<Camera*> cameras;
    for (Camera* cam : Camera::AllCameras())
        if (cam && cam->IsActiveAndEnabled() && !cam->targetTexture) cameras.push_back(cam);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    for (Camera* cam : cameras) {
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
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    auto out = RaycastUI(screenPoint);
    auto world = RaycastWorld(screenPoint);
    out.insert(out.end(), world.begin(), world.end());
    return out;
}

RaycastResult EventSystem::RaycastFirst(glm::vec2 screenPoint) const {
    auto ui = RaycastUI(screenPoint);
    if (!ui.empty()) return ui.front();
    if (!sendToWorldObjects) return {};
    auto world = RaycastWorld(screenPoint);
    return world.empty() ? RaycastResult{} : world.front();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    for (const auto& [id, p] : pointers_) {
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
    selected_ = node;
    if (Node* old = previous.Get())
        for (IDeselectHandler* h : old->GetComponents<IDeselectHandler>()) h->OnDeselect();
    if (node && selected_.Get() == node)
        for (ISelectHandler* h : node->GetComponents<ISelectHandler>()) h->OnSelect();
}

// ---------------------------------------------------------------- frame

void EventSystem::FilterGestures() {
    if (gestureFilterSet_) return;
    GestureSystem* gestures = world_ ? world_->GetSystem<GestureSystem>() : nullptr;
    if (!gestures) return;
    // A touch that lands on the UI belongs to the UI, not to the lab behind it.
    gestures->SetTouchFilter([this](const Touch& touch) { return RaycastUI(Input::ToScreenPoint(touch.position)).empty(); });
    gestureFilterSet_ = true;
}

void EventSystem::BeforeFrame(World& world) {
    world_ = &world;
    FilterGestures();
    for (Canvas* canvas : Canvas::RootCanvases(world)) canvas->UpdateLayout();

    std::set<int> seen;
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        seen.insert(touch.fingerId);
        ProcessTouch(touch);
    }
    // A pointer that vanished without lifting is cancelled.
    for (auto& [id, p] : pointers_)
        if (p.down && !seen.count(id)) CancelPointer(p);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    Pointer& p = pointers_[touch.fingerId];
    PointerEventData& data = p.data;
    const glm::vec2 screen = Input::ToScreenPoint(touch.position);
    if (touch.phase == TouchPhase::Began) {
        if (p.down) CancelPointer(p);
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
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);

    const double now = Time::RealTimeSinceStartup();
    if (pressed && previousPress.Get() && FindHandler<IPointerClickHandler>(previousPress.Get()) == pressed &&
        now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = FindHandler<IDragHandler>(over);
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& data = p.data;
    if (!data.pointerDrag) return;
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= DragThresholdPixels()) {
        data.dragging = true;
        // A drag is not a click, and a press on something else (a button in a scroll view) lets go.
        data.eligibleForClick = false;
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                   [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
    }
    if (data.dragging && data.pointerDrag && data.IsPointerMoving())
        Execute<IDragHandler>(data.pointerDrag.Get(), data, [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, bool cancelled) {
    PointerEventData& data = p.data;
    Node* over = cancelled ? nullptr : data.pointerCurrentRaycast.GetNode();
    if (data.pointerPress)
        Execute<IPointerUpHandler>(data.pointerPress.Get(), data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    if (!cancelled && data.eligibleForClick && data.pointerPress && data.pointerPress.Get() == FindHandler<IPointerClickHandler>(over))
        Execute<IPointerClickHandler>(data.pointerPress.Get(), data,
                                      [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    if (!cancelled && data.dragging && data.pointerDrag)
        ExecuteHierarchy<IDropHandler>(over, data, [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.dragging && data.pointerDrag)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), data, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger is over nothing.
    Hover(p, nullptr);
    p.down = false;
}

void EventSystem::CancelPointer(Pointer& p) { Release(p, true); }

void EventSystem::Hover(Pointer& p, Node* over) {
    PointerEventData& data = p.data;
    Node* old = data.pointerEnter.Get();
    if (old == over && (over || p.hovered.empty())) return;
    auto send = [&](Node* n, bool enter) {
        if (enter)
            Execute<IPointerEnterHandler>(n, data, [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
        else
            Execute<IPointerExitHandler>(n, data, [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
    };
    // Leaving: every hovered node that is not an ancestor of the new one, deepest first.
    Node* common = (old && over) ? CommonAncestor(old, over) : nullptr;
    std::vector<Ref<Node>> stay;
    const auto hovered = p.hovered;
    for (const auto& ref : hovered) {
        Node* n = ref.Get();
        if (!n) continue;
        const bool keep = common && (n == common || common->IsChildOf(n));
        if (keep)
            stay.push_back(ref);
        else
            send(n, false);
    }
    data.pointerEnter = over;
    std::vector<Ref<Node>> entered;
    for (Node* n = over; n && n != common; n = n->Parent()) entered.emplace_back(n);
    p.hovered = entered;
    p.hovered.insert(p.hovered.end(), stay.begin(), stay.end());
    // Entering: outermost first, as the pointer crosses into them.
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (Node* n = it->Get()) send(n, true);
}

}  // namespace Engine
