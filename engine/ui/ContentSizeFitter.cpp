/*
 * Resizes its own rectangle along an axis to the minimum or preferred size that LayoutGroup
 * measures for it, when that axis has a fit mode set.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::OnCreated() { RectTransform::Of(GetNode()); }

bool ContentSizeFitter::SettingsChanged() {
    // Both axes are remembered before the results are joined, so a change in one never skips
    // recording the other.
    const bool horizontal = RememberIfChanged(laidOutHorizontal_, horizontalFit);
    return RememberIfChanged(laidOutVertical_, verticalFit) || horizontal;
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(GetNode());
    const float size = mode == FitMode::MinSize ? LayoutGroup::MinSize(rect, axis) : LayoutGroup::PreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
