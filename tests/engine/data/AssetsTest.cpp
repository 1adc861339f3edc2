/*
 * Tests the asset store against files on disk: many spellings of a path leading to one instance,
 * folders loaded in order, references between assets, and paths or links that lead out of the data
 * folder. Two asset types are registered so that a file's "type" can select them. The fixture
 * points the store at the shared test folder and captures reports, because a failed load gives
 * null or an empty field and the reason appears in a report. The last test builds a folder tree of
 * its own and restores the shared root when done.
 */
#include "engine/data/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestAssetTypes.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace EngineTests {
// The registered name is what a file's "type" must spell. FieldsTest.cpp uses the same types
// without registering them itself.
ENGINE_REGISTER_ASSET(EngineTestNumber);
ENGINE_REGISTER_ASSET(EngineTestLink);
}  // namespace EngineTests

namespace {

using Engine::Assets;
using EngineTests::EngineTestLink;
using EngineTests::EngineTestNumber;

class AssetStore : public ::testing::Test {
protected:
    void SetUp() override { tw.UseAssetRoot(EngineTests::TestAssetRoot()); }

    // Declared before tw, so it exists before the test world is built and until after that world
    // is gone.
    Testing::ReportCapture reports;
    Testing::TestWorld tw;
};

class AssetPaths : public AssetStore, public ::testing::WithParamInterface<const char*> {};

TEST_P(AssetPaths, EverySpellingLoadsTheOneInstance) {
    // Loaded first as the reference; each spelling must then return this same pointer, and a
    // createdCount of 1 shows that no second load ran. The name keeps its capitals while the
    // resource path is lower case without an extension.
    EngineTestNumber* canonical = Assets::Load<EngineTestNumber>("engine/numbers/VAR_ONE");
    ASSERT_NE(canonical, nullptr);
    EXPECT_EQ(Assets::Load<EngineTestNumber>(GetParam()), canonical);
    EXPECT_EQ(canonical->createdCount, 1);
    EXPECT_EQ(canonical->GetName(), "VAR_ONE");
    EXPECT_EQ(canonical->ResourcePath(), "engine/numbers/var_one");
    EXPECT_EQ(canonical->value, 1);
    EXPECT_EQ(reports.Problems(), 0u);
}

// The spellings vary case, slash direction, doubled, leading and trailing slashes, the Data prefix
// and the extension. For example, "/engine//numbers/VAR_ONE.JSON" comes down to
// engine/numbers/var_one.
INSTANTIATE_TEST_SUITE_P(Spellings, AssetPaths,
                         ::testing::Values("engine/numbers/VAR_ONE", "Engine/Numbers/var_one", "ENGINE\\NUMBERS\\VAR_ONE",
                                           "Data/Engine/Numbers/VAR_ONE", "data\\engine\\numbers\\var_one.json",
                                           "/engine//numbers/VAR_ONE.JSON", "Data/engine/numbers/VAR_ONE/"));

TEST_F(AssetStore, LoadAllTakesTheFolderTreeInPathOrderAndSkipsBrokenFiles) {
    std::vector<EngineTestNumber*> all = Assets::LoadAll<EngineTestNumber>("Data\\Engine\\Catalogue");
    std::vector<std::string> names;
    for (auto* a : all) names.push_back(a->GetName() + "=" + std::to_string(a->value));
    // The order ignores case: comparing bytes would put B_Second before a_first. The asset with
    // the bad field is still listed, with value left at 0.
    EXPECT_EQ(names, (std::vector<std::string>{"a_first=10", "B_Second=20", "c_third=30", "wrong_field=0"}));

    // Files that give no asset are errors, while a bad field in a usable asset is only a warning.
    EXPECT_TRUE(reports.Has("broken.json", Engine::Severity::Error));
    EXPECT_TRUE(reports.Has("mystery.json' names unknown type 'EngineTestNoSuchType'", Engine::Severity::Error));
    EXPECT_TRUE(reports.Has("untyped.json' has no \"type\"", Engine::Severity::Error));
    EXPECT_TRUE(reports.Has("wrong_field.json' field value:", Engine::Severity::Warning));
    EXPECT_EQ(reports.Count("notes"), 0u) << "files that are not JSON are not assets";
    EXPECT_EQ(all.back()->label, "still read") << "a bad field leaves the rest of the file";

    // Same instances on a second look; assets of other types were loaded on the way.
    EXPECT_EQ(Assets::LoadAll<EngineTestNumber>("engine/catalogue"), all);
    // The link lies in the same folder but was left out above, because the result is filtered by
    // type.
    EXPECT_EQ(Assets::LoadAll<EngineTestLink>("engine/catalogue").size(), 1u);
    EXPECT_EQ(Assets::LoadAll<EngineTestNumber>("engine/catalogue/deeper").size(), 1u);
    EXPECT_TRUE(Assets::LoadAll<EngineTestNumber>("engine/nowhere").empty());
}

TEST_F(AssetStore, FieldsReferToOtherAssetsByPath) {
    auto* link = Assets::Load<EngineTestLink>("engine/catalogue/link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->target.Get(), Assets::Load<EngineTestNumber>("engine/numbers/var_one"));

    // Assets that refer to each other resolve to the same instances.
    auto* a = Assets::Load<EngineTestLink>("engine/links/loop_a");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->next);
    // Two steps along the loop lead back to a itself, so a cycle neither makes a second copy nor
    // recurses without end.
    EXPECT_EQ(a->next->next.Get(), a);
    // Checked before the dangling asset is loaded, since that one does report a problem.
    EXPECT_EQ(reports.Problems(), 0u);

    auto* dangling = Assets::Load<EngineTestLink>("engine/links/dangling");
    ASSERT_NE(dangling, nullptr);
    EXPECT_FALSE(dangling->target);
    EXPECT_EQ(dangling->next.Get(), a) << "the field after the bad one is still read";
    EXPECT_TRUE(reports.Has("dangling.json' field target: no asset at 'engine/numbers/NOPE'"));
}

TEST_F(AssetStore, MissingOrMistypedAssetsAreReportedAsNone) {
    EXPECT_EQ(Assets::Load<EngineTestNumber>("engine/numbers/VAR_NONE"), nullptr);
    EXPECT_TRUE(reports.Has("VAR_NONE", Engine::Severity::Error));
    // The file exists but holds the other type, so the answer is null and not a pointer of the
    // wrong type; the report names the type found.
    EXPECT_EQ(Assets::Load<EngineTestLink>("engine/numbers/VAR_ONE"), nullptr);
    EXPECT_TRUE(reports.Has("is a EngineTestNumber", Engine::Severity::Error));
    EXPECT_EQ(Assets::Load<EngineTestNumber>("engine/catalogue/notes"), nullptr) << "not a JSON file";
}

TEST_F(AssetStore, UnloadingLeavesOldReferencesReadingNone) {
    Engine::Ref<EngineTestNumber> ref(Assets::Load<EngineTestNumber>("engine/numbers/VAR_ONE"));
    ASSERT_TRUE(ref);
    // Unloads the assets but keeps the asset root, which is not set again before the next load.
    tw.Restart();
    EXPECT_FALSE(ref);
    auto* again = Assets::Load<EngineTestNumber>("engine/numbers/VAR_ONE");
    ASSERT_NE(again, nullptr);
    // A count of 1 shows a new object created once, not the old one created again.
    EXPECT_EQ(again->createdCount, 1);
}

// A data folder with files of its own, a link to one of them and a link to a file outside it.
TEST(AssetFolder, OnlyFilesInsideTheFolderCanBeLoadedWhateverThePath) {
    Testing::ReportCapture reports;
    Testing::TestWorld tw;
    namespace fs = std::filesystem;
    // The outside folder sits beside the root, so the escaping paths below name a file that really
    // exists and a null result cannot come from a missing file.
    const fs::path base = fs::path(tw.DataDir()) / "linked";
    const fs::path root = base / "Data";
    fs::create_directories(root / "numbers");
    fs::create_directories(base / "outside");
    auto write = [](const fs::path& file, int value) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(file) << R"({"type": "EngineTestNumber", "value": )" << value << "}";
    };
    write(root / "numbers" / "Inside.json", 1);
    write(base / "outside" / "Secret.json", 2);
    std::error_code ec;
    // With an error code the call does not throw; where links cannot be made, the assertion stops
    // the test with the system's message.
    fs::create_symlink(root / "numbers" / "Inside.json", root / "numbers" / "LinkedInside.json", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_symlink(base / "outside" / "Secret.json", root / "numbers" / "LinkedOutside.json", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_directory_symlink(base / "outside", root / "LinkedFolder", ec);
    ASSERT_FALSE(ec) << ec.message();
    // Spelled with a trailing slash, as a data folder setting may be.
    tw.UseAssetRoot(root.string() + "/");

    ASSERT_NE(Assets::Load<EngineTestNumber>("numbers/Inside"), nullptr);
    EngineTestNumber* linked = Assets::Load<EngineTestNumber>("numbers/LinkedInside");
    ASSERT_NE(linked, nullptr) << "a link is known by its own name";
    EXPECT_EQ(linked->value, 1);
    // A linked file, a linked folder, a leading ".." and a ".." behind a valid folder. The last
    // goes from numbers up to Data, up to linked, then into outside.
    for (const char* escaping : {"numbers/LinkedOutside", "LinkedFolder/Secret", "../outside/Secret", "numbers/../../outside/Secret"}) {
        EXPECT_EQ(Assets::Load<EngineTestNumber>(escaping), nullptr) << escaping;
        EXPECT_TRUE(Assets::FindFile(escaping, {".json"}).empty()) << escaping;
    }
    // An empty path means the whole root. Inside and LinkedInside count separately though they
    // share one file; the links leading outside add nothing.
    EXPECT_EQ(Assets::LoadAll<EngineTestNumber>("").size(), 2u);
    tw.UseAssetRoot(EngineTests::TestAssetRoot());
}

}  // namespace
