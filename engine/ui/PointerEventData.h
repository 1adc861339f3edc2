#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace Engine {

class Camera;
class Canvas;
class Collider;
class Graphic;
class Node;

// What a pointer ray met: a UI graphic (topmost first) or a world collider through a camera.
struct RaycastResult {
    Ref<Node> node;
    // Set for UI hits.
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    // Set for world hits.
    Ref<Collider> collider;
    Ref<Camera> camera;
    // World hits: along the camera ray; 0 for UI.
    float distance = 0.0f;
    glm::vec3 worldPosition{0.0f};
    glm::vec3 worldNormal{0.0f};
    // Screen point of the ray (bottom-left origin, y up).
    glm::vec2 screenPosition{0.0f};
    // UI: the canvas's sortingOrder; world: the camera's depth.
    int sortingOrder = 0;
    // UI: place among the hits of its canvas in draw order (higher is on top).
    int depth = 0;

    bool IsValid() const { return node.Get() != nullptr; }
    bool IsUI() const { return graphic.Get() != nullptr; }
    Node* GetNode() const { return node.Get(); }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (finger or mouse) as the event system tracks it between frames, handed to every
// pointer handler. Positions are screen points (bottom-left origin, y up).
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};
    // Moved since the last frame.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Unscaled time of the press.
    double clickTime = 0.0;
    int clickCount = 0;

    // The node under the pointer (the raw hit), the node that took the press (its nearest
    // down or click handler), the raw node pressed, and the node being dragged (its nearest drag
    // handler); null when none.
    Ref<Node> pointerEnter;
    Ref<Node> pointerPress;
    Ref<Node> rawPointerPress;
    Ref<Node> pointerDrag;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;

    // A handler that uses the event stops it reaching the other handlers on the same node.
    void Use() { used = true; }
    bool IsUsed() const { return used; }
    void Reset() { used = false; }
    bool used = false;

    bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
};

}  // namespace Engine
