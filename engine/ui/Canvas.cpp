#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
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
    node.GetWorld().CountNodeVisit();
    out.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectActive(*node.GetChild(i), out);
}

// Applies a node's own canvas group and mask to the state its parent gave.
void ApplyGroupAndMask(const CanvasGroup* group, const RectMask2D* mask, Canvas::WalkState& state) {
    if (group && group->IsActiveAndEnabled()) {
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
    if (mask && mask->IsActiveAndEnabled()) {
        const Rect clip = mask->ScreenClip();
        state.clip = state.clipped ? state.clip.Intersect(clip) : clip;
        state.clipped = true;
    }
}
void ApplyGroupAndMask(Node& node, Canvas::WalkState& state) {
    ApplyGroupAndMask(node.GetComponent<CanvasGroup>(), node.GetComponent<RectMask2D>(), state);
}

// A template, not a std::function: the draw walk runs every frame and must not allocate.
template <class Visitor>
void WalkNode(Node& node, Canvas::WalkState state, Visitor& visitor) {
    // A node on its way out catches no more touches and is not drawn.
    if (!node.IsActiveSelf() || node.IsPendingDestroy()) return;
    node.GetWorld().CountNodeVisit();
    ApplyGroupAndMask(node, state);
    if (!visitor(node, static_cast<const Canvas::WalkState&>(state))) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) WalkNode(*node.GetChild(i), state, visitor);
}

// Draw order of two root canvases: sortingOrder, then the order of their nodes in the tree.
bool DrawsBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return Node::PrecedesInHierarchy(a->GetNode(), b->GetNode());
}
}  // namespace

namespace {
// The canvas whose layout is running, so the elements it measures can be noted; and a number per
// layout pass, so an element noted twice in one pass is listed once.
Canvas* gLayingOut = nullptr;
std::uint64_t gLayoutPass = 0;
// A layout that still moves things after this many passes in a row waits for the next check.
constexpr int kMaxPassesInARow = 3;
}  // namespace

bool Canvas::IsRootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas() == this; }

Canvas* Canvas::RootCanvas() {
    const std::uint64_t version = GetWorld().TreeVersion();
    if (version != rootVersion_ || !rootCanvas_) {
        Canvas* root = this;
        for (const Node* n = GetNode().Parent(); n; n = n->Parent())
            if (auto* c = n->GetComponent<Canvas>()) root = c;
        rootCanvas_ = root;
        rootVersion_ = version;
    }
    return rootCanvas_;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    if (root != this) return root->ScaleFactor();
    if (renderMode == RenderMode::WorldSpace) return worldScale_;
    const glm::ivec2 screen = Screen::Size();
    if (screen == scaleScreen_ && referenceResolution == scaleReference_ && matchWidthOrHeight == scaleMatch_) return scale_;
    scaleScreen_ = screen;
    scaleReference_ = referenceResolution;
    scaleMatch_ = matchWidthOrHeight;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        scale_ = 1.0f;
        return scale_;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(static_cast<float>(screen.x) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.y) / referenceResolution.y);
    scale_ = std::exp2(logWidth + (logHeight - logWidth) * match);
    return scale_;
}

glm::vec2 Canvas::Size() const {
    if (renderMode == RenderMode::WorldSpace && IsRootCanvas()) return referenceResolution;
    return glm::vec2(Screen::Size()) / ScaleFactor();
}

Rect Canvas::PixelRect() const {
    const glm::vec2 screen = Screen::Size();
    return {0.0f, 0.0f, screen.x, screen.y};
}

namespace {
// More rectangles than this changed in one frame and a whole pass is as cheap.
constexpr std::size_t kMaxDirtySubtrees = 32;
}  // namespace

void Canvas::OnEnabled() {
    listsDirty_ = layoutDirty_ = drawListDirty_ = true;
    // Never more than that many: room for all from the start, so that the list never grows.
    dirtyRects_.reserve(kMaxDirtySubtrees);
    World& world = GetWorld();
    world.SetTreeChangeHook(&Canvas::NoteTreeChange);
    // A canvas that turns up inside another changes that one's layout.
    NoteTreeChange(GetNode());
    RectTransform::Of(GetNode());
    PlaceOnScreen();
    if (world.GetSystem<EventSystem>()) return;
    // Systems may be running right now: adding one then would disturb their walk.
    if (world.IsInFrame())
        StartRoutine(InstallEventSystemNextFrame());
    else
        EventSystem::Install(world);
}

void Canvas::OnDisabled() { listsDirty_ = layoutDirty_ = drawListDirty_ = true; }

Routine Canvas::InstallEventSystemNextFrame() {
    co_await NextFrame();
    EventSystem::Install(GetWorld());
}

