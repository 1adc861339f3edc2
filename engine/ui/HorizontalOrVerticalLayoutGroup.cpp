/*
 * Measures and places children in one line, for rows and columns alike. CalcAlongAxis combines the
 * children's sizes into the group's totals for an axis, and SetChildrenAlongAxis reads those
 * totals back to share out the real size, so an axis must be calculated before it is set. Both
 * take each child's figures from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

bool HorizontalOrVerticalLayoutGroup::SettingsChanged() {
    const bool base = LayoutGroup::SettingsChanged();
    const Settings now{spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight};
    // Compared first so that a true base cannot short-circuit the call and leave laidOut_ out of
    // the check.
    return RememberIfChanged(laidOut_, now) || base;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // An uncontrolled child's own size serves as both minimum and preferred, so interpolating
    // between them later leaves it unchanged.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = MinSize(child, axis);
        preferred = PreferredSize(child, axis);
        flexible = FlexibleSize(child, axis);
    }
    // Raises flexible to at least 1 but keeps a larger value, so a child with 3 still gets three
    // times the share of a child with 1.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the line: heights in a row, widths in a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it, sizes and gaps add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap per child, one too many: three children of 50 with spacing 10 reach 180
    // and end at 170. An empty group added none, so none is taken off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below minimum, so the range that SetChildrenAlongAxis divides
    // by is not negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform().GetRect().Size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const auto& children = RectChildren();
    // Cleared for axis 0 only, so the pass for axis 1 keeps what the first one tracked; axis 0 has
    // to go first.
    if (axis == 0) Tracker().Clear();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner space, others stop at preferred: with 180
            // inside, minimum 20 and preferred 50, the result is 180 or 50. The inner max keeps
            // the upper bound from dropping below min, which std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned in its slot: 100 in a slot of 180 at
                // alignment 0.5 moves by 40.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With nobody to take the surplus, the whole line is aligned as a block. Otherwise it is
        // split by flexible weight: 60 left over and a total of 3 give 20 per unit.
        if (TotalFlexibleSize(axis) == 0.0f)
            pos = StartOffset(axis, TotalPreferredSize(axis) - combinedPadding);
        else
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    // How far children grow from minimum to preferred: a size of 150 between totals of 100 and 200
    // gives 0.5. Below the minimum it stays 0, so children keep their minimum and run past the
    // group. Equal totals skip the division by zero.
    float minMaxLerp = 0.0f;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child still takes
        // up its share of the spare room.
        pos += childSize + spacing;
    }
}

}  // namespace Engine
