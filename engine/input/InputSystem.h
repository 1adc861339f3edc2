#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace Engine {

// Holds a world's input state and turns queued raw events (SDL or injected) into it once a frame.
// The first read in a frame brings the state up to date, so the order of systems does not matter.
class InputSystem : public WorldSystem {
public:
    static constexpr int kMouseButtons = 5;

    // The world's input system, added on first call; call between frames.
    static InputSystem& Install(World& world);
    // The current world's system, or null.
    static InputSystem* Current();

    void BeforeFrame(World& world) override;

    // Brings the state to the current frame (idempotent within a frame).
    void Update();

    // --- raw events, applied at the next update, in order
    void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    void QueueMouseMove(glm::vec2 position);
    void QueueMouseButton(int button, bool pressed);
    void QueueScroll(glm::vec2 delta);
    void QueueKey(KeyCode key, bool pressed);
    void QueueText(std::string text);
    void HandleSdlEvent(const SDL_Event& event);

    // The window's size in SDL's window units; the screen size until a window reports one.
    glm::ivec2 WindowSize() const;

    // --- the state of this frame
    const std::vector<Touch>& Touches();
    bool MouseHeld(int button);
    bool MouseDown(int button);
    bool MouseUp(int button);
    glm::vec2 MousePosition();
    glm::vec2 ScrollDelta();
    bool KeyHeld(KeyCode key);
    bool KeyDown(KeyCode key);
    bool KeyUp(KeyCode key);
    bool AnyKeyDown();
    const std::string& Text();

private:
    enum class RawKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Scroll, KeyDown, KeyUp, Text };
    struct Raw {
        RawKind kind = RawKind::MouseMove;
        int id = 0;  // finger, button or key
        glm::vec2 position{0.0f};
        // A finger from SDL: our id is given when it lands.
        bool sdlFinger = false;
        std::int64_t sdlId = 0;
        std::string text;
    };
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    // False when the event has to wait for the next frame.
    bool Apply(const Raw& raw);
    bool ApplyTouch(RawKind kind, int id, glm::vec2 position, bool fromMouse);
    bool ApplyButton(Button& b, bool pressed);
    Touch* FindTouch(int fingerId);
    int FreeFingerId() const;
    int ResolveFinger(const Raw& raw);
    static std::pair<int, int> Channel(const Raw& raw);

    std::vector<Raw> queue_;
    // Scratch of Update, kept so a frame's input allocates nothing once warm.
    std::vector<Raw> pending_;
    std::vector<std::pair<int, int>> held_;
    std::uint64_t frame_ = 0;
    bool updated_ = false;
    std::vector<Touch> touches_;
    // SDL finger ids to our finger ids.
    std::vector<std::pair<std::int64_t, int>> sdlFingers_;
    std::optional<int> primaryFinger_;
    std::optional<int> mouseTouch_;
    std::array<Button, kMouseButtons> mouse_{};
    std::array<Button, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 scroll_{0.0f};
    glm::ivec2 windowSize_{0, 0};
    std::string text_;
    bool anyKeyDown_ = false;
};

}  // namespace Engine
