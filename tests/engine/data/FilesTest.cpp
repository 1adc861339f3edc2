/*
 * Checks that a file write either lands whole or leaves the old file as it was, working on real
 * files in the test world's data folder. A write fills a temporary beside its target and then
 * renames it over the target; a hook called on the way can stop it there as a crash would, and a
 * wrapped close() can make it fail. A batch holds written files back until Commit puts them in
 * place. Many tests also list the folder afterwards, so a forgotten temporary shows up as an extra
 * name.
 */
#include "engine/data/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <ostream>
#include <string>
#include <vector>

#include "support/ReportCapture.h"
#include "support/TestWorld.h"

// The test program links with close() wrapped, so a test can make the close of a temporary
// file fail as a full network disk would.
namespace {
// One-shot: the wrapper clears it at the first close that matches, so one arming fails one close
// and later ones work again.
bool failTemporaryClose = false;
}  // namespace

extern "C" int __real_close(int fd);
// With the linker's wrap option, calls to close() arrive here and __real_close reaches the
// system's own. A descriptor carries no name, so the link under /proc/self/fd tells which file it
// belongs to. readlink adds no terminator, hence the string built from the returned length.
extern "C" int __wrap_close(int fd) {
    if (failTemporaryClose) {
        char target[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, static_cast<std::size_t>(n)).ends_with(Engine::Files::temporarySuffix)) {
            failTemporaryClose = false;
            // The descriptor is really closed, so the simulated failure leaks nothing. errno is
            // set afterwards because the real call could overwrite it.
            __real_close(fd);
            errno = EIO;
            return -1;
        }
    }
    return __real_close(fd);
}

namespace {

void FailNextTemporaryClose() { failTemporaryClose = true; }

using Engine::Files;
using Stage = Engine::Files::WriteStage;

class FilesTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return Files::Join(tw.DataDir(), name); }

    Testing::TestWorld tw;
};

TEST_F(FilesTest, WriteAtomicMakesTheFoldersAndPassesBothStages) {
    const std::string path = PathOf("saves/slot1/game.json");
    std::vector<Stage> stages;
    // Returning true lets the write go on; returning false abandons it at that stage.
    Files::SetWriteHookForTesting([&](Stage stage, const std::string& target) {
        EXPECT_EQ(target, path);
        stages.push_back(stage);
        return true;
    });
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"day\":3}"));
    // Comparing the whole vector also fixes the order and shows that neither stage is passed
    // twice.
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::TemporaryHalfWritten, Stage::BeforeRename}));
    EXPECT_EQ(Files::ReadAll(path), "{\"day\":3}");
    EXPECT_EQ(Files::List(Files::ParentOf(path)), std::vector<std::string>{"game.json"});
    // A missing file gives nullopt, which callers can tell apart from a file without content.
    EXPECT_EQ(Files::ReadAll(PathOf("nothing.json")), std::nullopt);
}

// The parameter is the stage at which the write is cut off.
class InterruptedWrite : public FilesTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(InterruptedWrite, LeavesTheOldFileWhole) {
    const std::string path = PathOf("game.json");
    // Longer than the text that follows, so writing straight over the file would leave a visible
    // mix of both.
    const std::string old = "{\"day\":41,\"cells\":[1,2,3,4,5,6,7,8,9]}";
    ASSERT_TRUE(Files::WriteAtomic(path, old));
    // Only the stage under test answers false. For BeforeRename the half-written stage passes
    // first, so the temporary is complete and just the rename is missing.
    Files::SetWriteHookForTesting([&](Stage stage, const std::string&) { return stage != GetParam(); });
    EXPECT_FALSE(Files::WriteAtomic(path, "{\"day\":42,\"cells\":[]}"));
    EXPECT_EQ(Files::ReadAll(path), old);

    // The next run writes over whatever the crash left beside it.
    Files::SetWriteHookForTesting({});
    ASSERT_TRUE(Files::WriteAtomic(path, "{}"));
    EXPECT_EQ(Files::ReadAll(path), "{}");
    EXPECT_EQ(Files::List(tw.DataDir()), std::vector<std::string>{"game.json"});
}

INSTANTIATE_TEST_SUITE_P(Stages, InterruptedWrite, ::testing::Values(Stage::TemporaryHalfWritten, Stage::BeforeRename),
                         [](const auto& info) {
                             // Names the cases in the test output, where gtest would otherwise
                             // number them. Such names may hold only letters, digits and
                             // underscores.
                             return std::string(info.param == Stage::TemporaryHalfWritten ? "HalfWritten" : "BeforeRename");
                         });

