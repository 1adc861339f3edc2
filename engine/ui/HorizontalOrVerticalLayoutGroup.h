#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row (horizontal) or a column (vertical), spacing apart.
//   childControlWidth/Height: the group sets the children's sizes from their layout sizes
//     (min, preferred, then flexible share of what is left); otherwise their own sizes stay.
//   childForceExpandWidth/Height: every child counts as flexible, so spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine
