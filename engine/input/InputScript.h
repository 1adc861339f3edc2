#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"

namespace Engine {

// A text file of inputs at given frames, one per line, frames counted from 0 (the first frame run):
//   <frame> tap <x> <y>                          touch down at frame, up the frame after
//   <frame> drag <x1> <y1> <x2> <y2> <frames>    down, moving evenly to x2 y2 over <frames> frames, up the frame after
//   <frame> key <name>                           pressed at frame, released the frame after (KeyNames)
//   <frame> screenshot <file.png>                the frame as drawn, once it is done
//   <frame> text "<characters>"                  typed at frame into the focused field (\" and \\ inside)
// Positions are window pixels, top-left origin, y down. "#" outside quotes starts a comment; blank
// lines are fine.
class InputScript {
public:
    struct Command {
        enum class Kind { Tap, Drag, Key, Screenshot, Text };
        Kind kind = Kind::Tap;
        long frame = 0;
        int line = 0;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        long frames = 0;
        KeyCode key = KeyCode::None;
        std::string file;
        // What a text command types, UTF-8.
        std::string text;
        // Touches that overlap in time get different fingers.
        int fingerId = 0;
    };

    // On failure, errors holds one "<name>:<line>: <what>" per bad line and nothing is kept.
    static bool Parse(std::string_view text, const std::string& name, InputScript& out, std::vector<std::string>& errors);
    static bool Load(const std::string& path, InputScript& out, std::vector<std::string>& errors);

    const std::vector<Command>& Commands() const { return commands_; }
    // The last frame anything in the script happens in (-1 when empty).
    long LastFrame() const;

private:
    void AssignFingers();
    std::vector<Command> commands_;
};

}  // namespace Engine