TEST_F(FilesTest, AShorterWriteLeavesNothingOfTheLongerFile) {
    const std::string path = PathOf("settings.json");
    ASSERT_TRUE(Files::WriteAtomic(path, std::string(4096, 'x')));
    ASSERT_TRUE(Files::WriteAtomic(path, "{}"));
    EXPECT_EQ(Files::ReadAll(path), "{}");
    ASSERT_TRUE(Files::WriteAtomic(path, ""));
    EXPECT_EQ(Files::ReadAll(path), "");
}

TEST_F(FilesTest, AWriteThatCannotLandIsReportedAndLeavesNoTemporary) {
    Testing::ReportCapture reports;
    ASSERT_TRUE(Files::CreateDirectories(PathOf("taken")));
    EXPECT_FALSE(Files::WriteAtomic(PathOf("taken"), "data"));  // a folder stands at the path
    // The capture has to exist before the failing write, or the report would go by unseen.
    EXPECT_TRUE(reports.Has("taken", Engine::Severity::Error));
    EXPECT_TRUE(Files::IsDirectory(PathOf("taken")));
    // A write that fails cleans up after itself, unlike one the hook cuts off, whose temporary
    // stays behind as after a crash.
    EXPECT_EQ(Files::List(tw.DataDir()), std::vector<std::string>{"taken"});
}

TEST_F(FilesTest, TemporariesACrashLeftGoAtTheNextWriteInTheirFolder) {
    // A crash mid-write, of a file that is never written again (its object is gone).
    Files::SetWriteHookForTesting([](Stage stage, const std::string&) { return stage != Stage::TemporaryHalfWritten; });
    EXPECT_FALSE(Files::WriteAtomic(PathOf("gone.json"), "{\"cells\":[1,2,3]}"));
    EXPECT_FALSE(Files::WriteAtomic(PathOf("slot/gone.json"), "{\"cells\":[1,2,3]}"));
    Files::SetWriteHookForTesting({});
    // Asserted so that the cleaning below has something to clean. It also shows how a temporary is
    // named: the target's full name plus the suffix.
    ASSERT_EQ(Files::List(tw.DataDir()), (std::vector<std::string>{"gone.json" + Files::temporarySuffix, "slot"}));

    ASSERT_TRUE(Files::WriteAtomic(PathOf("other.json"), "{}"));
    EXPECT_EQ(Files::List(tw.DataDir()), (std::vector<std::string>{"other.json", "slot"}));

    // The same cleaning must happen when the write in the folder goes through a batch; it is
    // checked once the commit is done.
    Files::WriteBatch batch;
    ASSERT_TRUE(Files::WriteAtomic(PathOf("slot/other.json"), "{}"));
    ASSERT_TRUE(batch.Commit());
    EXPECT_EQ(Files::List(PathOf("slot")), std::vector<std::string>{"other.json"});
}

TEST_F(FilesTest, ABatchPutsNothingInPlaceBeforeItsCommitAndEverythingAfter) {
    ASSERT_TRUE(Files::WriteAtomic(PathOf("a/1.data"), "old 1"));
    ASSERT_TRUE(Files::WriteAtomic(PathOf("b/2.data"), "old 2"));
    {
        Files::WriteBatch batch;
        ASSERT_TRUE(Files::WriteAtomic(PathOf("a/1.data"), "first try"));
        // Writing a path twice in one batch keeps the later content: "new 1" is what appears after
        // the commit.
        ASSERT_TRUE(Files::WriteAtomic(PathOf("a/1.data"), "new 1"));
        {
            Files::WriteBatch inner;  // joins the outer one
            ASSERT_TRUE(Files::WriteAtomic(PathOf("b/2.data"), "new 2"));
            // Committing the inner batch succeeds but moves nothing; b/2.data still reads "old 2"
            // until the outer one commits.
            EXPECT_TRUE(inner.Commit());
        }
        // Enough files to outgrow the open temporaries a batch keeps.
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(Files::WriteAtomic(PathOf("c/" + std::to_string(i)), "x"));
        EXPECT_EQ(Files::ReadAll(PathOf("a/1.data")), "old 1");
        EXPECT_EQ(Files::ReadAll(PathOf("b/2.data")), "old 2");
        EXPECT_FALSE(Files::Exists(PathOf("c/7")));
        ASSERT_TRUE(batch.Commit());
        // Closed: the next write goes in place at once.
        ASSERT_TRUE(Files::WriteAtomic(PathOf("a/3.data"), "now"));
        EXPECT_EQ(Files::ReadAll(PathOf("a/3.data")), "now");
    }
    EXPECT_EQ(Files::ReadAll(PathOf("a/1.data")), "new 1");
    EXPECT_EQ(Files::ReadAll(PathOf("b/2.data")), "new 2");
    // Exactly 100 names means that no file was lost and no temporary remained.
    EXPECT_EQ(Files::List(PathOf("c")).size(), 100u);
    EXPECT_EQ(Files::List(PathOf("a")), (std::vector<std::string>{"1.data", "3.data"}));
}

