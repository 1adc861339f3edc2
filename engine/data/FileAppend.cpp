#include "engine/data/FileAppend.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/data/Files.h"

namespace Engine {

std::optional<FileAppend::Failure> FileAppend::Text(const std::string& path, const std::string& text) {
    // The folder is made only when the file cannot be opened without it: a log growing a line at a
    // time would otherwise look the whole path up again for every line.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr && (errno == ENOENT || errno == ENOTDIR)) {
        std::error_code folderError;
        std::filesystem::create_directories(Files::ParentOf(path), folderError);
        if (folderError) return Failure{true, folderError.message()};
        file = std::fopen(path.c_str(), "ab");
    }
    if (file == nullptr) return Failure{false, std::strerror(errno)};
    // One write of the whole text: no buffer to allocate.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) return Failure{false, std::strerror(written ? errno : writeError)};
    return std::nullopt;
}

}  // namespace Engine
