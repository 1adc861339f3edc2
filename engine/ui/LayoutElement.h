#pragma once

namespace Engine {

// What a layout group asks of a child: its minimum, preferred and flexible sizes in canvas units.
// Implemented by texts, images and layout groups. The Calculate steps run children first, the
// horizontal pass before the vertical one (a wrapped text's height depends on its width).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() { return 0.0f; }
    virtual float PreferredWidth() { return 0.0f; }
    virtual float FlexibleWidth() { return 0.0f; }
    virtual float MinHeight() { return 0.0f; }
    virtual float PreferredHeight() { return 0.0f; }
    virtual float FlexibleHeight() { return 0.0f; }
};

// Something that sets rect transforms during the layout pass: layout groups (their children) and
// size fitters (their own rectangle). Parents run before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rectangle; runs before the other controllers of its node.
class ILayoutSelfController : public ILayoutController {};

}  // namespace Engine
