/*
 * Checks the disk layer below the save manager: how names become file names, how text is
 * enciphered and read back, and what happens to damaged, missing or half-written files. Most tests
 * save or place a file in slot 1 under the name abc, whose hash appears in the paths, then load it
 * into a second record so that nothing left in memory can pass for a result. In enciphered mode a
 * file is the JSON text XORed with the repeating key, followed by a plain LF. A load also tries
 * the other mode's file name, so clearing has to deal with both.
 */
#include "foundation/saveload/SaveToDisk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveLoadFixture.h"
#include "TestRecords.h"
#include "engine/data/Files.h"

namespace SaveLoadTesting {
namespace {

using Qev::SaveLoad::LoadResult;
using Qev::SaveLoad::SaveToDisk;

// The enciphered text, without the closing LF.
std::string Enciphered(const std::string& text) {
    const std::string file = SaveLoadFixture::EncipheredFile(text);
    // EncipheredFile appends exactly one LF, so there is always a last byte to drop. An LF before
    // it can belong to the text.
    return file.substr(0, file.size() - 1);
}

class SaveToDiskTest : public SaveLoadFixture {
protected:
    std::string Folder() const { return SaveToDisk::SlotFolder(1); }
};

struct HashCase {
    // A counted string, so that a name can hold a unit of value 0.
    std::u16string name;
    std::int32_t hash;
};

class NameHashTest : public ::testing::TestWithParam<HashCase> {};

TEST_P(NameHashTest, HashesUnitsInPairs) { EXPECT_EQ(SaveToDisk::NameHash(GetParam().name), GetParam().hash); }

// The zero falls in the second place of a pair in the 6-unit name (c, 0) and in the first place in
// the 5-unit one (0, d). Both must hash like the name cut short there. The two equal hashes are
// the pair that the manager's clash test uses.
INSTANTIATE_TEST_SUITE_P(Table, NameHashTest,
                         ::testing::Values(HashCase{u"abc", 1099313834}, HashCase{u"", 371857150},
                                           HashCase{u"VAR_10909", -1030314313},
                                           HashCase{u"VAR_10544100", -1030314313},
                                           // A unit of value 0 ends the walk, in either place of a pair.
                                           HashCase{std::u16string(u"abc\0de", 6), 1099313834},
                                           HashCase{std::u16string(u"ab\0de", 5), SaveToDisk::NameHash(u"ab")}));

TEST(NameHashTest, Utf8NamesHashTheirUtf16Units) {
    EXPECT_EQ(SaveToDisk::NameHash(std::string("abc")), 1099313834);
    // The two UTF-8 bytes of the accented letter are one UTF-16 unit, and the four bytes on the
    // next line are two units. Hashing bytes would give other names.
    EXPECT_EQ(SaveToDisk::NameHash(std::string("caf\xC3\xA9")), SaveToDisk::NameHash(u"caf\u00e9"));
    EXPECT_EQ(SaveToDisk::NameHash(std::string("\xF0\x9F\xA7\xAA")), SaveToDisk::NameHash(u"\U0001F9EA"));
}

TEST(FileNameTest, NamesByModeAndOverride) {
    EXPECT_EQ(*SaveToDisk::FileName("abc", true), "1099313834.data");
    EXPECT_EQ(*SaveToDisk::FileName("abc", false), "abc.data");
    EXPECT_EQ(*SaveToDisk::FileName("VAR_10909", true), "-1030314313.data");
    // An override is used as it stands, even in enciphered mode, where the name would otherwise be
    // hashed.
    EXPECT_EQ(*SaveToDisk::FileName("abc", true, "other"), "other.data");
}

struct NameCase {
    const char* label;
    std::string name;
    bool safe;
};

class SafeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, RefusesNamesThatLeaveOrHideInTheFolder) {
    std::string why;
    EXPECT_EQ(SaveToDisk::IsSafeName(GetParam().name, why), GetParam().safe) << why;
    // Plain mode must refuse exactly the names that IsSafeName refuses, because there the name
    // itself becomes the file name.
    EXPECT_EQ(SaveToDisk::FileName(GetParam().name, false).has_value(), GetParam().safe);
}

// A single dot or a blank is fine, but two dots in a row are refused even inside a name. The C1
// control takes two bytes in UTF-8, so a check of single bytes below 0x20 would miss it.
INSTANTIATE_TEST_SUITE_P(
    Table, SafeNameTest,
    ::testing::Values(NameCase{"Plain", "VAR_GRANT", true}, NameCase{"Blank", "Main Dish", true},
                      NameCase{"Accent", "caf\xC3\xA9", true}, NameCase{"OneDot", "v1.2", true},
                      NameCase{"Slash", "a/b", false}, NameCase{"Backslash", "a\\b", false},
                      NameCase{"DotDot", "..", false}, NameCase{"Climb", "../../etc/x", false},
                      NameCase{"InnerDots", "a..b", false}, NameCase{"Tab", "a\tb", false},
                      NameCase{"LineFeed", "a\n", false}, NameCase{"Nul", std::string("a\0b", 3), false},
                      NameCase{"Delete", "a\x7F", false}, NameCase{"C1Control", "a\xC2\x85", false},
                      NameCase{"NotUtf8", "a\xFF", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveToDiskTest, RefusedNameWritesNothingAnywhere) {
    TextRecord record("../escape", "x");
    EXPECT_FALSE(SaveToDisk::SaveObject(record, Folder(), false));
    EXPECT_TRUE(Logged("Refusing \"../escape\" as a save file name"));
    EXPECT_TRUE(Logged("Unable to save ../escape"));
    // The name is refused before anything is created, so not even the slot folder appears.
    EXPECT_TRUE(FilesIn(SaveToDisk::SaveFolder()).empty());
    // Refused is kept apart from NotFound: no file was looked for under this name.
    EXPECT_EQ(SaveToDisk::LoadObject(record, Folder(), false).result, LoadResult::Refused);
}

TEST_F(SaveToDiskTest, EncipheredModeSavesAnyNameUnderItsHashInItsFolder) {
    // Only a name that becomes a file name must stay in its folder; a hash always does.
    TextRecord record("../escape\n", "kept");
    ClearLog();
    ASSERT_TRUE(SaveToDisk::SaveObject(record, Folder(), true));
    EXPECT_FALSE(Logged("Refusing"));
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>{*SaveToDisk::FileName("../escape\n", true)});
    // The save root holds only the slot's folder, so nothing climbed out of it.
    EXPECT_EQ(FilesIn(SaveToDisk::SaveFolder()), std::vector<std::string>{"1"});

    TextRecord read("../escape\n", "");
    EXPECT_EQ(SaveToDisk::LoadObject(read, Folder(), true).result, LoadResult::Loaded);
    EXPECT_EQ(read.t, "kept");
    EXPECT_FALSE(Logged("Refusing")) << "the plain name is only looked for, quietly";

    // Clearing also has to skip the plain name without failing, since no such file can exist.
    EXPECT_TRUE(SaveToDisk::ClearSaveObject(read, Folder(), true));
    EXPECT_TRUE(FilesIn(Folder()).empty());
    EXPECT_FALSE(SaveToDisk::ClearSaveObject(read, Folder(), false)) << "plain mode still refuses it";
}

// Texts of every length mod 8: {"t":"","n":0} is 14 units, plus the text.
class CipherRoundTripTest : public SaveToDiskTest, public ::testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(CipherRoundTripTest, WritesAndReadsBackTheSameFields) {
    const auto& [extra, key] = GetParam();
    ASSERT_TRUE(SaveToDisk::SetEncyptKey(key));
    TextRecord written("abc", std::string(static_cast<std::size_t>(extra), 'x'));
    // The number stays a single digit, 0 to 7, so the JSON is exactly 14 units plus the text.
    written.n = extra;
    const std::string json = Engine::Fields::ToJson(written);
    ASSERT_TRUE(SaveToDisk::SaveObject(written, Folder(), true));

    const std::string bytes = *ReadFile(Folder() + "1099313834.data");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(bytes, SaveLoadFixture::EncipheredFile(json));
    // The closing "}" meets key unit 'w' (0x77) and becomes an LF when it falls on the key's start.
    const bool closeOnKeyStart = key[(json.size() - 1) % key.size()] == 'w';
    // The last byte is the closing LF, so the brace is the one before it. Counting bytes as units
    // works because ASCII XORed with ASCII stays below 0x80, one byte each.
    EXPECT_EQ(bytes.size() >= 2 && bytes[bytes.size() - 2] == '\n', closeOnKeyStart);

    TextRecord read("abc");
    EXPECT_EQ(SaveToDisk::LoadObject(read, Folder(), true).result, LoadResult::Loaded);
    EXPECT_EQ(read.t, written.t);
    EXPECT_EQ(read.n, written.n);
}

// The texts run from 14 to 21 units, which covers every remainder of 8. The keys are 8, 4 and 1
// units long, so the wrap of the key is tried as well.
INSTANTIATE_TEST_SUITE_P(EveryLengthModEight, CipherRoundTripTest,
                         ::testing::Combine(::testing::Range(0, 8), ::testing::Values(std::string("wuxdamqa"),
                                                                                        std::string("k3y!"),
                                                                                        std::string("Z"))));

TEST_F(SaveToDiskTest, ClosingBraceThatEnciphersToLineEndComesBack) {
    // 17 units: the "}" is unit 16, key unit 0, so the file ends in two LFs.
    TextRecord written("abc", "xxx");
    ASSERT_EQ(Engine::Fields::ToJson(written).size(), 17u);
    ASSERT_TRUE(SaveToDisk::SaveObject(written, Folder(), true));
    const std::string bytes = *ReadFile(Folder() + "1099313834.data");
    // A reader that strips every LF at the end would lose the brace here, so it may drop only the
    // closing one.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\n\n");
    TextRecord read("abc");
    EXPECT_TRUE(SaveToDisk::LoadObject(read, Folder(), true).IsLoaded());
    EXPECT_EQ(read.t, "xxx");
}

TEST_F(SaveToDiskTest, NonAsciiTextSurvivesTheCipher) {
    // An ASCII key changes only the low seven bits of a unit, so the two surrogate halves of the
    // four-byte character stay surrogates and the result can still be written as UTF-8.
    TextRecord written("abc", "caf\xC3\xA9 \xF0\x9F\xA7\xAA \xE2\x82\xAC");
    ASSERT_TRUE(SaveToDisk::SaveObject(written, Folder(), true));
    TextRecord read("abc");
    EXPECT_TRUE(SaveToDisk::LoadObject(read, Folder(), true).IsLoaded());
    EXPECT_EQ(read.t, written.t);
}

TEST_F(SaveToDiskTest, TextAfterTheLastBraceIsCut) {
    // The tail is enciphered with the rest, so it can only be found and cut after deciphering.
    WriteFile(Folder() + "1099313834.data", Enciphered(R"({"t":"kept","n":4}tail)") + "\n");
    TextRecord read("abc");
    EXPECT_TRUE(SaveToDisk::LoadObject(read, Folder(), true).IsLoaded());
    EXPECT_EQ(read.t, "kept");
    EXPECT_EQ(read.n, 4);
}

TEST_F(SaveToDiskTest, PlainFileKeepsItsLineEnd) {
    TextRecord written("abc", "plain");
    ASSERT_TRUE(SaveToDisk::SaveObject(written, Folder(), false));
    EXPECT_EQ(*ReadFile(Folder() + "abc.data"), R"({"t":"plain","n":0})"
                                                 "\n");
    TextRecord read("abc");
    EXPECT_TRUE(SaveToDisk::LoadObject(read, Folder(), false).IsLoaded());
    EXPECT_EQ(read.t, "plain");
}

TEST_F(SaveToDiskTest, ByteOrderMarkIsSkipped) {
    WriteFile(Folder() + "abc.data", "\xEF\xBB\xBF{\"t\":\"bom\"}\n");
    // The mark stands before the enciphered text and is not part of it. Left in, it would count as
    // one unit and shift the whole text against the key.
    WriteFile(Folder() + "1099313834.data", "\xEF\xBB\xBF" + Enciphered(R"({"t":"bom2"})") + "\n");
    TextRecord plain("abc");
    EXPECT_TRUE(SaveToDisk::LoadObject(plain, Folder(), false).IsLoaded());
    EXPECT_EQ(plain.t, "bom");
    TextRecord enciphered("abc");
    EXPECT_TRUE(SaveToDisk::LoadObject(enciphered, Folder(), true).IsLoaded());
    EXPECT_EQ(enciphered.t, "bom2");
}

TEST_F(SaveToDiskTest, ShorterTextLeavesNoRemains) {
    // The first text is far longer than the second, so a write that did not replace the whole file
    // would leave its end behind.
    TextRecord record("abc", std::string(200, 'y'));
    ASSERT_TRUE(SaveToDisk::SaveObject(record, Folder(), false));
    record.t = "s";
    ASSERT_TRUE(SaveToDisk::SaveObject(record, Folder(), false));
    EXPECT_EQ(*ReadFile(Folder() + "abc.data"), R"({"t":"s","n":0})"
                                                 "\n");
}

TEST_F(SaveToDiskTest, MissingKeysKeepValuesAndUnknownKeysAreIgnored) {
    WriteFile(Folder() + "abc.data", R"({"n":5,"gone":[1,2],"alsoGone":{"x":1}})"
                                     "\n");
    // A load changes only the keys it finds, so a caller that wants no old values must reset the
    // object first.
    TextRecord read("abc", "untouched");
    EXPECT_TRUE(SaveToDisk::LoadObject(read, Folder(), false).IsLoaded());
    EXPECT_EQ(read.t, "untouched");
    EXPECT_EQ(read.n, 5);
}

TEST_F(SaveToDiskTest, MissingOrEmptyFileIsNotLoaded) {
    TextRecord read("abc");
    EXPECT_EQ(SaveToDisk::LoadObject(read, Folder(), true).result, LoadResult::NotFound);
    // A file of zero bytes counts as no save at all, quietly. One that holds a single LF is
    // damage, as the table of damaged files shows.
    WriteFile(Folder() + "1099313834.data", "");
    EXPECT_EQ(SaveToDisk::LoadObject(read, Folder(), true).result, LoadResult::NotFound);
    EXPECT_TRUE(log.empty());
}

struct DamageCase {
    const char* label;
    std::string bytes;
    bool enciphered;
};

class DamagedFileTest : public SaveToDiskTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsRefusedWithTheReason) {
    const DamageCase& c = GetParam();
    const std::string path = Folder() + (c.enciphered ? "1099313834.data" : "abc.data");
    WriteFile(path, c.bytes);
    TextRecord read("abc");
    const auto report = SaveToDisk::LoadObject(read, Folder(), c.enciphered);
    EXPECT_EQ(report.result, LoadResult::Failed);
    // The report names the file that failed, so the caller knows which one to deal with.
    EXPECT_EQ(report.path, path);
    EXPECT_NE(report.error.find("Cannot deserialize JSON to new instances of type 'SaveLoadTesting.TextRecord.'"),
              std::string::npos)
        << report.error;
}

// The cases fail at different steps: bytes that are no UTF-8, deciphered text without a brace,
// text that is no JSON, JSON that is no object, and values that do not fit their field.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFileTest,
    ::testing::Values(DamageCase{"CutShort", "{\"t\":\"hal", false}, DamageCase{"NotJson", "hello\n", false},
                      DamageCase{"Array", "[1,2]\n", false}, DamageCase{"WrongFieldType", "{\"n\":\"five\"}\n", false},
                      DamageCase{"NumberOutOfRange", "{\"n\":99999999999}\n", false},
                      DamageCase{"NotUtf8", "\xFF\xFE\n", true}, DamageCase{"NoBrace", "abc\n", true},
                      DamageCase{"OnlyLineEnd", "\n", true}, DamageCase{"PlainTextReadEnciphered", "{\"t\":1}\n", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveToDiskTest, FileOfTheOtherModeIsFound) {
    TextRecord written("abc", "from plain");
    ASSERT_TRUE(SaveToDisk::SaveObject(written, Folder(), false));
    TextRecord read("abc");
    EXPECT_TRUE(SaveToDisk::LoadObject(read, Folder(), true).IsLoaded());
    EXPECT_EQ(read.t, "from plain");

    // A second name is used so that the file saved above cannot answer for this direction.
    TextRecord other("xyz", "from enciphered");
    ASSERT_TRUE(SaveToDisk::SaveObject(other, Folder(), true));
    TextRecord readOther("xyz");
    EXPECT_TRUE(SaveToDisk::LoadObject(readOther, Folder(), false).IsLoaded());
    EXPECT_EQ(readOther.t, "from enciphered");
}

TEST_F(SaveToDiskTest, UnreadableFileOfTheOtherModeIsLeftAlone) {
    WriteFile(Folder() + "abc.data", "not ours\n");
    TextRecord read("abc", "kept");
    // Damage in the current mode's file is reported as Failed, but in the other mode's file it is
    // NotFound, and the file stays as it was. The caller therefore gets no reason to set it aside.
    EXPECT_EQ(SaveToDisk::LoadObject(read, Folder(), true).result, LoadResult::NotFound);
    EXPECT_EQ(read.t, "kept");
    EXPECT_EQ(*ReadFile(Folder() + "abc.data"), "not ours\n");
}

TEST_F(SaveToDiskTest, CrashMidWriteLeavesTheOldFile) {
    for (auto stage : {Engine::Files::WriteStage::TemporaryHalfWritten, Engine::Files::WriteStage::BeforeRename}) {
        TextRecord record("abc", "old");
        // The old version must be written in full first, so the hook from the round before is
        // taken off.
        Engine::Files::SetWriteHookForTesting({});
        ASSERT_TRUE(SaveToDisk::SaveObject(record, Folder(), true));
        record.t = "new and longer";
        // Returning false stops the write at that stage, with the temporary either cut in half or
        // complete but not yet renamed.
        Engine::Files::SetWriteHookForTesting([stage](Engine::Files::WriteStage at, const std::string&) {
            return at != stage;
        });
        EXPECT_FALSE(SaveToDisk::SaveObject(record, Folder(), true));
        Engine::Files::SetWriteHookForTesting({});
        TextRecord read("abc");
        // The load has to ignore the temporary and read the file under its real name.
        EXPECT_TRUE(SaveToDisk::LoadObject(read, Folder(), true).IsLoaded());
        EXPECT_EQ(read.t, "old");
    }
}

TEST_F(SaveToDiskTest, WriteFailureIsLoggedAndReported) {
    // A file where the slot folder should be.
    WriteFile(SaveToDisk::SaveFolder() + "1", "in the way");
    TextRecord record("abc", "x");
    // The slot folder cannot be made because a file has its name, so the failure comes before any
    // data is written.
    EXPECT_FALSE(SaveToDisk::Save(record, 1, true));
    EXPECT_TRUE(Logged("Unable to save abc"));
}

TEST_F(SaveToDiskTest, ClearDeletesBothModesAndIgnoresMissingFiles) {
    TextRecord record("abc", "x");
    // Clearing what does not exist succeeds and logs nothing, so callers need not check first.
    EXPECT_TRUE(SaveToDisk::ClearSave(record, 1, true));
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(SaveToDisk::Save(record, 1, true));
    ASSERT_TRUE(SaveToDisk::Save(record, 1, false));
    // One call removes both files. If the plain one stayed, the next load would fall back to it
    // and bring the cleared save back.
    EXPECT_TRUE(SaveToDisk::ClearSave(record, 1, true));
    EXPECT_TRUE(FilesIn(Folder()).empty());
}

TEST_F(SaveToDiskTest, FoldersSitUnderTheSaveRoot) {
    // The folders end in a slash because callers append the file name directly.
    EXPECT_EQ(SaveToDisk::SaveFolder(), world->DataDir() + "/saveData/");
    EXPECT_EQ(SaveToDisk::SlotFolder(2), world->DataDir() + "/saveData/2/");
    EXPECT_EQ(SaveToDisk::ConstFolder(), world->DataDir() + "/saveData/Const/");
}

TEST_F(SaveToDiskTest, MoveAsideNeverOverwritesAnEarlierCopy) {
    const std::string path = Folder() + "abc.data";
    WriteFile(path, "first");
    EXPECT_EQ(SaveToDisk::MoveAside(path), path + ".corrupt");
    WriteFile(path, "second");
    // The first copy has no number and the second gets 2. The earlier copy is kept because it may
    // be the only remains of a game.
    EXPECT_EQ(SaveToDisk::MoveAside(path), path + ".corrupt.2");
    EXPECT_EQ(*ReadFile(path + ".corrupt"), "first");
    EXPECT_EQ(*ReadFile(path + ".corrupt.2"), "second");
    EXPECT_FALSE(Engine::Files::Exists(path));
}

TEST_F(SaveToDiskTest, UnusableKeysAreRefused) {
    EXPECT_FALSE(SaveToDisk::SetEncyptKey(""));
    EXPECT_FALSE(SaveToDisk::SetEncyptKey("caf\xC3\xA9"));
    // A refused key leaves the one before it in force, so saving goes on with a usable key.
    EXPECT_EQ(SaveToDisk::EncyptKey(), "wuxdamqa");
    EXPECT_EQ(CountLogged("Save file key refused"), 2);
    EXPECT_TRUE(SaveToDisk::SetEncyptKey("abcdefgh"));
    EXPECT_EQ(SaveToDisk::EncyptKey(), "abcdefgh");
}

}  // namespace
}  // namespace SaveLoadTesting
