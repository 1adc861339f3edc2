#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// File access under the persistent data path and elsewhere. Nothing here throws: failures are
// reported and returned.
class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static bool CreateDirectories(const std::string& path);
    static std::optional<std::string> ReadAll(const std::string& path);
    // Temporary file beside the target, flush, fsync, rename: a crash leaves the old file or the new.
    static bool WriteAtomic(const std::string& path, const std::string& bytes);
    static bool Remove(const std::string& path);
    static bool RemoveAll(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // Names of the entries in a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);
    static std::string Join(const std::string& a, const std::string& b);
    static std::string ParentOf(const std::string& path);

    // Within its lifetime, atomic writes leave syncing their folders to it: each folder is synced
    // once, at Flush or when it goes. Saving hundreds of files then costs one folder sync each
    // folder, not one a file; every file is still replaced whole.
    class FolderSyncBatch {
    public:
        FolderSyncBatch();
        ~FolderSyncBatch();
        FolderSyncBatch(const FolderSyncBatch&) = delete;
        FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
        void Flush();
    };

    // Tests stand in for a crash: returning false from the hook stops the write at that stage,
    // as if the process had died there.
    enum class WriteStage { TemporaryHalfWritten, BeforeRename };
    using WriteHook = std::function<bool(WriteStage, const std::string& path)>;
    static void SetWriteHookForTesting(WriteHook hook);
};

}  // namespace Engine
