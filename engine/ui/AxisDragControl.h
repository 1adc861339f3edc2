#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// Base of the controls whose value follows a press or a drag along one axis (Slider, Scrollbar).
// A press on the handle keeps where on it it was grabbed, so the handle does not jump to the
// finger; a press elsewhere moves the value there at once.
class AxisDragControl : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    // 0 for a horizontal control, 1 for a vertical one.
    int Axis() const;
    bool Reversed() const;
    // Where on the handle it was grabbed, from the handle's centre; zero when the press was not on
    // the handle.
    glm::vec2 GrabOffset() const { return grabOffset_; }
    // Moves the value to where the pointer is, the grab offset taken off.
    virtual void UpdateDrag(const PointerEventData& eventData) = 0;

private:
    glm::vec2 grabOffset_{0.0f};
};

}  // namespace Engine
