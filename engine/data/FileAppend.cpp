#include "engine/data/FileAppend.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/data/Files.h"

namespace Engine {

std::optional<FileAppend::Failure> FileAppend::Text(const std::string& path, const std::string& text) {
    std::error_code folderError;
    std::filesystem::create_directories(Files::ParentOf(path), folderError);
    if (folderError) return Failure{true, folderError.message()};
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return Failure{false, std::strerror(errno)};
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) return Failure{false, std::strerror(written ? errno : writeError)};
    return std::nullopt;
}

}  // namespace Engine
