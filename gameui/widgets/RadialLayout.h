#pragma once

#include "engine/ui/LayoutGroup.h"

// Fans its active children out on two arcs of radius fDistance, fOffsetAngle degrees apart: the
// 1st, 3rd, 5th... on the left arc from 180 degrees, the 2nd, 4th... on the right one from 0, each
// arc centred on its side. Inactive children neither count nor move.
class RadialLayout : public Engine::LayoutGroup {
public:
    RadialLayout() = default;
    ~RadialLayout() override = default;

    void CalculateLayoutInputHorizontal() override { CalculateRadial(); }
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void CalculateRadial();

    float fDistance = 200.0f;
    float fOffsetAngle = 30.0f;
    float StartAngle = 180.0f;
    float leftfAngle = 0.0f;
    float rightfAngle = 180.0f;

protected:
    void OnEnabled() override;
};
