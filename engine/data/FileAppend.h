#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Appends text to a file, making its folder first: how logs grow a line at a time. Not atomic;
// a crash can cost at most the line being written, which a log can afford.
class FileAppend {
public:
    FileAppend() = delete;

    struct Failure {
        // The folder could not be made (else the file could not be opened, written or closed).
        bool atFolder = false;
        std::string reason{};
    };

    // Nothing when every byte was written and the file closed again. Never throws.
    static std::optional<Failure> Text(const std::string& path, std::string_view text);
};

}  // namespace Engine
