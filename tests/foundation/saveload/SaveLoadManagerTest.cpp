/*
 * Plays small games through the save manager and checks both the objects in memory and the files
 * on disk. LoadObjects starts the manager and fetches the objects, PlaySlotOne changes and saves
 * them, and a test then switches slots, clears, damages files or restarts before it looks again.
 * Objects of one slot live in that slot's folder, while cross-slot objects and the slot records
 * share the Const folder. Many checks rest on one order: a slot's record is written after its
 * objects, so it does not claim a game that is not there. After Restart the tests call LoadObjects
 * again to get the objects of the new run.
 */
#include "foundation/saveload/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "SaveLoadFixture.h"
#include "TestRecords.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IntVariable.h"

namespace SaveLoadTesting {
namespace {

using Engine::Files;
using Qev::SaveLoad::SaveLoadManager;
using Qev::SaveLoad::SaveSlotData;
using Qev::SaveLoad::SaveToDisk;
using Qev::Variables::BoolVariable;
using Qev::Variables::FloatVariable;
using Qev::Variables::IntVariable;

class SaveLoadManagerTest : public SaveLoadFixture {
protected:
    // The game's objects of these tests: two slot variables, a cross-slot flag and a dish.
    void LoadObjects() {
        // The manager is loaded and started first, so that it is ready when the other assets load,
        // register with it and read their files.
        manager = &Manager();
        manager->OnStart();
        grant = &Asset<FloatVariable>("Variables/VAR_TEST_GRANT");
        day = &Asset<IntVariable>("Variables/VAR_TEST_DAY");
        music = &Asset<BoolVariable>("Variables/VAR_TEST_MUSIC_ON");
        dish = &Asset<TestDishRecord>("Farm/TestDish_Main");
    }
    // The slot needs an entry in saveSlotsData, since the result is dereferenced. The tests use it
    // for slots 1 to 3; slot 5 has no record until the manager makes one.
    SaveSlotData& Record(int slot) { return *manager->saveSlotsData.Item(slot); }
    // Call it while slot 1 is current, because SaveGame writes to the current slot. The values
    // differ from the defaults (grant 250 against 100, day 4 against 1, live cells 55.5 against
    // 20), so a later check can tell a loaded value from a reset one.
    void PlaySlotOne() {
        grant->Value(250.0f);
        day->Value(4);
        music->Value(false);
        dish->liveCells = 55.5f;
        dish->counts.Add("Stem", 3);
        Record(1).saveTitle = "Alpha";
        ASSERT_TRUE(manager->SaveGame());
    }