void Canvas::PlaceOnScreen() {
    if (!IsRootCanvas()) return;
    if (renderMode == RenderMode::WorldSpace) {
        PlaceInWorld();
        return;
    }
    Transform& transform = GetNode().GetTransform();
    const glm::vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale({scale, scale, 1.0f});
    transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::PlaceInWorld() {
    const Camera* camera = worldCamera ? worldCamera.Get() : Camera::Main();
    if (camera == nullptr) return;
    Transform& transform = GetNode().GetTransform();
    const Transform* parent = transform.Parent();
    // The parent's matrix once: its position, and the way back into it for the canvas's own.
    const glm::mat4 parentToWorld = parent != nullptr ? parent->LocalToWorld() : glm::mat4(1.0f);
    const glm::vec3 anchor = (parent != nullptr ? glm::vec3(parentToWorld[3]) : glm::vec3(0.0f)) + worldOffset;
    const glm::vec3 centre = camera->WorldToScreenPoint(anchor);
    const glm::vec3 across = camera->WorldToScreenPoint(anchor + glm::vec3(worldUnitsPerCanvasUnit, 0.0f, 0.0f));
    worldScale_ = std::max(glm::length(glm::vec2(across) - glm::vec2(centre)), 1e-6f);
    // What the parent turns and scales, the canvas undoes: the bar over a mirrored member still reads.
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 scale{worldScale_, worldScale_, 1.0f};
    if (parent != nullptr) {
        turn = glm::inverse(parent->Rotation());
        const glm::vec3 parentScale = parent->LossyScale();
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) scale[axis] /= parentScale[axis];
    }
    transform.SetLocalRotation(turn);
    transform.SetLocalScale(scale);
    const glm::vec3 at{centre.x, centre.y, 0.0f};
    transform.SetLocalPosition(parent != nullptr ? glm::vec3(glm::inverse(parentToWorld) * glm::vec4(at, 1.0f)) : at);
}

template <class F>
void Canvas::ForCanvasesOver(Node& node, F&& f) {
    for (Canvas* c : node.GetWorld().EnabledComponents<Canvas>()) {
        Node& at = c->GetNode();
        if (&at == &node || node.IsChildOf(&at)) f(*c);
    }
}

void Canvas::NoteTreeChange(Node& node) {
    RectTransform::NoteShapesChanged();
    ForCanvasesOver(node, [](Canvas& c) { c.listsDirty_ = c.layoutDirty_ = c.drawListDirty_ = true; });
}

void Canvas::NoteRectChange(RectTransform& rect, bool shapeOnly) {
    Node& node = rect.GetNode();
    ForCanvasesOver(node, [&](Canvas& c) {
        // What a layout pass moves itself goes again in full, as the pass's own rules say.
        if (shapeOnly && !gLayingOut && c.OnlyMovesBelow(node)) {
            c.dirtyRects_.emplace_back(&rect);
            return;
        }
        c.layoutDirty_ = true;
    });
}

bool Canvas::OnlyMovesBelow(const Node& node) const {
    if (listsDirty_ || layoutDirty_ || dirtyRects_.size() >= kMaxDirtySubtrees) return false;
    const Node* parent = node.Parent();
    for (const Node* at : layoutControllerNodes_)
        if (at == &node || at == parent || at->IsChildOf(&node)) return false;
    return true;
}

namespace {
void ApplyBelow(Node& node) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.GetChild(i);
        if (!child->IsActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) rect->ApplyToTransform();
        ApplyBelow(*child);
    }
}
}  // namespace

void Canvas::LayOutDirtySubtrees() {
    const RectTransform::SteadyScope steady;
    ++layoutsRun_;
    for (const Ref<RectTransform>& ref : dirtyRects_) {
        RectTransform* rect = ref.Get();
        if (!rect || rect->IsPendingDestroy() || !rect->GetNode().IsActiveInHierarchy()) continue;
        rect->ApplyToTransform();
        ApplyBelow(rect->GetNode());
    }
    dirtyRects_.clear();
}

void Canvas::NoteMeasured(ILayoutElement& element) {
    if (!gLayingOut || element.notedInPass_ == gLayoutPass) return;
    element.notedInPass_ = gLayoutPass;
    gLayingOut->watched_.push_back(&element);
}

bool Canvas::NeedsLayout() {
    if (listsDirty_ || layoutDirty_) return true;
    if (Screen::Size() != laidOutScreen_ || ScaleFactor() != laidOutScale_) return true;
    for (ILayoutController* c : layoutControllers_)
        if (c->SettingsChanged()) return true;
    for (ILayoutElement* e : watched_)
        if (e->MeasuredInputsChanged()) return true;
    return false;
}

