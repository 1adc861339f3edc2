/*
 * Lets pointers placed in the world work the UI. One camera, made on first activation and given to
 * the canvases, is moved to each registered pointer in turn; a ray through the centre of its view
 * finds the node pointed at, and changes in that node and in the pointer's button become hover,
 * press, drag and release events. What is pressed or dragged is kept per pointer between passes.
 * DeactivateModule gives the canvases their recorded cameras back.
 */
#include "presentation/input/QevInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ScratchVector.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/input/QevUIPointer.h"

namespace Qev::UI {

namespace {
using Engine::EventSystem;
using Engine::Node;
using Engine::PointerEventData;

// Sends to the node's handlers with the event addressed to it.
template <class Handler, class F>
bool SendTo(Node* node, QevUIPointerEventData& event, F&& fn) {
    if (!node) return false;
    // event.current stays on this node afterwards; a caller that needs another value there must
    // set it again.
    event.current = node;
    return EventSystem::Execute<Handler>(node, event, fn);
}

// Sends up the hierarchy from the node; the node that took it, or null.
template <class Handler, class F>
Node* SendUp(Node* start, QevUIPointerEventData& event, F&& fn) {
    Node* target = EventSystem::FindHandler<Handler>(start);
    if (target) SendTo<Handler>(target, event, fn);
    return target;
}

// The nearest node that is, or holds, both: two siblings give their parent, a node and its child
// give the node. Null if they share no ancestor. b is dereferenced, so it must not be null.
Node* CommonAncestor(Node* a, Node* b) {
    for (Node* x = a; x; x = x->Parent())
        if (b == x || b->IsChildOf(x)) return x;
    return nullptr;
}

const auto kDown = [](Engine::IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); };
const auto kClick = [](Engine::IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); };
const auto kUp = [](Engine::IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); };
const auto kBeginDrag = [](Engine::IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); };
const auto kDrag = [](Engine::IDragHandler& h, PointerEventData& d) { h.OnDrag(d); };
const auto kEndDrag = [](Engine::IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); };
const auto kDrop = [](Engine::IDropHandler& h, PointerEventData& d) { h.OnDrop(d); };
const auto kEnter = [](Engine::IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); };
const auto kExit = [](Engine::IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); };
}  // namespace

void QevInputModule::OnCreated() {
    BaseInputModule::OnCreated();
    // The reference reads null once the first module is gone, so a later one can take the slot.
    if (QevInputModule* first = instance.Get(); first && first != this) {
        ConsoleLog::PrintWarning("Trying to instanciate multiple QevInputModules");
        // Never the event system's module, not even for the rest of this frame.
        SetEnabled(false);
        GetWorld().Destroy(this);
        return;
    }
    instance = this;
}

void QevInputModule::OnDestroyed() {
    // Only the registered module lets go of the slot; a refused copy leaves the first in place.
    if (instance.Get() == this) instance = nullptr;
}

void QevInputModule::ActivateModule() {
    BaseInputModule::ActivateModule();
    if (!UICamera) {
        Node* node = GetWorld().CreateNode("Qev UI Camera");
        auto* camera = node->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClear::Nothing;
        // Our cameras are orthographic: a narrow view stands for the five-degree field of view.
        camera->orthographicSize = 0.05f;
        camera->nearClipPlane = 0.01f;
        // It only aims the raycasts; it never draws.
        camera->SetEnabled(false);
        UICamera = camera;
    }
    for (Engine::Canvas* canvas : GetWorld().FindObjectsOfType<Engine::Canvas>(true)) {
        const bool seen = std::any_of(canvasCache.begin(), canvasCache.end(), [&](const auto& entry) { return entry.first.Get() == canvas; });
        // Recorded once per canvas: on a second activation in a row worldCamera is already
        // UICamera, and storing that would lose the canvas's own camera.
        if (!seen) canvasCache.emplace_back(canvas, canvas->worldCamera);
        canvas->worldCamera = UICamera;
    }
    for (auto& [pointer, data] : pointerData)
        if (QevUIPointer* p = pointer.Get()) p->SetEnabled(true);
}

void QevInputModule::DeactivateModule() {
    BaseInputModule::DeactivateModule();
    for (auto& [canvas, camera] : canvasCache)
        if (Engine::Canvas* c = canvas.Get()) c->worldCamera = camera;
    for (auto& [pointer, data] : pointerData)
        if (QevUIPointer* p = pointer.Get()) p->SetEnabled(false);
}

QevInputModule::PointerData* QevInputModule::Find(QevUIPointer* pointer) {
    for (auto& [p, data] : pointerData)
        if (p.Raw() == pointer) return &data;
    return nullptr;
}

void QevInputModule::AddPointer(QevUIPointer* pointer) {
    if (!pointer) return;
    // Adding a pointer again clears its press, drag and hover state without sending the closing
    // events, and avoids a second entry that would process it twice.
    if (PointerData* existing = Find(pointer)) {
        *existing = PointerData{};
        return;
    }
    pointerData.emplace_back(pointer, PointerData{});
}

