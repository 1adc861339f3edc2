/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle around the pivot and a
 * local position on the node's transform. Sizes come down from the root canvas through the parents
 * each time GetRect is asked, unless a steady scope lets the last answer be reused. Setters first
 * take in any move made directly on the transform, then store their value and go through Changed,
 * which writes the transform and notifies the canvas. The steady number is shared by all
 * rectangles, so one change of shape drops every remembered rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
// The open steady scope's number (0: none open); every change of shape takes a new one, so what
// was remembered under the old one no longer counts.
std::uint64_t gSteady = 0;
// The last number handed out. It is not reset when a scope closes, so a rectangle stamped in an
// earlier scope can't match a later one.
std::uint64_t gLastSteady = 0;
}  // namespace

// Scopes nest and must close in reverse order. With the outer at 1 and the inner at 2, closing the
// inner moves on to 3, and closing the outer returns to 0.
RectTransform::SteadyScope::SteadyScope() : outer_(gSteady) { gSteady = ++gLastSteady; }
// What the inner scope remembered may be newer than the outer one's: both are let go.
RectTransform::SteadyScope::~SteadyScope() { gSteady = outer_ ? ++gLastSteady : 0; }

void RectTransform::NoteShapesChanged() {
    // Outside a scope the number must stay 0, or GetRect would start trusting remembered
    // rectangles with nothing to end that.
    if (gSteady) gSteady = ++gLastSteady;
}

RectTransform& RectTransform::Of(Node& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) return *rect;
    return *node.AddComponent<RectTransform>();
}

void RectTransform::OnCreated() { ApplyToTransform(); }

RectTransform* RectTransform::ParentRectTransform() const {
    Node* parent = GetNode().Parent();
    // A parent found without a rect transform is looked up again on each call, so one added to it
    // later is noticed.
    if (parent != cachedParentNode_ || (parent && !cachedParentRect_)) {
        cachedParentNode_ = parent;
        cachedParentRect_ = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return cachedParentRect_.Get();
}

const Canvas* RectTransform::RootCanvasHere() const {
    const Node& node = GetNode();
    const std::size_t count = node.ComponentCount();
    const Component* last = count ? node.GetComponentAt(count - 1) : nullptr;
    // The component count and the last component serve as a cheap sign that the list has changed.
    // Whether the canvas is a root is asked afresh each time, as it isn't part of what is cached.
    if (count != cachedComponentCount_ || last != cachedLastComponent_) {
        cachedComponentCount_ = count;
        cachedLastComponent_ = last;
        cachedCanvas_ = node.GetComponent<Canvas>();
    }
    const Canvas* canvas = cachedCanvas_.Get();
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetNode().GetComponentInParent<Canvas>(); }

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentRectTransform()) return parent->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    // A rectangle stored outside a scope is stamped 0, hence the test that a scope is open before
    // comparing stamps.
    if (gSteady && steadyRectIn_ == gSteady) return steadyRect_;
    Rect rect;
    if (const Canvas* canvas = RootCanvasHere()) {
        const glm::vec2 size = canvas->Size();
        rect = Rect::MinMax(-size * 0.5f, size * 0.5f);
    } else {
        const Rect parent = ParentRect();
        // A parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20 give 400 + 20 = 420;
        // with a pivot of 0.5 the rectangle runs from -210 to 210.
        const glm::vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
        const glm::vec2 min = -pivot_ * size;
        rect = {min.x, min.y, size.x, size.y};
    }
    steadyRect_ = rect;
    steadyRectIn_ = gSteady;
    return rect;
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The point between the anchors that the anchored position is measured from, in the parent's
    // space. For a parent from -400 to 400 and anchors 0.25 and 0.75, a pivot of 0 gives -200 and
    // one of 0.5 gives 0.
    return parentRect.Min() + parentRect.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::SyncFromTransform() const {
    // Until the first write there is no position to compare with, so a difference would mean
    // nothing.
    if (!hasWritten_) return;
    const glm::vec3 local = GetNode().GetTransform().LocalPosition();
    const glm::vec2 now{local.x, local.y};
    if (now != writtenLocal_) {
        // Code that moved the transform from x 100 to 130 adds 30 to the anchored position, so the
        // next write keeps the move instead of undoing it.
        anchoredPosition_ += now - writtenLocal_;
        writtenLocal_ = now;
    }
}

