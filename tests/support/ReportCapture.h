#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"

namespace Testing {

// Collects the engine's reports while it lives, instead of printing them.
class ReportCapture {
public:
    struct Entry {
        Engine::Severity severity = Engine::Severity::Info;
        std::string text;
    };

    ReportCapture() {
        Engine::Report::SetHandler([this](Engine::Severity s, const std::string& text) { entries.push_back({s, text}); });
    }
    ~ReportCapture() { Engine::Report::SetHandler({}); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    // Reports at or above the severity whose text contains the part.
    std::size_t Count(std::string_view part, Engine::Severity atLeast = Engine::Severity::Warning) const {
        std::size_t n = 0;
        for (auto& e : entries)
            if (e.severity >= atLeast && e.text.find(part) != std::string::npos) ++n;
        return n;
    }
    bool Has(std::string_view part, Engine::Severity atLeast = Engine::Severity::Warning) const {
        return Count(part, atLeast) > 0;
    }
    std::size_t Problems() const { return Count("", Engine::Severity::Warning); }

    std::vector<Entry> entries;
};

}  // namespace Testing