void QevInputModule::RemovePointer(QevUIPointer* pointer) {
    std::erase_if(pointerData, [&](const auto& entry) { return entry.first.Raw() == pointer; });
}

void QevInputModule::UpdateCameraPosition(QevUIPointer& pointer) {
    if (Engine::Camera* camera = UICamera.Get()) {
        camera->GetTransform().SetPosition(pointer.GetTransform().Position());
        camera->GetTransform().SetRotation(pointer.GetTransform().Rotation());
    }
}

void QevInputModule::ClearSelection() {
    if (EventSystem* events = GetWorld().GetSystem<EventSystem>(); events && events->CurrentSelected()) events->SetSelected(nullptr);
}

void QevInputModule::Select(Node* node) {
    // Cleared before the search, so the selection stays empty when no select handler is found.
    ClearSelection();
    if (EventSystem* events = GetWorld().GetSystem<EventSystem>())
        if (Node* selectable = EventSystem::FindHandler<Engine::ISelectHandler>(node)) events->SetSelected(selectable);
}

void QevInputModule::Process() {
    // Pointers may come and go while events are sent: walk the registrations as they were.
    Engine::ScratchVector<Engine::Ref<QevUIPointer>> pointers;
    for (auto& [pointer, data] : pointerData) pointers->push_back(pointer);
    for (const auto& ref : *pointers) {
        QevUIPointer* pointer = ref.Get();
        // Handlers run for an earlier pointer may have removed or destroyed this one, so its
        // registration is looked up again.
        PointerData* data = pointer ? Find(pointer) : nullptr;
        if (data) ProcessPointer(*pointer, *data);
    }
    // Done once a pass, after the pointers, so a selection they have just made is the one updated.
    EventSystem* events = GetWorld().GetSystem<EventSystem>();
    if (Node* selected = events ? events->CurrentSelected() : nullptr) {
        baseEventData_.Reset();
        EventSystem::Execute<IUpdateSelectedHandler>(selected, baseEventData_,
                                                     [](IUpdateSelectedHandler& h, PointerEventData& d) { h.OnUpdateSelected(d); });
    }
}

void QevInputModule::Raycast(QevUIPointerEventData& event) {
    // Cleared first, so the early returns below count as pointing at nothing.
    event.pointerCurrentRaycast = {};
    EventSystem* events = GetWorld().GetSystem<EventSystem>();
    Engine::Camera* camera = UICamera.Get();
    if (!events || !camera) return;
    // The canvases lie in the screen's plane (z 0, in screen points): the camera's view meets them
    // at one screen point.
    const Engine::Ray ray = camera->ScreenPointToRay(event.position);
    // A ray parallel to the plane never meets it, and the division below would be by nearly zero.
    if (std::abs(ray.direction.z) < 1e-6f) return;
    // Solves origin.z + along * direction.z = 0: from z -10 with a direction z of 0.5, along is
    // 20. From z 10 it is -20, which puts the plane behind the pointer, and the hit is refused.
    const float along = -ray.origin.z / ray.direction.z;
    if (along < 0.0f) return;
    const glm::vec3 at = ray.GetPoint(along);
    events->RaycastUI({at.x, at.y}, hits_);
    for (const Engine::RaycastResult& hit : hits_) {
        const Engine::Canvas* canvas = hit.canvas.Get();
        // Canvases on another camera are passed over; the first remaining hit wins.
        if (!canvas || canvas->worldCamera.Get() != camera) continue;
        event.pointerCurrentRaycast = hit;
        event.pointerCurrentRaycast.camera = camera;
        event.pointerCurrentRaycast.worldPosition = at;
        event.pointerCurrentRaycast.distance = glm::distance(camera->GetTransform().Position(), at);
        break;
    }
    hits_.clear();
}

void QevInputModule::Hover(QevUIPointerEventData& event, Node* over) {
    Node* old = event.pointerEnter.Get();
    if (old == over) return;
    // Ancestors shared by both nodes get neither event. Moving from A/B/C to A/D exits C, then B,
    // and enters D; A is not told.
    Node* common = old && over ? CommonAncestor(old, over) : nullptr;
    for (Node* n = old; n && n != common; n = n->Parent()) SendTo<Engine::IPointerExitHandler>(n, event, kExit);
    event.pointerEnter = over;
    // Gathered from the bottom up and sent in reverse, so a parent is entered before its child.
    Engine::ScratchVector<Node*> entering;
    for (Node* n = over; n && n != common; n = n->Parent()) entering->push_back(n);
    for (auto it = entering->rbegin(); it != entering->rend(); ++it) SendTo<Engine::IPointerEnterHandler>(*it, event, kEnter);
}