void Canvas::CollectParticipants() {
    auto& nodes = layoutNodes_;
    auto& rects = layoutRects_;
    auto& elements = layoutElements_;
    auto& controllers = layoutControllers_;
    nodes.clear();
    rects.clear();
    elements.clear();
    controllers.clear();
    layoutControllerNodes_.clear();
    selfMeasured_.clear();
    CollectActive(GetNode(), nodes);
    for (Node* node : nodes) {
        std::size_t selfAt = controllers.size();
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component* c = node->GetComponentAt(i);
            if (c->IsDestroyed()) continue;
            if (auto* rt = dynamic_cast<RectTransform*>(c)) {
                rects.push_back(rt);
                continue;
            }
            if (!c->IsActiveAndEnabled()) continue;
            auto* e = dynamic_cast<ILayoutElement*>(c);
            if (e) elements.push_back(e);
            if (auto* self = dynamic_cast<ILayoutSelfController*>(c)) {
                layoutControllerNodes_.insert(layoutControllerNodes_.begin() + static_cast<std::ptrdiff_t>(selfAt), node);
                controllers.insert(controllers.begin() + static_cast<std::ptrdiff_t>(selfAt++), self);
                // It measures itself.
                if (e) selfMeasured_.push_back(e);
            } else if (auto* ctl = dynamic_cast<ILayoutController*>(c)) {
                controllers.push_back(ctl);
                layoutControllerNodes_.push_back(node);
            }
        }
    }
}

void Canvas::RunLayout() {
    const RectTransform::SteadyScope steady;
    for (int pass = 0; pass < kMaxPassesInARow; ++pass) {
        if (listsDirty_) CollectParticipants();
        listsDirty_ = layoutDirty_ = false;
        // A whole pass places them too.
        dirtyRects_.clear();
        ++layoutsRun_;
        Canvas* outer = std::exchange(gLayingOut, this);
        ++gLayoutPass;
        watched_.clear();
        for (ILayoutElement* e : selfMeasured_) NoteMeasured(*e);

        auto& rects = layoutRects_;
        auto& elements = layoutElements_;
        auto& controllers = layoutControllers_;
        for (RectTransform* rt : rects) rt->ApplyToTransform();
        if (!controllers.empty()) {
            for (auto it = elements.rbegin(); it != elements.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
            for (ILayoutController* c : controllers) c->SetLayoutHorizontal();
            for (auto it = elements.rbegin(); it != elements.rend(); ++it) (*it)->CalculateLayoutInputVertical();
            for (ILayoutController* c : controllers) c->SetLayoutVertical();
            for (RectTransform* rt : rects) rt->ApplyToTransform();
        }
        gLayingOut = outer;

        laidOutScreen_ = Screen::Size();
        laidOutScale_ = ScaleFactor();
        // What this pass read, remembered to compare against from now on.
        for (ILayoutController* c : controllers) c->SettingsChanged();
        for (ILayoutElement* e : watched_) e->MeasuredInputsChanged();
        // A pass that moved what another controller had read goes again, as the next frame would.
        if (!layoutDirty_ && !listsDirty_) return;
    }
}

void Canvas::UpdateLayout() {
    Canvas* root = RootCanvas();
    if (root != this) {
        root->UpdateLayout();
        return;
    }
    PlaceOnScreen();
    if (NeedsLayout())
        RunLayout();
    else if (!dirtyRects_.empty())
        LayOutDirtySubtrees();
}

void Canvas::Walk(const std::function<bool(Node&, const WalkState&)>& visitor) {
    WalkNode(GetNode(), WalkState{}, visitor);
}

Canvas::WalkState Canvas::StateAt(Node& node, const Canvas& canvas) {
    // Outermost first, as the walk down would meet them.
    ScratchVector<Node*> chain;
    for (Node* n = &node; n; n = n->Parent()) {
        chain->push_back(n);
        if (n == &canvas.GetNode()) break;
    }
    WalkState state;
    for (auto it = chain->rbegin(); it != chain->rend(); ++it) ApplyGroupAndMask(**it, state);
    return state;
}

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    std::vector<Canvas*> out;
    RootCanvases(world, out);
    return out;
}

void Canvas::RootCanvases(World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : world.EnabledComponents<Canvas>()) {
        if (!c->IsRootCanvas()) continue;
        // Insertion keeps it sorted without a sort's scratch memory; there are only a few.
        auto at = out.end();
        while (at != out.begin() && DrawsBefore(c, *(at - 1))) --at;
        out.insert(at, c);
    }
}

void Canvas::ForceUpdateCanvases() {
    World* world = World::TryCurrent();
    if (!world) return;
    ScratchVector<Canvas*> canvases;
    RootCanvases(*world, *canvases);
    for (Canvas* c : *canvases) c->UpdateLayout();
}

Event<>& Canvas::WillRenderCanvases() {
    static Event<> event;
    return event;
}

