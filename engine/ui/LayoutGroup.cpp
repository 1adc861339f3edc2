/*
 * Holds the parts that concrete layouts share: finding the children that take part, asking each
 * child for its sizes, keeping the group's own totals per axis and writing the children's
 * rectangles. Sizes flow upwards, from a child's layout elements through MinSize, PreferredSize
 * and FlexibleSize into SetLayoutInputForAxis; positions flow downwards, from StartOffset into
 * SetChildAlongAxis. Axis 0 is horizontal and 1 is vertical throughout, which is also the index
 * into the stored vectors.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void DrivenProperties::Add(RectTransform& rect, unsigned flags) {
    // Its position is the group's now: moving it has to lay the canvas out again.
    rect.MarkPlacedByLayout();
    for (auto& e : entries_)
        if (e.rect == &rect) {
            // One entry per rectangle: a child placed once for each axis gathers its flags here.
            // Flags 3 followed by 11 leave 11.
            e.flags |= flags;
            return;
        }
    entries_.push_back({&rect, flags});
}

bool DrivenProperties::Drives(const RectTransform& rect, unsigned flags) const {
    // All the flags asked for must be driven, not just some: an entry holding 3 answers false when
    // asked for 9.
    for (const auto& e : entries_)
        if (e.rect == &rect) return (e.flags & flags) == flags;
    return false;
}

void LayoutGroup::OnCreated() { RectTransform::Of(GetNode()); }

bool LayoutGroup::SettingsChanged() {
    // Both comparisons have to run, since each also remembers the new value. Skipping the second
    // after a padding change would report the alignment again on the next call.
    const bool paddingChanged = RememberIfChanged(laidOutPadding_, padding);
    return RememberIfChanged(laidOutAlignment_, childAlignment) || paddingChanged;
}

RectTransform& LayoutGroup::GetRectTransform() const { return RectTransform::Of(GetNode()); }

void LayoutGroup::RebuildImmediate(RectTransform& rect) {
    if (Canvas* canvas = rect.GetCanvas()) canvas->RootCanvas()->UpdateLayout();
}

// The result is the group's own buffer, so another call refills it under anyone still iterating
// over the earlier one.
const std::vector<RectTransform*>& LayoutGroup::RectChildren() const {
    auto& out = rectChildren_;
    out.clear();
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.GetChild(i);
        if (!child->IsActiveSelf() || child->IsPendingDestroy()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

namespace {
template <class F>
float LargestOf(RectTransform& rect, F&& get) {
    float best = 0.0f;
    const Node& node = rect.GetNode();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.GetComponentAt(i);
        auto* e = dynamic_cast<ILayoutElement*>(c);
        // Starting from 0 and skipping disabled elements means a negative size counts as 0, and a
        // switched-off element asks for no room.
        if (!e || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        Canvas::NoteMeasured(*e);
        best = std::max(best, get(*e));
    }
    return best;
}
}  // namespace

float LayoutGroup::MinSize(RectTransform& rect, int axis) {
    return LargestOf(rect, [&](ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}
float LayoutGroup::PreferredSize(RectTransform& rect, int axis) {
    // Never below the minimum, as a preferred size smaller than the minimum means the minimum.
    const float preferred =
        LargestOf(rect, [&](ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); });
    return std::max(preferred, MinSize(rect, axis));
}
float LayoutGroup::FlexibleSize(RectTransform& rect, int axis) {
    return LargestOf(rect, [&](ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); });
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // A value of 5 is column 2 of row 1, giving 1.0 across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    // The alignments run row by row: upper, middle, lower; each left, centre, right.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = GetRectTransform().GetRect().Size()[axis];
    // Width 200, padding 10 on both sides and content 100 leave 80; centred, the content starts at
    // 10 + 40 = 50. Content that is too large makes the surplus negative, so centred content
    // spills over both sides.
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    tracker_.Add(child, DrivenProperties::Anchors | DrivenProperties::AnchoredPosition |
                            (size >= 0.0f ? DrivenProperties::SizeDelta : 0u));
    // Children hang from the top-left corner, so positions run right and down from it.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    glm::vec2 sizeDelta = child.SizeDelta();
    if (size >= 0.0f) sizeDelta[axis] = size;
    const float s = sizeDelta[axis];
    glm::vec2 anchored = child.AnchoredPosition();
    // The anchored position is that of the pivot, not the corner: pos 10, size 50 and a pivot of
    // 0.5 give 35 across, or -35 down because y points up.
    anchored[axis] = axis == 0 ? pos + s * child.Pivot().x : -pos - s * (1.0f - child.Pivot().y);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace Engine
