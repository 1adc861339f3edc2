/*
 * Captures console output for a test by installing itself as the console's sink for its lifetime,
 * so a test can count how many lines contain a given text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace PopupTesting {

// Collects the console's lines while it lives, tags stripped.
class ConsoleLines {
public:
    ConsoleLines() {
        // The sink holds this object's address, which is why copying is deleted: a copy's
        // destructor would remove the sink too early.
        Engine::Console::SetSink(
            [this](Engine::ConsoleEntry, const std::string& text) { lines.push_back(Engine::Console::StripTags(text)); });
    }
    ~ConsoleLines() { Engine::Console::SetSink({}); }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    std::size_t Count(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

    std::vector<std::string> lines;
};

}  // namespace PopupTesting
