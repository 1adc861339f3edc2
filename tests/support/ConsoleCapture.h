#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

namespace Testing {

// Keeps what reaches the engine's console while it lives (the game's logger writes there), its
// colour tags stripped, instead of printing it.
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

    // Lines of the kind, or above it, holding the text.
    std::size_t Count(std::string_view part, Engine::ConsoleEntry atLeast = Engine::ConsoleEntry::Warning) const {
        std::size_t n = 0;
        for (const auto& [kind, line] : lines)
            if (kind >= atLeast && line.find(part) != std::string::npos) ++n;
        return n;
    }
    // Lines of exactly that kind holding the text.
    std::size_t CountOf(std::string_view part, Engine::ConsoleEntry kind) const {
        std::size_t n = 0;
        for (const auto& [k, line] : lines)
            if (k == kind && line.find(part) != std::string::npos) ++n;
        return n;
    }
    bool Has(std::string_view part, Engine::ConsoleEntry atLeast = Engine::ConsoleEntry::Warning) const {
        return Count(part, atLeast) > 0;
    }
    std::size_t Problems() const { return Count("", Engine::ConsoleEntry::Warning); }
    void Clear() { lines.clear(); }

    std::vector<std::pair<Engine::ConsoleEntry, std::string>> lines{};
};

}  // namespace Testing
