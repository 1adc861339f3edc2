#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

namespace Testing {

// Collects what reaches the engine's console while it lives (the game's log lines, warnings and
// errors), tags stripped, instead of printing it.
class ConsoleCapture {
public:
    ConsoleCapture() {
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            lines.emplace_back(kind, Engine::Console::StripTags(text));
        });
    }
    ~ConsoleCapture() { Engine::Console::SetSink({}); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Lines of the kind that contain the text.
    std::size_t Count(const std::string& text, Engine::ConsoleEntry kind = Engine::ConsoleEntry::Log) const {
        std::size_t n = 0;
        for (auto& [k, line] : lines)
            if (k == kind && line.find(text) != std::string::npos) ++n;
        return n;
    }
    // Warnings and errors.
    std::size_t Problems() const {
        std::size_t n = 0;
        for (auto& [k, line] : lines)
            if (k != Engine::ConsoleEntry::Log) ++n;
        return n;
    }
    void Clear() { lines.clear(); }

    std::vector<std::pair<Engine::ConsoleEntry, std::string>> lines;
};

}  // namespace Testing