void QevInputModule::ProcessPointer(QevUIPointer& pointer, PointerData& data) {
    UpdateCameraPosition(pointer);
    QevUIPointerEventData& event = data.customEvent;
    if (data.made)
        event.Reset();
    else
        data.made = true;
    event.UICamera = UICamera;
    event.pointer = &pointer;
    event.delta = {0.0f, 0.0f};
    // The pointer aims through the middle of the view, 960, 540 at 1920 by 1080, whichever way it
    // turns, which is why the delta is zero.
    if (Engine::Camera* camera = UICamera.Get())
        event.position = {static_cast<float>(camera->PixelWidth()) * 0.5f, static_cast<float>(camera->PixelHeight()) * 0.5f};

    Raycast(event);
    if (event.pointerCurrentRaycast.distance > 0.0f) pointer.LimitLaserDistance(event.pointerCurrentRaycast.distance + 0.01f);

    Node* hit = event.pointerCurrentRaycast.GetNode();
    if (hit != data.currentPoint.Get()) {
        if (Node* old = data.currentPoint.Get()) pointer.OnExitControl(old);
        if (hit) pointer.OnEnterControl(hit);
    }
    data.currentPoint = hit;
    Hover(event, hit);

    // Press runs before Release, so a button that goes down and up within one pass still gives
    // both halves in order.
    if (pointer.ButtonDown()) Press(pointer, data);
    if (pointer.ButtonUp()) Release(pointer, data);

    event.current = data.currentPressed;
    Node* own = &pointer.GetNode();
    // Sent on every pass while something is held, even without movement. Execute is called
    // directly to keep event.current on the pressed node; SendTo would overwrite it.
    if (Node* dragged = data.currentDrag.Get()) EventSystem::Execute<Engine::IDragHandler>(dragged, event, kDrag);
    EventSystem::Execute<Engine::IDragHandler>(own, event, kDrag);
}

void QevInputModule::Press(QevUIPointer& pointer, PointerData& data) {
    QevUIPointerEventData& event = data.customEvent;
    Node* own = &pointer.GetNode();
    // Comes before the test for a node, so pressing on empty space deselects.
    ClearSelection();
    event.pressPosition = event.position;
    event.pointerPressRaycast = event.pointerCurrentRaycast;
    event.pointerPress = nullptr;
    Node* point = data.currentPoint.Get();
    if (!point) return;

    data.currentPressed = point;
    event.current = point;
    // The click is sent on the press, not on the release. A node that handles down is also sent
    // the click; without one, the nearest click handler is sought instead.
    Node* handler = SendUp<Engine::IPointerDownHandler>(point, event, kDown);
    SendTo<Engine::IPointerDownHandler>(own, event, kDown);
    // The send to the pointer's own node has moved event.current, so it goes back to the node
    // pointed at.
    event.current = point;
    if (!handler) {
        handler = SendUp<Engine::IPointerClickHandler>(point, event, kClick);
        SendTo<Engine::IPointerClickHandler>(own, event, kClick);
        if (handler) data.currentPressed = handler;
    } else {
        data.currentPressed = handler;
        SendTo<Engine::IPointerClickHandler>(handler, event, kClick);
        SendTo<Engine::IPointerClickHandler>(own, event, kClick);
    }
    if (handler) {
        event.pointerPress = handler;
        event.rawPointerPress = point;
        data.currentPressed = handler;
        Select(handler);
    }
    // Read again through the reference, as the handlers just called may have destroyed the node.
    // If no handler was found, this is still the node pointed at, which can be dragged all the
    // same.
    Node* pressed = data.currentPressed.Get();
    event.current = point;
    if (pressed) EventSystem::Execute<Engine::IBeginDragHandler>(pressed, event, kBeginDrag);
    EventSystem::Execute<Engine::IBeginDragHandler>(own, event, kBeginDrag);
    // A drag begins with the press, with no distance to cross first, so Release sends its end even
    // after a plain click.
    event.pointerDrag = pressed;
    event.dragging = pressed != nullptr;
    data.currentDrag = pressed;
}

void QevInputModule::Release(QevUIPointer& pointer, PointerData& data) {
    QevUIPointerEventData& event = data.customEvent;
    Node* own = &pointer.GetNode();
    if (Node* dragged = data.currentDrag.Get()) {
        SendTo<Engine::IEndDragHandler>(dragged, event, kEndDrag);
        SendTo<Engine::IEndDragHandler>(own, event, kEndDrag);
        // Drop handlers find the dragged node in event.current, not the node they sit on.
        event.current = dragged;
        if (Node* point = data.currentPoint.Get()) {
            Node* target = EventSystem::FindHandler<Engine::IDropHandler>(point);
            if (target) EventSystem::Execute<Engine::IDropHandler>(target, event, kDrop);
        }
        event.pointerDrag = nullptr;
        event.dragging = false;
        data.currentDrag = nullptr;
    }
    // Up goes to the node that was pressed, even if the pointer has since moved off it.
    if (Node* pressed = data.currentPressed.Get()) {
        SendTo<Engine::IPointerUpHandler>(pressed, event, kUp);
        SendTo<Engine::IPointerUpHandler>(own, event, kUp);
        event.rawPointerPress = nullptr;
        event.pointerPress = nullptr;
        data.currentPressed = nullptr;
    }
}

}  // namespace Qev::UI
