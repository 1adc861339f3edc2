#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the held left mouse button) in the current frame.
struct Touch {
    // Stable while the finger is down; the smallest free number when it lands. The left mouse
    // button is touch 0 when that is free.
    int fingerId = 0;
    // Window pixels, origin top-left, y down.
    glm::vec2 position{0.0f};
    // Moved since the last frame.
    glm::vec2 deltaPosition{0.0f};
    // Where it landed.
    glm::vec2 startPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // Unscaled seconds since it landed.
    float duration = 0.0f;
    bool fromMouse = false;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// What the player pressed, touched and typed, as seen by the current frame. The state changes once
// a frame, before any OnFrame: something pressed and released between two frames still shows as
// pressed for one frame and released in the next, so no tap is lost.
//
// Positions are window pixels with the origin at the top-left and y down; cameras and canvases
// convert. Touches and the left mouse button form one list; the first finger also drives mouse
// button 0 and the mouse position, so code that only reads the mouse works on a phone.
//
// The state belongs to the current world's InputSystem; without one everything reads as idle.
class Input {
public:
    // --- touches (mouse left button included)
    static int TouchCount();
    // By index, 0..TouchCount()-1, in landing order; an empty touch out of range.
    static Touch GetTouch(int index);

    // --- mouse
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(MouseButton button) { return GetMouseButton(static_cast<int>(button)); }
    static bool GetMouseButtonDown(MouseButton button) { return GetMouseButtonDown(static_cast<int>(button)); }
    static bool GetMouseButtonUp(MouseButton button) { return GetMouseButtonUp(static_cast<int>(button)); }
    static glm::vec2 MousePosition();
    // Wheel turns this frame: y up away from the player, x right.
    static glm::vec2 MouseScrollDelta();

    // --- keys: held, pressed this frame, released this frame
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name (KeyNames); an unknown name is logged once and reads as not pressed.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKeyDown();

    // Text typed this frame, UTF-8.
    static const std::string& InputString();

    // Window point (top-left origin, y down) to screen point (output pixels, bottom-left origin,
    // y up: what cameras and canvases take), and back.
    static glm::vec2 ToScreenPoint(glm::vec2 windowPoint);
    static glm::vec2 ToWindowPoint(glm::vec2 screenPoint);

    // --- injected input (tests, scripts), applied at the next frame; installs the world's input
    // system when it has none and no frame is running.
    static void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void InjectMouseMove(glm::vec2 position);
    static void InjectMouseButton(int button, bool pressed);
    static void InjectScroll(glm::vec2 delta);
    static void InjectKey(KeyCode key, bool pressed);
    static void InjectText(std::string text);

    // The window loop hands every SDL event here.
    static void HandleSdlEvent(const SDL_Event& event);
};

}  // namespace Engine
