#pragma once

#include <cstdint>

namespace Engine {

class Canvas;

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

    // Whether what its sizes come from (a text, a picture) differs from the last time this was
    // asked, remembering the new state. The canvas asks the elements its layout measured once a
    // frame, so a new text reflows without anyone calling for it.
    virtual bool MeasuredInputsChanged() { return false; }

private:
    friend class Canvas;
    std::uint64_t notedInPass_ = 0;
};

// Something that sets rect transforms during the layout pass: layout groups (their children) and
// size fitters (their own rectangle). Parents run before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Whether its own settings (padding, spacing, fit modes...) differ from the last time this
    // was asked, remembering the new ones: they are plain fields, so the canvas compares them once
    // a frame.
    virtual bool SettingsChanged() { return false; }
};

// For SettingsChanged and MeasuredInputsChanged: true when `now` differs from what was remembered,
// which then becomes `now`.
template <class T>
bool RememberIfChanged(T& remembered, const T& now) {
    if (remembered == now) return false;
    remembered = now;
    return true;
}

// A controller of its own rectangle; runs before the other controllers of its node.
class ILayoutSelfController : public ILayoutController {};

}  // namespace Engine
