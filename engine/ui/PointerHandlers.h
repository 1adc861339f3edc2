#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Interfaces a component implements to hear pointer events from the event system. An event goes
// to the nearest node, from the node hit up through its parents, that has a component with the
// interface, and to every such component on that node.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the node that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Pressed and released on the same node without a drag.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Each frame the pointer moves during a drag.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    // A drag was released over this node; eventData.pointerDrag is what was dragged.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

// Selection: a pressed selectable becomes the event system's selected node until something else
// is pressed (input fields take the keyboard while selected).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// A per-element hit filter: asked for each pointer hit on a graphic of its node (or below it);
// false lets the pointer through to what lies beneath.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) = 0;
};

}  // namespace Engine