namespace {
// What PrepareAll found for the frame being drawn: the canvases in draw order, and where drawing
// starts (the canvas and graphic that cover the screen, or the first of all).
struct PreparedFrame {
    World* world = nullptr;
    std::uint64_t frame = 0;
    std::uint64_t treeVersion = 0;
    std::vector<Canvas*> canvases;
    std::size_t firstCanvas = 0;
    std::size_t firstGraphic = 0;
};
PreparedFrame& ThePreparedFrame() {
    static PreparedFrame prepared;
    return prepared;
}
}  // namespace

bool Canvas::PrepareAll(World& world) {
    WillRenderCanvases().Raise();
    PreparedFrame& p = ThePreparedFrame();
    RootCanvases(world, p.canvases);
    p.firstCanvas = 0;
    p.firstGraphic = 0;
    bool covered = false;
    // From the top down: what lies under a cover needs no layout now and is not drawn.
    for (std::size_t i = p.canvases.size(); i-- > 0;) {
        Canvas* c = p.canvases[i];
        c->UpdateLayout();
        c->UpdateDrawStates();
        if (const auto cover = c->LastScreenCover()) {
            p.firstCanvas = i;
            p.firstGraphic = *cover;
            covered = true;
            break;
        }
    }
    p.world = &world;
    p.frame = Time::FrameCount();
    p.treeVersion = world.TreeVersion();
    return covered;
}

void Canvas::DrawAll(World& world, Renderer& renderer) {
    PreparedFrame& p = ThePreparedFrame();
    if (p.world != &world || p.frame != Time::FrameCount() || p.treeVersion != world.TreeVersion()) PrepareAll(world);
    p.world = nullptr;
    const RectTransform::SteadyScope steady;
    for (std::size_t i = p.firstCanvas; i < p.canvases.size(); ++i)
        p.canvases[i]->Draw(renderer, i == p.firstCanvas ? p.firstGraphic : 0);
}

namespace {
// A graphic wholly outside its mask (a list's rows scrolled away) is not drawn at all: clipping
// would throw all of its pixels away anyway.
bool OutsideClip(const Graphic& graphic, const Rect& clip) {
    const auto corners = graphic.GetRectTransform().GetWorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return hi.x < clip.x || hi.y < clip.y || lo.x > clip.XMax() || lo.y > clip.YMax();
}
}  // namespace

void Canvas::CollectDrawNodes(Node& node, std::ptrdiff_t parent) {
    // A node on its way out catches no more touches and is not drawn.
    if (!node.IsActiveSelf() || node.IsPendingDestroy()) return;
    node.GetWorld().CountNodeVisit();
    const auto index = static_cast<std::ptrdiff_t>(drawNodes_.size());
    drawNodes_.push_back({&node, parent, node.GetComponent<CanvasGroup>(), node.GetComponent<RectMask2D>()});
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(node.GetComponentAt(i)); g && !g->IsDestroyed())
            drawGraphics_.push_back({g, static_cast<std::size_t>(index)});
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectDrawNodes(*node.GetChild(i), index);
}

void Canvas::CollectDrawList() {
    drawNodes_.clear();
    drawGraphics_.clear();
    CollectDrawNodes(GetNode(), -1);
}

void Canvas::UpdateDrawStates() {
    if (drawListDirty_) {
        CollectDrawList();
        drawListDirty_ = false;
    }
    drawStates_.resize(drawNodes_.size());
    for (std::size_t i = 0; i < drawNodes_.size(); ++i) {
        const DrawNode& n = drawNodes_[i];
        WalkState state = n.parent < 0 ? WalkState{} : drawStates_[static_cast<std::size_t>(n.parent)];
        ApplyGroupAndMask(n.group, n.mask, state);
        drawStates_[i] = state;
    }
}

std::optional<std::size_t> Canvas::LastScreenCover() const {
    const glm::vec2 screen = Screen::Size();
    for (std::size_t k = drawGraphics_.size(); k-- > 0;) {
        const DrawGraphic& d = drawGraphics_[k];
        if (d.graphic->IsActiveAndEnabled() && d.graphic->CoversScreen(drawStates_[d.node], screen)) return k;
    }
    return std::nullopt;
}

void Canvas::Draw(Renderer& renderer, std::size_t fromGraphic) {
    if (drawStates_.size() != drawNodes_.size()) UpdateDrawStates();
    bool pushed = false;
    Rect current{};
    for (std::size_t k = fromGraphic; k < drawGraphics_.size(); ++k) {
        Graphic* g = drawGraphics_[k].graphic;
        if (!g->IsActiveAndEnabled()) continue;
        const WalkState& state = drawStates_[drawGraphics_[k].node];
        if (state.clipped) {
            if (state.clip.IsEmpty() || OutsideClip(*g, state.clip)) continue;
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
    if (pushed) renderer.PopClipRect();
}

}  // namespace Engine
