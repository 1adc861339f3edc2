#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"

namespace Engine {

class Canvas;
class Node;

// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// The rectangle comes from the parent's rectangle, the anchors (fractions of the parent, 0,0
// bottom-left), the pivot (fraction of the own rectangle), the anchored position (pivot offset
// from the anchors' reference point) and the size delta (size beyond what the anchors span).
// The node's Transform carries the result: its local x and y are kept at the pivot's place in the
// parent's space, so rotation and scale of the Transform apply to the element and world positions
// of UI nodes are screen points (output pixels, y up, origin bottom-left). Moving the
// Transform directly (tweens, the animator) moves the anchored position with it.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The node's rect transform, added when missing.
    static RectTransform& Of(Node& node);

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    // Anchors, pivot, position and size in one go (builders set all of them).
    void Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    // Stretches over the whole parent rectangle with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Lower-left and upper-right corners relative to the anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Makes the rectangle this wide or tall, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the node's own space (origin at the pivot), from the current values.
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().Size(); }
    // The parent's rectangle in the parent's own space; empty without a parent rectangle.
    Rect ParentRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // The screen point as a local point of this rectangle's plane; false when it misses the plane.
    bool ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const;
    bool ScreenPointToWorldPoint(glm::vec2 screenPoint, glm::vec3& worldPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The canvas this element is drawn on (its nearest root canvas), or null.
    Canvas* GetCanvas() const;
    // The parent node's rect transform, or null.
    RectTransform* ParentRectTransform() const;

    // Writes the pivot's place into the node's Transform; the layout pass calls it.
    void ApplyToTransform();
    // A layout group places this one: from now on moving it lays its canvas out again, so the group
    // puts it back as it always has.
    void MarkPlacedByLayout() { placedByLayout_ = true; }

    void OnCreated() override;

private:
    void SyncFromTransform() const;
    // Applies the new values; the canvas lays out again when the rectangle's shape changed (or
    // its place, for one a layout group places).
    void Changed(bool shapeChanged, bool placeChanged);
    glm::vec2 AnchorReference(const Rect& parentRect) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    mutable glm::vec2 anchoredPosition_{0.0f};
    // What this component last wrote into the Transform's local x and y; a difference means
    // someone moved the Transform since.
    mutable glm::vec2 writtenLocal_{0.0f};
    mutable bool hasWritten_ = false;
    bool placedByLayout_ = false;
    mutable Node* cachedParentNode_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
    // The node's own canvas, looked up again only when the node's components change: a layout pass
    // asks for it at every level of every rectangle.
    const Canvas* RootCanvasHere() const;
    mutable std::size_t cachedComponentCount_ = 0;
    mutable const Component* cachedLastComponent_ = nullptr;
    mutable Ref<Canvas> cachedCanvas_;
};

}  // namespace Engine
