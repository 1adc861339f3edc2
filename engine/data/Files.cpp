#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Console.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Open temporaries a batch keeps before it syncs them early, well inside the process's limit.
constexpr std::size_t kMaxOpenTemporaries = 64;

Files::WriteHook& Hook() {
    static Files::WriteHook hook;
    return hook;
}

struct PendingFile {
    std::string path{};
    std::string temporary{};
    std::string folder{};
    int fd = -1;
};

struct BatchState {
    int depth = 0;
    bool failed = false;
    std::vector<PendingFile> files{};
    // Folders met in this batch, and whether they could be made.
    std::vector<std::pair<std::string, bool>> folders{};
    std::size_t openCount = 0;
};
BatchState& Batch() {
    static BatchState state;
    return state;
}

std::string Reason(int error) { return std::strerror(error); }

void ReportFailure(const std::string& what, const std::string& path, int error) {
    Report::Send(Severity::Error, "Could not " + what + " '" + path + "': " + Reason(error));
}

bool SyncFolder(const std::string& folder) {
    const std::string target = folder.empty() ? "." : folder;
    const int dirFd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        ReportFailure("sync the folder", target, errno);
        return false;
    }
    bool ok = ::fsync(dirFd) == 0;
    if (!ok) ReportFailure("sync the folder", target, errno);
    ::close(dirFd);
    return ok;
}

// Closes and reports a failed close with its own error.
bool CloseReported(int fd, const std::string& path) {
    if (::close(fd) == 0) return true;
    ReportFailure("close", path, errno);
    return false;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Folders cleared of what an earlier run left; a temporary can only be left by a run that died.
std::unordered_set<std::string>& SweptFolders() {
    static std::unordered_set<std::string> folders;
    return folders;
}

// What a hook stop stands for: the process died, and the next write is the next run's.
bool StoppedAsIfDead() {
    SweptFolders().clear();
    return false;
}

// A crash between writing a temporary and renaming it leaves the temporary, and nobody may ever
// write that name again (its object gone), so a run's first write into a folder clears them.
void RemoveLeftTemporaries(const std::string& folder) {
    for (const std::string& name : Files::List(folder.empty() ? "." : folder)) {
        if (!EndsWith(name, Files::temporarySuffix)) continue;
        const std::string path = Files::Join(folder, name);
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
    }
}

// Made once per batch (every time outside one), swept once per run.
bool ReadyFolder(const std::string& folder) {
    BatchState& batch = Batch();
    if (batch.depth > 0) {
        for (const auto& [known, usable] : batch.folders)
            if (known == folder) return usable;
    }
    const bool usable = folder.empty() || Files::CreateDirectories(folder);
    if (usable && SweptFolders().insert(folder).second) RemoveLeftTemporaries(folder);
    if (batch.depth > 0) batch.folders.emplace_back(folder, usable);
    return usable;
}

// The data pass of a batch: writeback of every open temporary starts at once, then each is
// waited for; the filesystem can then commit them together instead of one by one.
void SyncOpenTemporaries() {
    BatchState& batch = Batch();
    for (const PendingFile& file : batch.files)
        if (file.fd >= 0) ::sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    for (PendingFile& file : batch.files) {
        if (file.fd < 0) continue;
        bool ok = ::fdatasync(file.fd) == 0;
        if (!ok) ReportFailure("write", file.temporary, errno);
        ok = CloseReported(file.fd, file.temporary) && ok;
        file.fd = -1;
        if (!ok) {
            ::unlink(file.temporary.c_str());
            file.temporary.clear();
            batch.failed = true;
        }
    }
    batch.openCount = 0;
    std::erase_if(batch.files, [](const PendingFile& f) { return f.temporary.empty(); });
}

// Drops an earlier write of the same file in this batch: the new one replaces it.
void ForgetPending(const std::string& path) {
    BatchState& batch = Batch();
    auto it = std::find_if(batch.files.begin(), batch.files.end(), [&](const PendingFile& f) { return f.path == path; });
    if (it == batch.files.end()) return;
    if (it->fd >= 0) {
        ::close(it->fd);
        --batch.openCount;
    }
    batch.files.erase(it);
}

}  // namespace

bool Files::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void Files::SetWriteHookForTesting(WriteHook hook) { Hook() = std::move(hook); }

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
    if (ec && !IsDirectory(path)) {
        Report::Send(Severity::Error, "Could not create folder '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool Files::WriteAtomic(const std::string& path, const std::string& bytes) {
    const std::string parent = ParentOf(path);
    if (!ReadyFolder(parent)) return false;
    BatchState& batch = Batch();
    const bool batched = batch.depth > 0;
    if (batched) ForgetPending(path);

    const std::string temp = path + temporarySuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ReportFailure("open for writing", temp, errno);
        return false;
    }
    auto& hook = Hook();
    const std::size_t half = bytes.size() / 2;
    bool ok = Files::WriteAll(fd, std::string_view(bytes).substr(0, half));
    if (ok && hook && !hook(WriteStage::TemporaryHalfWritten, path)) {
        ::close(fd);
        return StoppedAsIfDead();
    }
    ok = ok && Files::WriteAll(fd, std::string_view(bytes).substr(half));
    if (ok && batched) {
        batch.files.push_back(PendingFile{path, temp, parent, fd});
        if (++batch.openCount >= kMaxOpenTemporaries) SyncOpenTemporaries();
        return true;
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) ReportFailure("write", temp, errno);
    ok = CloseReported(fd, temp) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (hook && !hook(WriteStage::BeforeRename, path)) return StoppedAsIfDead();
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ReportFailure("replace", path, errno);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    return SyncFolder(parent);
}

Files::WriteBatch::WriteBatch() { ++Batch().depth; }

Files::WriteBatch::~WriteBatch() {
    if (open_) Commit();
}

bool Files::WriteBatch::Commit() {
    BatchState& batch = Batch();
    if (!open_) return !batch.failed;
    open_ = false;
    if (--batch.depth > 0) return !batch.failed;

    SyncOpenTemporaries();
    std::vector<std::string> renamedIn;
    auto& hook = Hook();
    bool crashed = false;
    for (const PendingFile& file : batch.files) {
        if (hook && !hook(WriteStage::BeforeRename, file.path)) {
            // As if the process died here: what is renamed stays renamed, the rest stays temporary.
            crashed = !StoppedAsIfDead();
            break;
        }
        if (::rename(file.temporary.c_str(), file.path.c_str()) != 0) {
            ReportFailure("replace", file.path, errno);
            ::unlink(file.temporary.c_str());
            batch.failed = true;
            continue;
        }
        if (std::find(renamedIn.begin(), renamedIn.end(), file.folder) == renamedIn.end())
            renamedIn.push_back(file.folder);
    }
    bool ok = !batch.failed && !crashed;
    if (!crashed)
        for (const std::string& folder : renamedIn) ok = SyncFolder(folder) && ok;
    batch = BatchState{};
    return ok;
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
