#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

class RectTransform;

// Where a group puts its children when they do not fill it (the nine positions of a text).
using ChildAlignment = TextAlignment;

// Inner margins of a layout group, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

// Which properties of which children a layout sets, so nothing else fights over them.
class DrivenProperties {
public:
    enum Flags : unsigned { AnchoredPosition = 1, Anchors = 2, Pivot = 4, SizeDelta = 8 };
    void Clear() { entries_.clear(); }
    void Add(RectTransform& rect, unsigned flags);
    bool Drives(const RectTransform& rect, unsigned flags) const;
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        const RectTransform* rect;
        unsigned flags;
    };
    std::vector<Entry> entries_;
};

// Base of the layouts that place the active children of their node. A layout runs in its canvas's
// layout pass: the input steps (children first) work out its own min/preferred/flexible sizes, the
// set steps (parents first) place the children. Subclasses may replace any of the four steps.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() override { return totalMin_.x; }
    float PreferredWidth() override { return totalPreferred_.x; }
    float FlexibleWidth() override { return totalFlexible_.x; }
    float MinHeight() override { return totalMin_.y; }
    float PreferredHeight() override { return totalPreferred_.y; }
    float FlexibleHeight() override { return totalFlexible_.y; }

    // Lays out the canvas this rectangle is on at once, rather than at the next layout pass.
    static void RebuildImmediate(RectTransform& rect);

    // Sizes a child offers a layout, from its layout elements (the largest each gives); 0 without.
    static float MinSize(RectTransform& rect, int axis);
    static float PreferredSize(RectTransform& rect, int axis);
    static float FlexibleSize(RectTransform& rect, int axis);

    void OnCreated() override;
    bool SettingsChanged() override;

protected:
    RectTransform& GetRectTransform() const;
    // The children that take part: active, with a rect transform, in sibling order. Refilled on
    // each call into a buffer the group keeps, so a layout allocates nothing once warm.
    const std::vector<RectTransform*>& RectChildren() const;
    DrivenProperties& Tracker() { return tracker_; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of this size (padding excluded) starts along the axis, from the left or top.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/centre/right, or upper/middle/lower.
    float AlignmentOnAxis(int axis) const;
    // Places a child from the top-left corner: pos along the axis (downwards for vertical), with a
    // size (below 0: keeps its own).
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

private:
    glm::vec2 totalMin_{0.0f};
    glm::vec2 totalPreferred_{0.0f};
    glm::vec2 totalFlexible_{0.0f};
    DrivenProperties tracker_;
    mutable std::vector<RectTransform*> rectChildren_;
    Padding laidOutPadding_{-1.0f, -1.0f, -1.0f, -1.0f};
    ChildAlignment laidOutAlignment_ = ChildAlignment::UpperLeft;
};

}  // namespace Engine
