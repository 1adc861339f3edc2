#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

// Sizes its own rectangle to what its content asks (a text, or a layout group of children), per
// axis: a scroll view's content that grows with its list, a label whose box follows its text.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnCreated() override;
    bool SettingsChanged() override;

private:
    void Fit(int axis);

    FitMode laidOutHorizontal_ = FitMode::Unconstrained;
    FitMode laidOutVertical_ = FitMode::Unconstrained;
};

}  // namespace Engine