void RectTransform::ApplyToTransform() {
    // A root canvas takes its rectangle from its own size, so the anchors must not move its node.
    if (RootCanvasHere()) return;
    SyncFromTransform();
    const glm::vec2 local = AnchorReference(ParentRect()) + anchoredPosition_;
    Transform& transform = GetNode().GetTransform();
    const glm::vec3 old = transform.LocalPosition();
    // Only x and y belong to the layout; the depth set on the transform is kept.
    transform.SetLocalPosition({local.x, local.y, old.z});
    writtenLocal_ = local;
    hasWritten_ = true;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::Changed(bool shapeChanged, bool placeChanged) {
    // Setting what is already there moves nothing: bars and labels set every frame cost a compare.
    if (!shapeChanged && !placeChanged) return;
    if (shapeChanged) NoteShapesChanged();
    ApplyToTransform();
    // A move alone is reported only for a rectangle that a layout placed. The second argument is
    // false just when such a move is part of the change.
    if (shapeChanged || (placeChanged && placedByLayout_))
        Canvas::NoteRectChange(*this, !(placeChanged && placedByLayout_));
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    SyncFromTransform();
    const bool changed = anchorMin_ != value;
    // The anchored position is left as it is, so changing an anchor shifts the node along with its
    // reference point.
    anchorMin_ = value;
    Changed(changed, false);
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    SyncFromTransform();
    const bool changed = anchorMax_ != value;
    anchorMax_ = value;
    Changed(changed, false);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SyncFromTransform();
    const bool changed = anchorMin_ != min || anchorMax_ != max;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(changed, false);
}

void RectTransform::SetPivot(glm::vec2 value) {
    SyncFromTransform();
    const bool changed = pivot_ != value;
    pivot_ = value;
    Changed(changed, false);
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // Syncing must come before the comparison. If the node was moved by 30 directly, setting the
    // old value of 0 would otherwise look like no change and leave it there.
    SyncFromTransform();
    const bool moved = anchoredPosition_ != value;
    anchoredPosition_ = value;
    Changed(false, moved);
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    SyncFromTransform();
    const bool changed = sizeDelta_ != value;
    sizeDelta_ = value;
    Changed(changed, false);
}

void RectTransform::Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                        glm::vec2 sizeDelta) {
    SyncFromTransform();
    const bool changed = anchorMin_ != anchorMin || anchorMax_ != anchorMax || pivot_ != pivot || sizeDelta_ != sizeDelta;
    const bool moved = anchoredPosition_ != anchoredPosition;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Changed(changed, moved);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SyncFromTransform();
    // Same corners whatever the pivot: offsetMin = (left, bottom), offsetMax = (-right, -top).
    const glm::vec2 sizeDelta(-left - right, -bottom - top);
    // Left 10, right 30 and a pivot of 0.5 give a size delta of -40 and a position of -10. In a
    // parent from -100 to 100 that spans -90 to 70, the margins asked for.
    const glm::vec2 anchoredPosition = glm::vec2(left, bottom) * (1.0f - pivot_) + glm::vec2(-right, -top) * pivot_;
    const bool changed = anchorMin_ != glm::vec2(0.0f) || anchorMax_ != glm::vec2(1.0f) || sizeDelta_ != sizeDelta;
    const bool moved = anchoredPosition_ != anchoredPosition;
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchoredPosition;
    Changed(changed, moved);
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (1.0f - pivot_); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMin();
    SyncFromTransform();
    sizeDelta_ -= offset;
    // Keeps the opposite corner still. With size 100, pivot 0.5 and position 0, moving the minimum
    // from -50 to -30 gives size 80 and position 10, so the maximum stays at 50.
    anchoredPosition_ += offset * (1.0f - pivot_);
    Changed(offset != glm::vec2(0.0f), offset != glm::vec2(0.0f));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMax();
    SyncFromTransform();
    sizeDelta_ += offset;
    // The mirror case: the position takes the pivot's share of the growth, which holds the minimum
    // corner in place.
    anchoredPosition_ += offset * pivot_;
    Changed(offset != glm::vec2(0.0f), offset != glm::vec2(0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const float parentSize = ParentRect().Size()[i];
    glm::vec2 delta = sizeDelta_;
    // The anchors already contribute their span of the parent: for a width of 300 in a parent of
    // 400 with anchors 0 and 1, the delta is -100.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    SyncFromTransform();
    const glm::vec2 oldMin = anchorMin_, oldMax = anchorMax_, oldSize = sizeDelta_, oldPosition = anchoredPosition_;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Inset 10, size 50 and a pivot of 0.5 give 35 from the left edge or -35 from the right one.
    // The other axis keeps its values.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Changed(oldMin != anchorMin_ || oldMax != anchorMax_ || oldSize != sizeDelta_, oldPosition != anchoredPosition_);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    // Bottom-left, top-left, top-right, bottom-right: RawImage copies the corners into its quad in
    // this order.
    return {glm::vec3(r.XMin(), r.YMin(), 0), glm::vec3(r.XMin(), r.YMax(), 0), glm::vec3(r.XMax(), r.YMax(), 0),
            glm::vec3(r.XMax(), r.YMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    SyncFromTransform();
    auto corners = GetLocalCorners();
    const glm::mat4 toWorld = GetNode().GetTransform().LocalToWorld();
    for (auto& c : corners) c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
    return corners;
}

bool RectTransform::ScreenPointToWorldPoint(glm::vec2 screenPoint, glm::vec3& worldPoint) const {
    // Overlay canvases look straight down the z axis and their world is the screen: intersect that
    // line with the element's plane.
    const glm::vec2 onCanvas = screenPoint;
    const Transform& transform = GetNode().GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::vec3 normal = transform.Rotation() * glm::vec3(0, 0, 1);
    // An element seen edge-on has no single crossing point, and the division below would blow up.
    if (std::abs(normal.z) < 1e-6f) return false;
    // Solves the plane equation for z: tilted 45 degrees about y, a point 10 to the right of the
    // origin lies 10 lower in z.
    const float z = origin.z - (normal.x * (onCanvas.x - origin.x) + normal.y * (onCanvas.y - origin.y)) / normal.z;
    worldPoint = {onCanvas.x, onCanvas.y, z};
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const {
    glm::vec3 world;
    if (!ScreenPointToWorldPoint(screenPoint, world)) return false;
    SyncFromTransform();
    const glm::vec3 local = GetNode().GetTransform().InverseTransformPoint(world);
    // An unusable inverse counts as a miss, and localPoint is left untouched.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    glm::vec2 local;
    // Testing in local space, where the rectangle is upright, keeps the answer exact for rotated
    // and scaled elements.
    return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

}  // namespace Engine
