#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class RectTransform;
class Scrollbar;

// A scroll view: dragging moves `content` inside the viewport (its own rectangle when unset;
// pair it with a RectMask2D to clip). Content is a direct child of the viewport, unscaled.
// Clamped keeps the content covering the viewport; after a drag it glides on and slows down
// (inertia). Normalised positions run 0..1: 0 shows the left or bottom end, 1 the right or top.
class ScrollRect : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    // Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Raised with the normalised position whenever the content moves or resizes.
    Event<glm::vec2> onValueChanged;
    // Canvas units per second.
    glm::vec2 velocity{0.0f};

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity = {0.0f, 0.0f}; }
    bool IsDragging() const { return dragging_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    RectTransform& ViewRect() const;
    // The view and the content's box, both in the viewport's space; a content smaller than the
    // view counts as view-sized, placed by its pivot.
    void Bounds(Rect& view, Rect& contentBox) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void UpdateScrollbars(glm::vec2 offset);
    void BindScrollbars();

    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    Rect previousView_{};
    Rect previousContent_{};
    bool hasPrevious_ = false;
    Scrollbar* boundHorizontal_ = nullptr;
    Scrollbar* boundVertical_ = nullptr;
    Subscription horizontalListener_;
    Subscription verticalListener_;
};

}  // namespace Engine
