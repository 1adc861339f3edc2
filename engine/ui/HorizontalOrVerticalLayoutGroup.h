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

    bool SettingsChanged() override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct Settings {
        float spacing = -1.0f;
        bool forceExpandWidth = false, forceExpandHeight = false, controlWidth = false, controlHeight = false;
        bool operator==(const Settings&) const = default;
    };
    Settings laidOut_{};
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

}  // namespace Engine