    SaveLoadManager* manager = nullptr;
    FloatVariable* grant = nullptr;
    IntVariable* day = nullptr;
    BoolVariable* music = nullptr;
    TestDishRecord* dish = nullptr;
};

TEST_F(SaveLoadManagerTest, AssetsRegisterAndLoadTheirDefaultsWithoutFiles) {
    LoadObjects();
    EXPECT_EQ(manager->CurrentSaveSlotNumber(), 1);
    EXPECT_EQ(manager->CurrentSaveSlot(), &Record(1));
    EXPECT_TRUE(manager->IsRegistered(*grant));
    EXPECT_TRUE(manager->IsRegistered(Record(2)));
    EXPECT_FLOAT_EQ(grant->Value(), 100.0f);
    // The value alone could also come from a file that holds the default; this flag shows that no
    // file was read.
    EXPECT_FALSE(grant->hasObjectLoaded);
    EXPECT_EQ(grant->saveManager.Get(), manager);
    EXPECT_TRUE(Record(1).isEmpty);
    EXPECT_EQ(SaveToDisk::EncyptKey(), "wuxdamqa");
}

TEST_F(SaveLoadManagerTest, ObjectThatNeedsNoSavingIsNeverRegisteredOrWritten) {
    LoadObjects();
    auto& unsaved = Asset<FloatVariable>("Variables/VAR_TEST_UNSAVED");
    EXPECT_FALSE(manager->IsRegistered(unsaved));
    ASSERT_TRUE(manager->SaveGame());
    EXPECT_FALSE(Files::Exists(SlotFile(1, "VAR_TEST_UNSAVED")));
    EXPECT_FALSE(Files::Exists(ConstFile("VAR_TEST_UNSAVED")));
    // Saving an unregistered object by hand is refused with a log line, not quietly skipped.
    EXPECT_FALSE(manager->SaveObject(unsaved));
    EXPECT_TRUE(Logged("Object VAR_TEST_UNSAVED unknown to save/load manager"));
}

TEST_F(SaveLoadManagerTest, NullObjectIsNotAdded) {
    LoadObjects();
    manager->AddToSave(nullptr);
    EXPECT_TRUE(Logged("Could not add null to Save Manager. It is not a real object"));
}

TEST_F(SaveLoadManagerTest, SaveGameWritesEveryObjectInItsFolderThenTheRecord) {
    LoadObjects();
    PlaySlotOne();
    EXPECT_TRUE(Logged("Saving Game to slot 1"));
    EXPECT_TRUE(Files::Exists(SlotFile(1, "VAR_TEST_GRANT")));
    EXPECT_TRUE(Files::Exists(SlotFile(1, "TestDish_Main")));
    EXPECT_TRUE(Files::Exists(ConstFile("VAR_TEST_MUSIC_ON")));
    // The flag is cross-slot, so it must have one file in the Const folder and none in the slot,
    // or the slots would disagree about it.
    EXPECT_FALSE(Files::Exists(SlotFile(1, "VAR_TEST_MUSIC_ON")));
    EXPECT_TRUE(Files::Exists(ConstFile("SaveSlot_1")));
    // This pins the form of an enciphered mode name: the decimal hash of the object's name, then
    // the extension.
    EXPECT_EQ(SlotFile(1, "abc"), SaveToDisk::SlotFolder(1) + "1099313834.data");
    EXPECT_FALSE(Record(1).isEmpty);
    // A stamp of 0 means never saved, so any other value shows that SaveGame stamped the record.
    EXPECT_NE(Record(1).lastModified.binaryDateTime, 0);
}

TEST_F(SaveLoadManagerTest, SlotsKeepTheirOwnGames) {
    LoadObjects();
    PlaySlotOne();

    // An empty slot starts clean: nothing of slot 1 leaks in; cross-slot objects stay.
    manager->LoadGame(2);
    EXPECT_EQ(manager->CurrentSaveSlotNumber(), 2);
    EXPECT_FLOAT_EQ(grant->Value(), 100.0f);
    EXPECT_EQ(day->Value(), 1);
    EXPECT_FLOAT_EQ(dish->liveCells, 20.0f);
    EXPECT_EQ(dish->capacity, 150);
    EXPECT_EQ(dish->counts.Count(), 0u);
    // Only the fact that Reset ran matters here, not how often.
    EXPECT_GE(dish->resetCalls, 1);
    EXPECT_FALSE(music->Value());
    EXPECT_TRUE(Record(2).isEmpty);

    grant->Value(7.0f);
    ASSERT_TRUE(manager->SaveGame());

    manager->LoadGame(1);
    EXPECT_FLOAT_EQ(grant->Value(), 250.0f);
    EXPECT_EQ(day->Value(), 4);
    EXPECT_FLOAT_EQ(dish->liveCells, 55.5f);
    EXPECT_EQ(dish->counts.Item("Stem"), 3);

    // Going back to slot 2 proves that loading slot 1 did not write over its 7, and leaves slot 2
    // current for the restart below.
    manager->LoadGame(2);
    EXPECT_FLOAT_EQ(grant->Value(), 7.0f);

    // The slot variable is cross-slot and saved at once: a restart resumes slot 2.
    Restart();
    LoadObjects();
    EXPECT_EQ(manager->CurrentSaveSlotNumber(), 2);
    EXPECT_FLOAT_EQ(grant->Value(), 7.0f);
    EXPECT_FALSE(Record(1).isEmpty);
    EXPECT_EQ(Record(1).saveTitle, "Alpha");
    EXPECT_FALSE(Record(2).isEmpty);
    EXPECT_TRUE(Record(3).isEmpty);
}

TEST_F(SaveLoadManagerTest, UnreadableFileIsMovedAsideAndTheRestStillLoads) {
    LoadObjects();
    PlaySlotOne();
    const std::string dishFile = SlotFile(1, "TestDish_Main");
    WriteFile(dishFile, "{\"liveCells\":\"lots\"");
    // These values are neither saved nor default. Afterwards 250 can only have come from the file
    // and 20 only from a reset; a load that did nothing would leave 1 and 99.
    grant->Value(1.0f);
    dish->liveCells = 99.0f;

    manager->LoadGame();
    EXPECT_TRUE(Logged("Unable to load Game from slot 1 with error the save of TestDish_Main is unreadable"));
    EXPECT_FALSE(Files::Exists(dishFile));
    // The damaged bytes are kept unchanged under the new name, so nothing the player had is thrown
    // away.
    EXPECT_EQ(*ReadFile(dishFile + ".corrupt"), "{\"liveCells\":\"lots\"");
    EXPECT_FLOAT_EQ(dish->liveCells, 20.0f);
    EXPECT_EQ(dish->counts.Count(), 0u);
    EXPECT_FLOAT_EQ(grant->Value(), 250.0f);
    EXPECT_EQ(day->Value(), 4);

    // The next save writes afresh beside the copy that was set aside.
    ASSERT_TRUE(manager->SaveGame());
    EXPECT_TRUE(Files::Exists(dishFile));
    EXPECT_EQ(*ReadFile(dishFile + ".corrupt"), "{\"liveCells\":\"lots\"");
}

TEST_F(SaveLoadManagerTest, UnreadableFileFoundWhenTheAssetLoadsIsSetAsideToo) {
    LoadObjects();
    PlaySlotOne();
    const std::string dishFile = SlotFile(1, "TestDish_Main");
    // The byte 0xFF cannot occur in UTF-8, so this text has no UTF-16 units to decipher.
    WriteFile(dishFile, "\xFF\xFE garbage");
    // The restart makes the asset load anew, so the damage is met while the object loads and not
    // in a call of LoadGame.
    Restart();
    LoadObjects();
    EXPECT_TRUE(Logged("the save of TestDish_Main is unreadable"));
    EXPECT_TRUE(Files::Exists(dishFile + ".corrupt"));
    // A failed read must not count as loaded; the dish keeps its defaults while the grant beside
    // it still gets its 250.
    EXPECT_FALSE(dish->hasObjectLoaded);
    EXPECT_FLOAT_EQ(dish->liveCells, 20.0f);
    EXPECT_FLOAT_EQ(grant->Value(), 250.0f);
}

TEST_F(SaveLoadManagerTest, FailedWriteLeavesTheRecordAsItWas) {
    LoadObjects();
    const std::string dishFile = SlotFile(1, "TestDish_Main");
    // The hook stops every stage of writing one path and lets the others through, so exactly one
    // object fails.
    Files::SetWriteHookForTesting([&](Files::WriteStage, const std::string& path) { return path != dishFile; });
    grant->Value(5.0f);
    EXPECT_FALSE(manager->SaveGame());
    // A whole-game save with one failing object adds one to the count. The single save below adds
    // the second, and later successes do not set the count back.
    EXPECT_EQ(manager->FailedSaveCount(), 1);
    EXPECT_TRUE(Logged("Unable to save TestDish_Main"));
    EXPECT_TRUE(Logged("Unable to save Game to slot 1"));
    // The record is stamped, marked as used and written only when all the objects are on disk.
    // Otherwise the slot would offer a game that is partly missing.
    EXPECT_TRUE(Record(1).isEmpty);
    EXPECT_EQ(Record(1).lastModified.binaryDateTime, 0);
    EXPECT_FALSE(Files::Exists(ConstFile("SaveSlot_1")));
    // The objects after the failed one were still written.
    EXPECT_TRUE(Files::Exists(SlotFile(1, "VAR_TEST_GRANT")));

    EXPECT_FALSE(manager->SaveObject(*dish));
    EXPECT_EQ(manager->FailedSaveCount(), 2);
    Files::SetWriteHookForTesting({});
    EXPECT_TRUE(manager->SaveObject(*dish));
    EXPECT_TRUE(manager->SaveGame());
    EXPECT_EQ(manager->FailedSaveCount(), 2);
}

// A crash while the renames of a whole-game save go on: before the first, in the middle, or
// after the last object and before the slot's record (-1).
class CrashedSaveTest : public SaveLoadManagerTest, public ::testing::WithParamInterface<int> {
protected:
    // Every save file but temporaries, by path, with its bytes.
    std::map<std::string, std::string> SaveFiles() const {
        // The keys are full paths, because the slot folder and the Const folder could hold files
        // of the same name.
        std::map<std::string, std::string> files;
        for (const std::string& folder : {SaveToDisk::SlotFolder(1), SaveToDisk::ConstFolder()})
            for (const std::string& name : FilesIn(folder))
                if (!name.ends_with(Files::temporarySuffix)) files[folder + name] = *ReadFile(folder + name);
        return files;
    }
    std::size_t Temporaries() const {
        std::size_t n = 0;
        // The comparison gives 0 or 1, so the sum is the number of temporary files in both
        // folders.
        for (const std::string& folder : {SaveToDisk::SlotFolder(1), SaveToDisk::ConstFolder()})
            for (const std::string& name : FilesIn(folder)) n += name.ends_with(Files::temporarySuffix);
        return n;
    }
};

TEST_P(CrashedSaveTest, LeavesEveryFileOldOrNewAndTheRecordBehindItsObjects) {
    LoadObjects();
    PlaySlotOne();
    const auto old = SaveFiles();
    const std::string recordFile = ConstFile("SaveSlot_1");

    // All four objects get a value that differs from the saved one (250 to 7, 4 to 9, 55.5 to 99,
    // false to true), so the old and new bytes of each file can be told apart.
    grant->Value(7.0f);
    day->Value(9);
    dish->liveCells = 99.0f;
    music->Value(true);
    // Holds the bytes a finished save would write, made with ToFileText before the save runs. The
    // record is left out because a save stamps it anew, so its bytes cannot be known yet.
    std::map<std::string, std::string> fresh;
    for (Qev::SaveLoad::ISaveableObject* obj : std::initializer_list<Qev::SaveLoad::ISaveableObject*>{grant, day, dish, music})
        fresh[(obj->NeedConstSave() ? ConstFile(obj->SaveName()) : SlotFile(1, obj->SaveName()))] =
            SaveToDisk::ToFileText(obj->SavedFields(), true);

    int renames = 0;
    // Stages before the rename pass, so complete temporaries are left behind. With 2, the counter
    // lets renames 0 and 1 through and refuses the third and all later ones; with 0 it refuses
    // them all. A negative parameter refuses only the record.
    Files::SetWriteHookForTesting([&](Files::WriteStage stage, const std::string& path) {
        if (stage != Files::WriteStage::BeforeRename) return true;
        if (GetParam() < 0) return path != recordFile;
        return renames++ < GetParam();
    });
    EXPECT_FALSE(manager->SaveGame());

    const auto after = SaveFiles();
    // A crash must neither lose a file nor add one, temporaries aside.
    EXPECT_EQ(after.size(), old.size());
    int renewed = 0;
    for (const auto& [path, bytes] : after) {
        // A file has to match one whole version byte for byte. Files of objects that were not
        // changed match the old one.
        const bool isOld = old.count(path) && old.at(path) == bytes;
        const bool isNew = fresh.count(path) && fresh.at(path) == bytes;
        EXPECT_TRUE(isOld || isNew) << path << " is half of something";
        // Only files that really changed are counted; one whose old and new bytes are equal would
        // say nothing about the renames.
        renewed += isNew && !isOld;
    }
    EXPECT_EQ(after.at(recordFile), old.at(recordFile)) << "the record is never ahead of its objects";
    // No count is checked for 2, since the two renames that pass need not belong to the four
    // changed objects: others, such as the records, are registered too.
    if (GetParam() == 0) {
        EXPECT_EQ(renewed, 0);
    } else if (GetParam() < 0) {
        EXPECT_EQ(renewed, static_cast<int>(fresh.size()));
    }
    EXPECT_GT(Temporaries(), 0u) << "what the crash left";

    // The next run's save puts everything right and sweeps away what the crash left.
    Files::SetWriteHookForTesting({});
    ASSERT_TRUE(manager->SaveGame());
    EXPECT_EQ(Temporaries(), 0u);
    for (const auto& [path, bytes] : fresh) EXPECT_EQ(*ReadFile(path), bytes) << path;
    EXPECT_NE(*ReadFile(recordFile), old.at(recordFile));
}

// Test names may hold only letters, digits and underscores, so the points get words, not the bare
// -1.
INSTANTIATE_TEST_SUITE_P(Points, CrashedSaveTest, ::testing::Values(0, 2, -1), [](const auto& info) {
    return info.param == 0 ? std::string("BeforeTheFirstRename")
                           : info.param < 0 ? std::string("BeforeTheRecord") : std::string("MidRenames");
});

TEST_F(SaveLoadManagerTest, SaveObjectKnowsOnlyRegisteredObjects) {
    LoadObjects();
    // A record made on the stack does not come from the asset store, so the manager has not
    // registered it. SaveObject logs the attempt first and then the refusal.
    TestDishRecord loose;
    loose.SetName("Loose");
    EXPECT_FALSE(manager->SaveObject(loose));
    EXPECT_TRUE(Logged("Saving object Loose to slot 1"));
    EXPECT_TRUE(Logged("Object Loose unknown to save/load manager"));
    EXPECT_FALSE(manager->LoadObject(loose));

    // The dish is still registered, so SaveObject has nothing to complain about and returns true,
    // yet it writes no file. LoadObject returns false because nothing was loaded.
    dish->needSaving = false;
    EXPECT_TRUE(manager->SaveObject(*dish));
    EXPECT_FALSE(Files::Exists(SlotFile(1, "TestDish_Main")));
    EXPECT_FALSE(manager->LoadObject(*dish));

    // The next whole load drops it; a later change of mind does not bring it back.
    manager->LoadGame();
    EXPECT_FALSE(manager->IsRegistered(*dish));
    dish->needSaving = true;
    ASSERT_TRUE(manager->SaveGame());
    EXPECT_FALSE(Files::Exists(SlotFile(1, "TestDish_Main")));
}

TEST_F(SaveLoadManagerTest, MissingRecordIsMadeForTheSlot) {
    LoadObjects();
    // The test assets have no record for slot 5. By the time SaveGame returns, one must exist with
    // the right name and number and be on disk.
    manager->LoadGame(5);
    ASSERT_TRUE(manager->SaveGame());
    SaveSlotData* record = manager->CurrentSaveSlot();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetName(), "SaveSlot_5");
    EXPECT_EQ(record->slotNumber, 5);
    EXPECT_FALSE(record->isEmpty);
    EXPECT_TRUE(Files::Exists(ConstFile("SaveSlot_5")));
}

TEST_F(SaveLoadManagerTest, ReadingNeverMovesAnObject) {
    LoadObjects();
    PlaySlotOne();
    // A file that claims another place and another manager.
    Engine::Json json = Engine::Fields::ToJsonValue(*grant);
    json["needSaving"] = false;
    json["constSave"] = true;
    json["saveManager"] = "data/Util/SaveLoading/SaveSlot_2";
    json["value"] = 42;
    WriteFile(SlotFile(1, "VAR_TEST_GRANT"), EncipheredFile(json.dump()));
    manager->LoadGame();
    // The value is taken from the file, but the three keys that decide where an object belongs are
    // not. Were constSave believed, the next save would go to another folder; were needSaving
    // believed, the next load would drop the object.
    EXPECT_FLOAT_EQ(grant->Value(), 42.0f);
    EXPECT_TRUE(grant->needSaving);
    EXPECT_FALSE(grant->constSave);
    EXPECT_EQ(grant->saveManager.Get(), manager);

    // The keys are still written, so files keep their shape.
    ASSERT_TRUE(manager->SaveGame());
    std::string why;
    const auto text = SaveToDisk::JsonTextOf(*ReadFile(SlotFile(1, "VAR_TEST_GRANT")), true, why);
    ASSERT_TRUE(text.has_value());
    // Searching backwards from position 0 can match only at the start, so this checks a prefix:
    // the key order, and the manager's path written in lower case without its data folder.
    EXPECT_EQ(text->rfind(R"({"needSaving":true,"constSave":false,"saveManager":"util/saveloading/savemanager",)", 0),
              0u)
        << *text;
}

TEST_F(SaveLoadManagerTest, ClearingOneSlotLeavesTheOthersAlone) {
    LoadObjects();
    PlaySlotOne();
    manager->LoadGame(2);
    Record(2).saveTitle = "Beta";
    grant->Value(9.0f);
    ASSERT_TRUE(manager->SaveGame());
    manager->LoadGame(1);
    // The list is taken after the switch back to slot 1 and compared after slot 2 is cleared, so
    // any file added or removed by mistake shows.
    const auto slotOneFiles = FilesIn(SaveToDisk::SlotFolder(1));

    manager->ClearSaveSlot(2);
    EXPECT_TRUE(Logged("Clearing save slot 2"));
    EXPECT_FALSE(Logged("Unable to clear save slot"));
    EXPECT_TRUE(FilesIn(SaveToDisk::SlotFolder(2)).empty());
    EXPECT_TRUE(Record(2).isEmpty);
    EXPECT_EQ(Record(2).SaveTitle(), "Slot 2");
    EXPECT_EQ(Record(1).saveTitle, "Alpha");
    EXPECT_FALSE(Record(1).isEmpty);
    // Slot 2 is not current, so clearing it must leave the objects in memory alone; they hold the
    // game of slot 1.
    EXPECT_FLOAT_EQ(grant->Value(), 250.0f);
    EXPECT_EQ(FilesIn(SaveToDisk::SlotFolder(1)), slotOneFiles);

    // The restart reads everything again, which shows that the emptied record reached the disk and
    // not only memory.
    Restart();
    LoadObjects();
    EXPECT_TRUE(Record(2).isEmpty);
    EXPECT_EQ(Record(1).saveTitle, "Alpha");
}

TEST_F(SaveLoadManagerTest, ClearingTheCurrentSlotResetsItsObjects) {
    LoadObjects();
    PlaySlotOne();
    manager->ClearCurrentSave();
    EXPECT_FLOAT_EQ(grant->Value(), 100.0f);
    EXPECT_FLOAT_EQ(dish->liveCells, 20.0f);
    // The flag is cross-slot, so it keeps what was played while the slot objects go back to their
    // defaults.
    EXPECT_FALSE(music->Value());
    EXPECT_TRUE(Record(1).isEmpty);
    EXPECT_TRUE(FilesIn(SaveToDisk::SlotFolder(1)).empty());
    // Nothing in memory writes the cleared game back.
    ASSERT_TRUE(manager->SaveGame());
    manager->LoadGame();
    EXPECT_FLOAT_EQ(grant->Value(), 100.0f);
}

TEST_F(SaveLoadManagerTest, ClearingASlotNeverSavedEmptiesAndWritesItsRecordWithAWarning) {
    LoadObjects();
    PlaySlotOne();
    Record(3).saveTitle = "Gamma";
    Record(3).isEmpty = false;
    std::vector<Engine::ConsoleEntry> kinds;
    // This sink replaces the fixture's, so Logged sees nothing from here on. It is needed because
    // the fixture keeps only the text and drops the kind of message.
    Engine::Console::SetSink([&](Engine::ConsoleEntry kind, const std::string& text) {
        if (text.find("Unable to clear save slot") != std::string::npos) kinds.push_back(kind);
    });
    manager->ClearSaveSlot(3);
    EXPECT_EQ(kinds, std::vector<Engine::ConsoleEntry>{Engine::ConsoleEntry::Warning}) << "a warning, not FATAL";
    // Clearing a slot that has no folder must not create one.
    EXPECT_FALSE(Files::Exists(SaveToDisk::SlotFolder(3)));
    EXPECT_TRUE(Record(3).isEmpty);
    EXPECT_EQ(Record(3).saveTitle, "");
    EXPECT_EQ(Record(1).saveTitle, "Alpha");

    Restart();
    LoadObjects();
    EXPECT_TRUE(Record(3).isEmpty);
    // An unwritten record would be empty after a restart as well, so the blank title, shown as the
    // slot number, and the stamp below are the real evidence.
    EXPECT_EQ(Record(3).SaveTitle(), "Slot 3") << "the emptied record was written";
    EXPECT_NE(Record(3).lastModified.binaryDateTime, 0);
}

// The record goes last and alone can be lost: the objects in the folder are the game.
TEST_F(SaveLoadManagerTest, ARecordLostOverASavedSlotIsRebuiltFromItsObjects) {
    LoadObjects();
    PlaySlotOne();
    const std::string record = ConstFile(Record(1).SaveName());
    // The three ways a record can fail to tell of a game whose objects are still in the slot
    // folder.
    enum class Damage { Unreadable, Gone, SaysEmpty };
    struct Case {
        const char* name;
        Damage record;
        // When false, the slot's files are renamed so that none of them counts as a save any more.
        bool objectsKept;
        bool wantEmpty;
    };
    const Case cases[] = {{"unreadable record", Damage::Unreadable, true, false},
                          {"no record", Damage::Gone, true, false},
                          {"record says empty", Damage::SaysEmpty, true, false},
                          {"only set-aside and unfinished files", Damage::Unreadable, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A full save puts the files back, so no case depends on the damage done by the one
        // before.
        ASSERT_TRUE(manager->SaveGame());
        switch (c.record) {
            case Damage::Unreadable: WriteFile(record, "\x01 garbage"); break;
            case Damage::Gone: ASSERT_TRUE(Files::Remove(record)); break;
            case Damage::SaysEmpty:
                Record(1).isEmpty = true;
                // Writes the record alone, so the disk says empty over a folder that still holds a
                // game.
                ASSERT_TRUE(SaveToDisk::ConstSave(Record(1), manager->ShouldEncrypt()));
                break;
        }
        if (!c.objectsKept)
            for (const std::string& file : FilesIn(SaveToDisk::SlotFolder(1))) {
                const std::string path = SaveToDisk::SlotFolder(1) + file;
                // The parity of the name's length picks the ending, so the folder can hold both
                // set-aside and unfinished files. Neither kind may make the slot look played.
                ASSERT_TRUE(Files::Rename(path, path + (file.size() % 2 == 0 ? ".corrupt" : Files::temporarySuffix)));
            }
        Restart();
        LoadObjects();
        EXPECT_EQ(Record(1).isEmpty, c.wantEmpty);
        // A rebuilt record needs a stamp too, since 0 would read as never saved.
        if (!c.wantEmpty) EXPECT_NE(Record(1).lastModified.binaryDateTime, 0);
        EXPECT_TRUE(Record(2).isEmpty) << "a slot never played stays empty";
    }
}

TEST_F(SaveLoadManagerTest, DebugModeStopsSavingAndLoadingButClearingStillDeletes) {
    LoadObjects();
    PlaySlotOne();
    const auto before = FilesIn(SaveToDisk::SlotFolder(1));
    manager->isDebugMode = true;
    manager->OnStart();
    EXPECT_TRUE(Logged("Save manager set to debuging. No file will be loaed or saved"));

    grant->Value(1.0f);
    EXPECT_FALSE(manager->SaveGame());
    EXPECT_FALSE(manager->SaveObject(*grant));
    EXPECT_FALSE(manager->LoadObject(*grant));
    // The load is ignored as a whole: neither the slot number nor the 1.0 in memory changes.
    manager->LoadGame(2);
    EXPECT_EQ(manager->CurrentSaveSlotNumber(), 1);
    EXPECT_FLOAT_EQ(grant->Value(), 1.0f);
    EXPECT_EQ(FilesIn(SaveToDisk::SlotFolder(1)), before);
    EXPECT_EQ(manager->FailedSaveCount(), 0) << "switched off is not failed";

    // Debug mode stops reads and writes but not deletion, so the clearing calls below must still
    // remove files.
    manager->ClearObject(*dish);
    EXPECT_FALSE(Files::Exists(SlotFile(1, "TestDish_Main")));
    manager->ClearSaveSlot(1);
    EXPECT_TRUE(FilesIn(SaveToDisk::SlotFolder(1)).empty());
    EXPECT_TRUE(Record(1).isEmpty);
    // Makes sure that the Const folder has something in it, or the check after ClearConstSave
    // would prove nothing.
    ASSERT_TRUE(Files::Exists(ConstFile("SaveSlot_1")));
    manager->ClearConstSave();
    EXPECT_TRUE(FilesIn(SaveToDisk::ConstFolder()).empty());

    manager->isDebugMode = false;
    // With debug mode off, the load finds no file for the grant and resets it: 100, not the 1 that
    // was still in memory.
    manager->LoadGame();
    EXPECT_FLOAT_EQ(grant->Value(), 100.0f) << "nothing of the cleared slot is left to load";
}

TEST_F(SaveLoadManagerTest, ClearObjectDeletesOneFile) {
    LoadObjects();
    PlaySlotOne();
    // The cast picks the overload that takes the saveable interface.
    manager->ClearObject(static_cast<Qev::SaveLoad::ISaveableObject&>(*grant));
    EXPECT_TRUE(Logged("Clearing save for VAR_TEST_GRANT in save slot1"));
    EXPECT_FALSE(Files::Exists(SlotFile(1, "VAR_TEST_GRANT")));
    // Clearing through the manager deletes the file only; the object keeps its value until
    // something loads or resets it.
    EXPECT_FLOAT_EQ(grant->Value(), 250.0f);

    manager->ClearObject(static_cast<Qev::SaveLoad::ISaveableObject&>(*music));
    EXPECT_TRUE(Logged("Clearing save for VAR_TEST_MUSIC_ON"));
    EXPECT_FALSE(Files::Exists(ConstFile("VAR_TEST_MUSIC_ON")));

    const int resets = dish->resetCalls;
    // The object's own ClearSave goes further than the manager's ClearObject: it deletes the file
    // and also resets the object, exactly once.
    dish->ClearSave();
    EXPECT_FALSE(Files::Exists(SlotFile(1, "TestDish_Main")));
    EXPECT_EQ(dish->resetCalls, resets + 1);
}

TEST_F(SaveLoadManagerTest, ClearConstSaveResetsCrossSlotObjects) {
    LoadObjects();
    PlaySlotOne();
    manager->ClearConstSave();
    EXPECT_TRUE(Logged("Clearing Const save data "));
    EXPECT_TRUE(FilesIn(SaveToDisk::ConstFolder()).empty());
    // The records are cross-slot objects too, so they lose their titles here, although the games
    // in the slot folders stay on disk.
    EXPECT_EQ(Record(1).saveTitle, "");
    EXPECT_FALSE(FilesIn(SaveToDisk::SlotFolder(1)).empty());
}

TEST_F(SaveLoadManagerTest, ObjectsThatWouldShareAFileAreReported) {
    LoadObjects();
    // One object of the name is fine; the clash arises only when the second registers.
    Engine::Assets::Create<TestDishRecord>("Twin");
    EXPECT_FALSE(Logged("Save file clash"));
    Engine::Assets::Create<TestDishRecord>("Twin");
    EXPECT_TRUE(Logged("Save file clash: \"Twin\" and \"Twin\" would share one save file"));
    // Names of equal hash share a file in enciphered mode.
    Engine::Assets::Create<TestDishRecord>("VAR_10909");
    Engine::Assets::Create<TestDishRecord>("VAR_10544100");
    // The newcomer is named first and the object already registered second. NameHashTest shows the
    // equal hashes of these two names.
    EXPECT_TRUE(Logged("\"VAR_10544100\" and \"VAR_10909\" would share one save file"));
}

TEST_F(SaveLoadManagerTest, EmptyKeySettingIsRefused) {
    UseAssetCopy({{"Util/SaveLoading/SaveManager.json",
                   R"({"type":"SaveLoadManager","encyptKey":"","currentSaveSlot":"data/Util/SaveLoading/VAR_CURRENT_SAVE_SLOT"})"}});
    // Loading the manager is enough to have the setting checked, with no need for OnStart. A
    // refused key leaves the default in force, both in the field and on disk.
    auto& m = Manager();
    EXPECT_TRUE(Logged("encyptKey refused (the key is empty)"));
    EXPECT_EQ(m.encyptKey, "wuxdamqa");
    EXPECT_EQ(SaveToDisk::EncyptKey(), "wuxdamqa");
}

TEST_F(SaveLoadManagerTest, KeySettingEnciphersTheFiles) {
    UseAssetCopy({{"Util/SaveLoading/SaveManager.json",
                   R"({"type":"SaveLoadManager","encyptKey":"s3cr3t!?","currentSaveSlot":"data/Util/SaveLoading/VAR_CURRENT_SAVE_SLOT"})"}});
    LoadObjects();
    grant->Value(12.0f);
    ASSERT_TRUE(manager->SaveGame());
    std::string why;
    // JsonTextOf undoes the cipher with the key in use, so readable JSON shows that the file and
    // the reader agree on it.
    const auto text = SaveToDisk::JsonTextOf(*ReadFile(SlotFile(1, "VAR_TEST_GRANT")), true, why);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"value\":12"), std::string::npos);
}

