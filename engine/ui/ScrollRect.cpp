/*
 * Scrolls a content rectangle by changing its anchored position, in response to drags, scrollbars,
 * normalised setters and a glide after release. Bounds measures view and content in the viewport's
 * space, and CalculateOffset turns that into the correction that brings the content back over the
 * view. Drag handlers move the content at once; OnLateFrame then runs the glide or samples the
 * drag speed, and compares the result with the last stored state to refresh the bars and raise
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(GetNode());
}

// The content's corners go through world space into the viewport's, and their extremes give an
// axis-aligned box even for rotated content. Without content the box equals the view, so nothing
// is hidden.
void ScrollRect::Bounds(Rect& view, Rect& contentBox) const {
    RectTransform& viewRect = ViewRect();
    view = viewRect.GetRect();
    RectTransform* c = content.Get();
    if (!c) {
        contentBox = view;
        return;
    }
    const auto corners = c->GetWorldCorners();
    const Transform& viewTransform = viewRect.GetNode().GetTransform();
    glm::vec2 lo{0.0f}, hi{0.0f};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 p = viewTransform.InverseTransformPoint(corners[i]);
        if (i == 0) lo = hi = {p.x, p.y};
        lo = glm::min(lo, glm::vec2(p.x, p.y));
        hi = glm::max(hi, glm::vec2(p.x, p.y));
    }
    glm::vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    const glm::vec2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Pads a small box to the view's size around the pivot. With a view of 0..100 and
            // content at 0..60 with pivot 0, the excess is 40 and the centre goes from 30 to 50,
            // so the left edge stays at 0.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = view.Size()[axis];
        }
    }
    contentBox = Rect::MinMax(center - size * 0.5f, center + size * 0.5f);
}

// Returns what to add after a move by delta. With a view of 0..100 and a box of 0..300, a delta of
// 20 gives -20, and a delta of -250 leaves the high end at 50 and gives 50. Bounds pads the box to
// the view's size, so both ends cannot show a gap at once.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, box;
    Bounds(view, box);
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float min = box.Min()[axis] + delta[axis];
        const float max = box.Max()[axis] + delta[axis];
        const float minOffset = view.Min()[axis] - min;
        const float maxOffset = view.Max()[axis] - max;
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Rect view, box;
    Bounds(view, box);
    const float hidden = box.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the result is one of the two ends.
    if (hidden <= 0.0f) return view.Min()[axis] > box.Min()[axis] ? 1.0f : 0.0f;
    return (view.Min()[axis] - box.Min()[axis]) / hidden;
}

glm::vec2 ScrollRect::NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Inverse of NormalizedPosition: with view 0..100 and 200 hidden, 0.25 puts the box's low edge at
// -50. The value isn't clamped here; in Clamped mode OnLateFrame pulls an overshoot back once no
// drag is running. The axis loses its velocity so a glide doesn't carry the content off again.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c || !std::isfinite(value)) return;
    Rect view, box;
    Bounds(view, box);
    const float hidden = box.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.Min()[axis] - value * hidden;
    const float move = wantedMin - box.Min()[axis];
    if (std::abs(move) <= 0.01f) return;
    glm::vec2 position = c->AnchoredPosition();
    position[axis] += move;
    c->SetAnchoredPosition(position);
    velocity[axis] = 0.0f;
}

void ScrollRect::UpdateScrollbars(glm::vec2 offset) {
    Rect view, box;
    Bounds(view, box);
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float contentSize = box.Size()[axis];
        bar->SetSize(contentSize > 0.0f ? std::clamp((view.Size()[axis] - std::abs(offset[axis])) / contentSize, 0.0f, 1.0f)
                                        : 1.0f);
        // A notifying call would come back through the bar's listener, move the content to the
        // bar's possibly snapped value and stop the glide.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

// Runs every late frame because the scrollbar fields are public and can be swapped at any time; it
// resubscribes only when the bar differs from the bound one.
void ScrollRect::BindScrollbars() {
    if (horizontalScrollbar.Get() != boundHorizontal_) {
        boundHorizontal_ = horizontalScrollbar.Get();
        horizontalListener_ = boundHorizontal_ ? boundHorizontal_->onValueChanged.Add([this](float v) {
            SetNormalizedPosition(v, 0);
        })
                                               : Subscription{};
    }
    if (verticalScrollbar.Get() != boundVertical_) {
        boundVertical_ = verticalScrollbar.Get();
        verticalListener_ = boundVertical_ ? boundVertical_->onValueChanged.Add([this](float v) {
            SetNormalizedPosition(v, 1);
        })
                                           : Subscription{};
    }
}

void ScrollRect::OnEnabled() {
    RectTransform::Of(GetNode());
    // The first late frame then fills the bars without raising onValueChanged.
    hasPrevious_ = false;
    BindScrollbars();
}

void ScrollRect::OnDisabled() {
    dragging_ = false;
    velocity = {0.0f, 0.0f};
    horizontalListener_.Reset();
    verticalListener_.Reset();
    boundHorizontal_ = boundVertical_ = nullptr;
}

void ScrollRect::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    glm::vec2 local;
    if (!ViewRect().ScreenPointToLocalPoint(eventData.position, local)) return;
    pointerStartLocal_ = local;
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    glm::vec2 local;
    if (!ViewRect().ScreenPointToLocalPoint(eventData.position, local)) return;
    // Works from the drag's start rather than the last event, so after hitting an edge the content
    // stays there until the pointer has come back the same distance.
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // Bounds sees the content where it is now, so the offset needs the move relative to the
    // current position.
    position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnLateFrame() {
    BindScrollbars();
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    glm::vec2 offset = CalculateOffset({0.0f, 0.0f});
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (inertia && dt > 0.0f) {
                // Scaling by a power of dt makes the slowdown independent of frame rate: at a rate
                // of 0.135, half a second leaves about 37% of the speed.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Measured again after the glide step, since that step may have crossed an edge. An
            // axis that needed correcting stops there.
            offset = CalculateOffset(position - c->AnchoredPosition());
            position += offset;
            for (int axis = 0; axis < 2; ++axis)
                if (offset[axis] != 0.0f) velocity[axis] = 0.0f;
        }
        SetContentAnchoredPosition(position);
    }
    // Blends the measured drag speed into velocity for the glide after release. The weight is dt *
    // 10, about 0.17 at 60 frames per second, and reaches 1 for frames of 0.1 seconds or longer.
    // It must run before previousPosition_ is overwritten below.
    if (dragging_ && inertia && dt > 0.0f) {
        const glm::vec2 moved = (c->AnchoredPosition() - previousPosition_) / dt;
        velocity += (moved - velocity) * std::min(1.0f, dt * 10.0f);
    }
    Rect view, box;
    Bounds(view, box);
    const glm::vec2 position = c->AnchoredPosition();
    if (!hasPrevious_ || !(view == previousView_) || !(box == previousContent_) || position != previousPosition_) {
        UpdateScrollbars(CalculateOffset({0.0f, 0.0f}));
        // The state stored next was measured before this event, so content moved by a listener
        // counts as a change in the next frame.
        if (hasPrevious_) onValueChanged.Raise(NormalizedPosition());
        previousView_ = view;
        previousContent_ = box;
        previousPosition_ = position;
        hasPrevious_ = true;
    }
}

}  // namespace Engine
