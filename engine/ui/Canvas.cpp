#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
void CollectActive(Node& node, std::vector<Node*>& out) {
    if (!node.IsActiveSelf()) return;
    out.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectActive(*node.GetChild(i), out);
}

void WalkNode(Node& node, Canvas::WalkState state, const std::function<bool(Node&, const Canvas::WalkState&)>& visitor) {
    // A node on its way out catches no more touches and is not drawn.
    if (!node.IsActiveSelf() || node.IsPendingDestroy()) return;
    if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        if (group->ignoreParentGroups) {
            state.alpha = group->alpha;
            state.interactable = group->interactable;
            state.blocksRaycasts = group->blocksRaycasts;
        } else {
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    if (const RectMask2D* mask = node.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
        const Rect clip = mask->ScreenClip();
        state.clip = state.clipped ? state.clip.Intersect(clip) : clip;
        state.clipped = true;
    }
    if (!visitor(node, state)) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) WalkNode(*node.GetChild(i), state, visitor);
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
    const glm::vec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const { return glm::vec2(Screen::Size()) / ScaleFactor(); }

Rect Canvas::PixelRect() const {
    const glm::vec2 screen = Screen::Size();
    return {0.0f, 0.0f, screen.x, screen.y};
}

void Canvas::OnEnabled() {
    RectTransform::Of(GetNode());
    PlaceOnScreen();
    World& world = GetWorld();
    if (world.GetSystem<EventSystem>()) return;
    // Systems may be running right now: adding one then would disturb their walk.
    if (world.IsInFrame())
        StartRoutine(InstallEventSystemNextFrame());
    else
        EventSystem::Install(world);
}

Routine Canvas::InstallEventSystemNextFrame() {
    co_await NextFrame();
    EventSystem::Install(GetWorld());
}

void Canvas::PlaceOnScreen() {
    if (!IsRootCanvas()) return;
    Transform& transform = GetNode().GetTransform();
    const glm::vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale({scale, scale, 1.0f});
    transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::UpdateLayout() {
    PlaceOnScreen();
    std::vector<Node*> nodes;
    CollectActive(GetNode(), nodes);
    std::vector<RectTransform*> rects;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    rects.reserve(nodes.size());
    for (Node* node : nodes) {
        std::size_t selfAt = controllers.size();
        for (Component* c : node->Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* rt = dynamic_cast<RectTransform*>(c)) {
                rects.push_back(rt);
                continue;
            }
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* e = dynamic_cast<ILayoutElement*>(c)) elements.push_back(e);
            if (auto* self = dynamic_cast<ILayoutSelfController*>(c)) {
                controllers.insert(controllers.begin() + static_cast<std::ptrdiff_t>(selfAt++), self);
            } else if (auto* ctl = dynamic_cast<ILayoutController*>(c)) {
                controllers.push_back(ctl);
            }
        }
    }
    for (RectTransform* rt : rects) rt->ApplyToTransform();
    if (controllers.empty()) return;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : controllers) c->SetLayoutHorizontal();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) (*it)->CalculateLayoutInputVertical();
    for (ILayoutController* c : controllers) c->SetLayoutVertical();
    for (RectTransform* rt : rects) rt->ApplyToTransform();
}

void Canvas::Walk(const std::function<bool(Node&, const WalkState&)>& visitor) {
    WalkNode(GetNode(), WalkState{}, visitor);
}

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    World* world = World::TryCurrent();
    if (!world) return;
    for (Canvas* c : RootCanvases(*world)) c->UpdateLayout();
}

Event<>& Canvas::WillRenderCanvases() {
    static Event<> event;
    return event;
}

void Canvas::DrawAll(World& world, Renderer& renderer) {
    WillRenderCanvases().Raise();
    for (Canvas* c : RootCanvases(world)) {
        c->UpdateLayout();
        c->Draw(renderer);
    }
}

void Canvas::Draw(Renderer& renderer) {
    bool pushed = false;
    Rect current{};
    Walk([&](Node& node, const WalkState& state) {
        for (Graphic* g : node.GetComponents<Graphic>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (state.clipped) {
                if (state.clip.IsEmpty()) continue;
                if (!pushed || !(current == state.clip)) {
                    if (pushed) renderer.PopClipRect();
                    renderer.PushClipRect(state.clip);
                    current = state.clip;
                    pushed = true;
                }
            } else if (pushed) {
                renderer.PopClipRect();
                pushed = false;
            }
            g->Draw(renderer, state);
        }
        return true;
    });
    if (pushed) renderer.PopClipRect();
}

}  // namespace Engine
