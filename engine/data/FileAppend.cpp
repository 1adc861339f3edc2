#include "engine/data/FileAppend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/data/Files.h"

namespace Engine {

namespace {

int OpenForAppend(const std::string& path) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

std::optional<FileAppend::Failure> FileAppend::Text(const std::string& path, std::string_view text) {
    // The folder is made only when the file cannot be opened without it: a log growing a line at a
    // time would otherwise look the whole path up again for every line. A plain descriptor, so a
    // line costs no stream to allocate and has reached the OS when this returns.
    int fd = OpenForAppend(path);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        std::error_code folderError;
        std::filesystem::create_directories(Files::ParentOf(path), folderError);
        if (folderError) return Failure{true, folderError.message()};
        fd = OpenForAppend(path);
    }
    if (fd < 0) return Failure{false, std::strerror(errno)};
    const int writeError = Files::WriteAll(fd, text) ? 0 : errno;
    const bool closed = ::close(fd) == 0;
    if (writeError != 0 || !closed) return Failure{false, std::strerror(writeError != 0 ? writeError : errno)};
    return std::nullopt;
}

}  // namespace Engine
