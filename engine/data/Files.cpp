#include "engine/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Console.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
Files::WriteHook& Hook() {
    static Files::WriteHook hook;
    return hook;
}

struct SyncBatchState {
    int depth = 0;
    std::vector<std::string> folders;
};
SyncBatchState& Batch() {
    static SyncBatchState state;
    return state;
}

void SyncFolder(const std::string& folder) {
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

bool WriteAllFd(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

void Files::SetWriteHookForTesting(WriteHook hook) { Hook() = std::move(hook); }

Files::FolderSyncBatch::FolderSyncBatch() { ++Batch().depth; }

Files::FolderSyncBatch::~FolderSyncBatch() {
    Flush();
    --Batch().depth;
}

void Files::FolderSyncBatch::Flush() {
    auto folders = std::move(Batch().folders);
    Batch().folders.clear();
    for (auto& folder : folders) SyncFolder(folder);
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec && !fs::is_directory(path)) {
        Report::Send(Severity::Error, "Could not create folder '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool Files::WriteAtomic(const std::string& path, const std::string& bytes) {
    const std::string parent = ParentOf(path);
    if (!parent.empty() && !CreateDirectories(parent)) return false;
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Report::Send(Severity::Error, "Could not open '" + temp + "' for writing: " + std::strerror(errno));
        return false;
    }
    auto& hook = Hook();
    const std::size_t half = bytes.size() / 2;
    bool ok = WriteAllFd(fd, bytes.data(), half);
    if (ok && hook && !hook(WriteStage::TemporaryHalfWritten, path)) {
        ::close(fd);
        return false;
    }
    ok = ok && WriteAllFd(fd, bytes.data() + half, bytes.size() - half);
    ok = ok && ::fsync(fd) == 0;
    const int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Report::Send(Severity::Error, "Could not write '" + temp + "': " + std::strerror(err));
        ::unlink(temp.c_str());
        return false;
    }
    if (hook && !hook(WriteStage::BeforeRename, path)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Report::Send(Severity::Error, "Could not replace '" + path + "': " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    auto& batch = Batch();
    if (batch.depth > 0) {
        if (std::find(batch.folders.begin(), batch.folders.end(), parent) == batch.folders.end())
            batch.folders.push_back(parent);
    } else {
        SyncFolder(parent);
    }
    return true;
}

bool Files::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

bool Files::RemoveAll(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        Report::Send(Severity::Error, "Could not move '" + from + "' to '" + to + "': " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Files::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const bool aSlash = a.back() == '/' || a.back() == '\\';
    const bool bSlash = b.front() == '/' || b.front() == '\\';
    if (aSlash && bSlash) return a + b.substr(1);
    if (aSlash || bSlash) return a + b;
    return a + "/" + b;
}

std::string Files::ParentOf(const std::string& path) { return fs::path(path).parent_path().string(); }

}  // namespace Engine
