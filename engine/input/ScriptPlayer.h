#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace Engine {

// Plays an InputScript into a world: each frame's inputs are injected before that frame's input is
// read, screenshots are taken once their frame is done.
class ScriptPlayer : public WorldSystem {
public:
    // Adds the player (and the input system) to the world; call before the first frame.
    static ScriptPlayer& Install(World& world, const InputScript& script);

    void LateFrame(World& world) override;
    void Render(World& world) override;

    // A screenshot failed (it is logged).
    bool Failed() const { return failed_; }

private:
    struct Action {
        enum class Kind { Touch, Key, Screenshot, Text };
        Kind kind = Kind::Touch;
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        glm::vec2 position{0.0f};
        KeyCode key = KeyCode::None;
        bool pressed = false;
        // The file of a screenshot, the characters of a text.
        std::string file;
    };
    void Build(const InputScript& script);
    void InjectFrame(std::uint64_t frame);

    std::map<std::uint64_t, std::vector<Action>> timeline_;
    bool failed_ = false;
};

}  // namespace Engine
