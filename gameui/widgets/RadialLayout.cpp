/*
 * Places a layout group's children on two opposite arcs. CalculateRadial does the whole job, on
 * enabling and in both layout input passes, so the two set passes have nothing to do.
 */
#include "gameui/widgets/RadialLayout.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void RadialLayout::OnEnabled() {
    LayoutGroup::OnEnabled();
    CalculateRadial();
}

void RadialLayout::CalculateRadial() {
    Tracker().Clear();
    const auto& children = RectChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    // Half the arc's span is taken off so that it centres on its side. Five children at 30
    // degrees: three on the left at 150, 180 and 210, two on the right at -15 and 15.
    float left = 180.0f - static_cast<float>((n + 1) / 2 - 1) * fOffsetAngle / 2.0f;
    float right = 0.0f - static_cast<float>(n / 2 - 1) * fOffsetAngle / 2.0f;
    constexpr float kDegrees = 3.14159265358979f / 180.0f;
    for (int i = 0; i < n; ++i) {
        Engine::RectTransform& child = *children[static_cast<std::size_t>(i)];
        Tracker().Add(child, Engine::DrivenProperties::AnchoredPosition | Engine::DrivenProperties::Anchors |
                                 Engine::DrivenProperties::Pivot);
        // A reference, so the step at the end of the loop advances only this child's arc.
        float& angle = i % 2 == 0 ? left : right;
        child.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        child.SetPivot({0.5f, 0.5f});
        child.GetTransform().SetLocalPosition(
            glm::vec3(std::cos(angle * kDegrees), std::sin(angle * kDegrees), 0.0f) * fDistance);
        angle += fOffsetAngle;
    }
}
