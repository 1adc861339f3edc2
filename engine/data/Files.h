#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// File access under the persistent data path and elsewhere. Nothing here throws: failures are
// reported and returned.
class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static bool CreateDirectories(const std::string& path);
    // None when the file cannot be opened or read (a folder included).
    static std::optional<std::string> ReadAll(const std::string& path);
    // Temporary file beside the target, fsync, rename, folder fsync: a crash leaves the old file
    // or the new. Temporaries a crash left in the folder go at the next run's first write there.
    // Inside a WriteBatch only the temporary is written; the batch puts it in place.
    static bool WriteAtomic(const std::string& path, const std::string& bytes);
    static bool Remove(const std::string& path);
    static bool RemoveAll(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // Names of the entries in a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);
    static std::string Join(const std::string& a, const std::string& b);
    static std::string ParentOf(const std::string& path);
    // Every byte to an open descriptor, going on after a short or interrupted write; false, with
    // errno set, on failure.
    static bool WriteAll(int fd, std::string_view bytes);

    // What a write names its temporary file: the target's name with this after it.
    static inline const std::string temporarySuffix = ".atomic-write";

    // Replaces many files for little more than the cost of writing them, each still whole. While
    // a batch is open, WriteAtomic writes only the temporary file; Commit syncs the data of all of
    // them in one pass, then renames them all and syncs each folder once. A crash at any point
    // leaves every file old or new, and no file is renamed before all of them are durable. A batch
    // opened inside another joins it; the outermost one commits.
    class WriteBatch {
    public:
        WriteBatch();
        // Commits whatever is still pending.
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
        // False when a file of the batch could not be put in place (each one reported). The batch
        // is closed afterwards: later writes go in place at once.
        bool Commit();

    private:
        bool open_ = true;
    };

    // Tests stand in for a crash: returning false from the hook stops the write at that stage,
    // as if the process had died there, and later writes are the next run's. In a batch, a stop
    // before a rename stops the whole commit.
    enum class WriteStage { TemporaryHalfWritten, BeforeRename };
    using WriteHook = std::function<bool(WriteStage, const std::string& path)>;
    static void SetWriteHookForTesting(WriteHook hook);
};

}  // namespace Engine