TEST_F(FilesTest, ABatchTellsOfAFileItCouldNotPutInPlace) {
    Testing::ReportCapture reports;
    ASSERT_TRUE(Files::CreateDirectories(PathOf("taken")));
    Files::WriteBatch batch;
    ASSERT_TRUE(Files::WriteAtomic(PathOf("fine.data"), "ok"));
    // Succeeds here, while the same write outside a batch fails at once: in a batch the blocked
    // path comes to light only at Commit.
    ASSERT_TRUE(Files::WriteAtomic(PathOf("taken"), "data"));  // a folder stands at the path
    EXPECT_FALSE(batch.Commit());
    EXPECT_TRUE(reports.Has("taken", Engine::Severity::Error));
    // A failed commit is not rolled back. Files that could be put in place stay there, so false
    // means "not all", not "none".
    EXPECT_EQ(Files::ReadAll(PathOf("fine.data")), "ok");
    EXPECT_EQ(Files::List(tw.DataDir()), (std::vector<std::string>{"fine.data", "taken"}));
}

TEST_F(FilesTest, NothingThrowsOnPathsTheSystemRefuses) {
    Testing::ReportCapture reports;
    // Too long a name is an error other than "missing", which some checks would throw on.
    const std::string tooLong = PathOf(std::string(300, 'n') + "/save");
    // Starts as true so that false below can only have come from the call itself.
    bool made = true;
    EXPECT_NO_THROW(made = Files::CreateDirectories(tooLong));
    EXPECT_FALSE(made);
    EXPECT_TRUE(reports.Has("Could not create folder", Engine::Severity::Error));
    EXPECT_NO_THROW(EXPECT_FALSE(Files::WriteAtomic(tooLong + "/x.data", "x")));
    EXPECT_FALSE(Files::Exists(tooLong));
    EXPECT_FALSE(Files::IsDirectory(tooLong));
    EXPECT_EQ(Files::ReadAll(tooLong), std::nullopt);
    EXPECT_TRUE(Files::List(tooLong).empty());
    // A folder is not a file to read.
    EXPECT_EQ(Files::ReadAll(tw.DataDir()), std::nullopt);
}

TEST_F(FilesTest, AFailedCloseIsReportedWithItsOwnError) {
    Testing::ReportCapture reports;
    const std::string path = PathOf("game.json");
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"day\":1}"));
    // Armed after the first good write, which would otherwise use up the failure.
    FailNextTemporaryClose();
    EXPECT_FALSE(Files::WriteAtomic(path, "{\"day\":2}"));
    // An assert, because the message on the next line reads the last entry, which must exist.
    ASSERT_EQ(reports.Count("Could not close", Engine::Severity::Error), 1u);
    // The report must carry the error of close() itself, not one left by the clean-up that follows
    // it.
    EXPECT_TRUE(reports.Has(std::strerror(EIO))) << reports.entries.back().text;
    EXPECT_EQ(Files::ReadAll(path), "{\"day\":1}");
    EXPECT_EQ(Files::List(tw.DataDir()), std::vector<std::string>{"game.json"});

    // In a batch, where the close comes with the data pass.
    Files::WriteBatch batch;
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"day\":3}"));
    // The write above has already returned true with its temporary still open, so the failure
    // strikes inside Commit. The count of 2 below includes the report from the first half.
    FailNextTemporaryClose();
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(reports.Count("Could not close", Engine::Severity::Error), 2u);
    EXPECT_EQ(Files::ReadAll(path), "{\"day\":1}");
    EXPECT_EQ(Files::List(tw.DataDir()), std::vector<std::string>{"game.json"});
}

// Join puts one separator between its parts however many they bring along, and takes a backslash
// as a separator too, leaving it as it is.
TEST(FilesPaths, JoinAndParent) {
    EXPECT_EQ(Files::Join("a", "b"), "a/b");
    EXPECT_EQ(Files::Join("a/", "/b"), "a/b");
    EXPECT_EQ(Files::Join("a\\", "b"), "a\\b");
    EXPECT_EQ(Files::Join("", "b"), "b");
    EXPECT_EQ(Files::Join("a", ""), "a");
    EXPECT_EQ(Files::ParentOf("a/b/c.json"), "a/b");
    EXPECT_EQ(Files::ParentOf("c.json"), "");
}

}  // namespace
