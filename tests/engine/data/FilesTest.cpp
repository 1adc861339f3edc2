#include "engine/data/Files.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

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
    Files::SetWriteHookForTesting([&](Stage stage, const std::string& target) {
        EXPECT_EQ(target, path);
        stages.push_back(stage);
        return true;
    });
    ASSERT_TRUE(Files::WriteAtomic(path, "{\"day\":3}"));
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::TemporaryHalfWritten, Stage::BeforeRename}));
    EXPECT_EQ(Files::ReadAll(path), "{\"day\":3}");
    EXPECT_EQ(Files::List(Files::ParentOf(path)), std::vector<std::string>{"game.json"});
    EXPECT_EQ(Files::ReadAll(PathOf("nothing.json")), std::nullopt);
}

class InterruptedWrite : public FilesTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(InterruptedWrite, LeavesTheOldFileWhole) {
    const std::string path = PathOf("game.json");
    const std::string old = "{\"day\":41,\"cells\":[1,2,3,4,5,6,7,8,9]}";
    ASSERT_TRUE(Files::WriteAtomic(path, old));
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
    EXPECT_TRUE(reports.Has("taken", Engine::Severity::Error));
    EXPECT_TRUE(Files::IsDirectory(PathOf("taken")));
    EXPECT_EQ(Files::List(tw.DataDir()), std::vector<std::string>{"taken"});
}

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