TEST_F(SaveLoadManagerTest, FilesOfTheOtherModeStillLoad) {
    const std::string plainManager =
        R"({"type":"SaveLoadManager","shouldEncrypt":false,"currentSaveSlot":"data/Util/SaveLoading/VAR_CURRENT_SAVE_SLOT",
            "saveSlotsData":{"_keys":[1],"_values":["data/Util/SaveLoading/SaveSlot_1"]}})";
    UseAssetCopy({{"Util/SaveLoading/SaveManager.json", plainManager}});
    LoadObjects();
    PlaySlotOne();
    // In plain mode the object's own name is the file name, which is what the enciphered manager
    // below must look for besides the hash.
    EXPECT_TRUE(Files::Exists(SaveToDisk::SlotFolder(1) + "VAR_TEST_GRANT.data"));

    // Only the manager's file is replaced, and the saves lie outside the asset folder, so the
    // plain files are still there. This JSON leaves shouldEncrypt out, which means on.
    UseAssetCopy({{"Util/SaveLoading/SaveManager.json", R"({"type":"SaveLoadManager",
            "currentSaveSlot":"data/Util/SaveLoading/VAR_CURRENT_SAVE_SLOT",
            "saveSlotsData":{"_keys":[1],"_values":["data/Util/SaveLoading/SaveSlot_1"]}})"}});
    LoadObjects();
    EXPECT_TRUE(manager->ShouldEncrypt());
    EXPECT_FLOAT_EQ(grant->Value(), 250.0f);
    EXPECT_FALSE(music->Value());
    EXPECT_EQ(Record(1).saveTitle, "Alpha");
}

TEST(SaveSlotDataTest, TitleFallsBackToTheSlotNumber) {
    SaveSlotData record;
    record.slotNumber = 2;
    // A new record has a title of its own; the slot number appears only once the title is blank.
    EXPECT_EQ(record.SaveTitle(), "My lab");
    record.saveTitle = "";
    EXPECT_EQ(record.SaveTitle(), "Slot 2");
    record.isEmpty = false;
    record.saveTitle = "Lab";
    // Reset blanks the title and stamps the time but does not touch isEmpty; only SetSaveAsEmpty
    // marks the slot as unused.
    record.Reset();
    EXPECT_EQ(record.saveTitle, "");
    EXPECT_FALSE(record.isEmpty);
    EXPECT_NE(record.lastModified.binaryDateTime, 0);
    record.SetSaveAsEmpty();
    EXPECT_TRUE(record.isEmpty);
    // The first 40 characters end inside the third key, which is enough to fix the order in which
    // the keys are written.
    EXPECT_EQ(Engine::Fields::ToJson(record).substr(0, 40), R"({"needSaving":true,"constSave":true,"sav)");
}

}  // namespace
}  // namespace SaveLoadTesting
