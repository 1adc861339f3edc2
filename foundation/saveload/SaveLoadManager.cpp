/*
 * Keeps a registry of saveable objects and runs whole-game saving, loading and clearing over it,
 * leaving file names, text and enciphering to SaveToDisk. Objects enter through AddToSave, which
 * pairs the pointer with its life token; the bulk operations walk a copy of the registry and check
 * the token before touching an object. FolderOf picks the shared or the slot folder from
 * NeedConstSave and the current slot number, so changing the slot variable redirects all slot
 * objects at once. A save puts object files in place first and the slot's record last; a load sets
 * unreadable files aside and resets their objects.
 */
#include "foundation/saveload/SaveLoadManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveableDataAsset.h"

namespace Qev::SaveLoad {

ENGINE_REGISTER_ASSET(SaveLoadManager);

namespace {

std::string Num(int n) { return std::to_string(n); }

// Deletes everything inside the folder, keeping the folder; the first error is kept.
bool EmptyFolder(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool ok = true;
    for (const std::string& entry : Engine::Files::List(folder)) {
        // A failure does not stop the loop, so the remaining entries still go. remove_all clears
        // ec when it succeeds, so the test below sees this entry's outcome alone.
        fs::remove_all(fs::path(folder) / entry, ec);
        if (ec && ok) {
            error = ec.message() + " (" + entry + ")";
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// ---------------------------------------------------------------- settings

void SaveLoadManager::VisitFields(Engine::FieldVisitor& v) {
    // Mode and key first: the slot records and the slot variable load themselves while this
    // asset is still being read, and they need to know how their files are written.
    v("shouldEncrypt", shouldEncrypt);
    v("encyptKey", encyptKey);
    // Done on reading only: a visitor that writes the fields out brings no new key.
    if (v.IsReading()) ApplyKeySetting();
    v("isDebugMode", isDebugMode);
    v("currentSaveSlot", currentSaveSlot);
    v("saveSlotsData", saveSlotsData);
}

// Tests the key itself because SetEncyptKey answers a bad one by keeping whichever key was in use
// before. Here a refused key, such as an empty one, is replaced by the default in the field too,
// and that default is then put in use.
void SaveLoadManager::ApplyKeySetting() {
    std::string why;
    if (!SaveToDisk::IsUsableKey(encyptKey, why)) {
        ConsoleLog::PrintError("Save manager " + GetName() + ": encyptKey refused (" + why +
                               "); the default key stays in use");
        encyptKey = SaveToDisk::defaultEncyptKey;
    }
    SaveToDisk::SetEncyptKey(encyptKey);
}

// Applies the key again because it is shared by the whole process and encyptKey is a public field
// that may have changed since the asset was read. Null records and a missing slot variable are
// skipped; a record that SaveGame creates later gets its manager there.
void SaveLoadManager::OnStart() {
    if (isDebugMode) ConsoleLog::PrintWarning("Save manager set to debuging. No file will be loaed or saved");
    ApplyKeySetting();
    for (const auto& [slot, record] : saveSlotsData)
        if (record) record->saveManager = this;
    if (currentSaveSlot) currentSaveSlot->saveManager = this;
}

// Without a slot variable this is slot 0, so saving still has a folder to write to; LoadGame(int)
// refuses in that case, having nowhere to keep the choice.
int SaveLoadManager::CurrentSaveSlotNumber() const { return currentSaveSlot ? currentSaveSlot->Value() : 0; }

// Null when the number has no entry and also when its entry is an empty reference; SaveGame
// creates a record in either case.
SaveSlotData* SaveLoadManager::CurrentSaveSlot() const {
    Engine::Ref<SaveSlotData> record;
    return saveSlotsData.TryGetValue(CurrentSaveSlotNumber(), record) ? record.Get() : nullptr;
}

// ---------------------------------------------------------------- registry

bool SaveLoadManager::IsRegistered(ISaveableObject& obj) const {
    // The address alone proves nothing, since a new object can sit where a destroyed one was. The
    // entry must be live and hold the token the object has now. The live test comes first, so a
    // destroyed object is not asked for its token.
    auto it = registryIndex.find(&obj);
    if (it == registryIndex.end()) return false;
    const Registered& entry = objectToSave[it->second];
    return entry.IsLive() && entry.life == obj.AsObject().Life();
}

void SaveLoadManager::AddToSave(ISaveableObject* obj) {
    if (obj == nullptr || obj->AsObject().IsDestroyed()) {
        const std::string text = obj == nullptr ? std::string("null") : obj->AsObject().GetName();
        ConsoleLog::PrintError("Could not add " + text + " to Save Manager. It is not a real object");
        return;
    }
    // With live matches gone here, an index hit further down can only be an outdated entry.
    if (IsRegistered(*obj)) return;
    Registered entry{obj, obj->AsObject().Life()};
    if (auto it = registryIndex.find(obj); it != registryIndex.end()) {
        // A new object where a destroyed one used to be.
        objectToSave[it->second] = entry;
    } else {
        // The size is read before the push, so it is the position the entry is about to take: the
        // third object gets 2. Map and vector must change together, or a lookup lands on another
        // object's entry.
        registryIndex.emplace(obj, objectToSave.size());
        objectToSave.push_back(entry);
    }
    ReportSharedFile(*obj);
}

// Logs the first clash and changes nothing: the object stays registered. Objects clash only within
// the same folder kind, as slot and shared files lie apart. In enciphered mode the file name is a
// hash, so two different names with equal hashes clash as well.
void SaveLoadManager::ReportSharedFile(ISaveableObject& added) {
    if (!added.NeedSaving()) return;
    const std::string name = added.SaveName();
    const bool isConst = added.NeedConstSave();
    const std::int32_t hash = SaveToDisk::NameHash(name);
    for (const Registered& entry : objectToSave) {
        // The added object is already in the registry by now and must not be compared with itself.
        if (!entry.IsLive() || entry.object == &added) continue;
        ISaveableObject& other = *entry.object;
        if (!other.NeedSaving() || other.NeedConstSave() != isConst) continue;
        const std::string otherName = other.SaveName();
        const bool clash = otherName == name || (shouldEncrypt && SaveToDisk::NameHash(otherName) == hash);
        if (!clash) continue;
        ConsoleLog::PrintError("Save file clash: \"" + name + "\" and \"" + otherName +
                               "\" would share one save file; whichever saves last overwrites the other");
        return;
    }
}

// ---------------------------------------------------------------- files

std::string SaveLoadManager::FolderOf(ISaveableObject& obj) const {
    // The slot number is looked up on each call, so once the variable says 2, an object registered
    // under slot 1 reads and writes in slot 2's folder.
    return obj.NeedConstSave() ? SaveToDisk::ConstFolder() : SaveToDisk::SlotFolder(CurrentSaveSlotNumber());
}

bool SaveLoadManager::Write(ISaveableObject& obj) { return SaveToDisk::SaveObject(obj, FolderOf(obj), shouldEncrypt); }

LoadReport SaveLoadManager::Read(ISaveableObject& obj) {
    LoadReport report = SaveToDisk::LoadObject(obj, FolderOf(obj), shouldEncrypt);
    // NotFound and Refused are passed on without a reset; LoadGame decides whether they call for
    // defaults. After Failed the object has already been reset, though the report still says
    // Failed.
    if (report.result == LoadResult::Failed) SetAsideUnreadable(obj, report);
    return report;
}

void SaveLoadManager::SetAsideUnreadable(ISaveableObject& obj, const LoadReport& report) {
    // An empty result covers both a report without a path and a rename that failed; the reset
    // below happens in either case.
    const std::string moved = report.path.empty() ? std::string() : SaveToDisk::MoveAside(report.path);
    std::string where = moved.empty() ? "; the file could not be moved aside" : "; the file was moved to " + moved;
    ConsoleLog::PrintError("Unable to load Game from slot " + Num(CurrentSaveSlotNumber()) + " with error " +
                               "the save of " + obj.SaveName() + " is unreadable: " + report.error + where +
                               " and the object starts afresh",
                           VerboseLevel::FATAL);
    // The failed read may have filled some fields before its error, so the object is put back
    // whole instead of staying half loaded.
    obj.ResetToDefaults();
}

// ---------------------------------------------------------------- saving

bool SaveLoadManager::SaveGame() {
    // Returns false without raising failedSaves: nothing was tried, so nothing counts as lost.
    if (isDebugMode) return false;
    const int slot = CurrentSaveSlotNumber();
    ConsoleLog::Print("Saving Game to slot " + Num(slot), VerboseLevel::INFO);
    try {
        SaveSlotData* record = CurrentSaveSlot();
        if (record == nullptr) {
            // First save in a slot that has no record. Registering it lets LoadGame and
            // ClearConstSave reach it, and storing it under its number lets the next
            // CurrentSaveSlot find it.
            record = Engine::Assets::Create<SaveSlotData>("SaveSlot_" + Num(slot));
            record->slotNumber = slot;
            record->saveManager = this;
            AddToSave(record);
            saveSlotsData.Item(slot, Engine::Ref<SaveSlotData>(record));
        }
        // Every file is replaced whole, all of them for about the cost of writing them once; the
        // batch puts none in place before all are durable.
        bool allWritten = true;
        {
            // The batch lives in its own scope so that it is over before the record is written;
            // otherwise the record would be just one more file in the batch, with no order between
            // it and the objects.
            Engine::Files::WriteBatch batch;
            // A copy keeps the loop valid if saving an object registers another; the newcomer is
            // not part of this save.
            const std::vector<Registered> entries = objectToSave;
            for (const Registered& entry : entries) {
                if (!entry.IsLive()) continue;
                ISaveableObject& obj = *entry.object;
                // The record goes last, once its slot is known to be complete.
                if (&obj == static_cast<ISaveableObject*>(record) || !obj.NeedSaving()) continue;
                // A failed write does not end the loop. If one object of ten fails, the other nine
                // still go to Commit, but the save as a whole is reported as failed.
                if (!Write(obj)) allWritten = false;
            }
            if (!batch.Commit()) allWritten = false;
        }
        if (!allWritten) {
            ++failedSaves;
            ConsoleLog::PrintError("Unable to save Game to slot " + Num(slot) +
                                       "   some files could not be written; the slot's record is left as it was",
                                   VerboseLevel::FATAL);
            return false;
        }
        // Reached only when the object files are all written, so the failure path above leaves the
        // record unstamped in memory as well as on disk.
        record->isEmpty = false;
        record->SetLastModified();
        if (SaveToDisk::ConstSave(*record, shouldEncrypt)) return true;
        ++failedSaves;
        return false;
    } catch (const std::exception& e) {
        ++failedSaves;
        ConsoleLog::PrintError("Unable to save Game to slot " + Num(slot) + "   " + e.what(), VerboseLevel::FATAL);
        return false;
    }
}

bool SaveLoadManager::SaveObject(ISaveableObject& toSave) {
    if (isDebugMode) return false;
    const int slot = CurrentSaveSlotNumber();
    const bool known = IsRegistered(toSave);
    // A destroyed object is asked only for its engine name, as SaveName may depend on a scene
    // node. IsRegistered is false for it, so it is refused below.
    const std::string name = toSave.AsObject().IsDestroyed() ? toSave.AsObject().GetName() : toSave.SaveName();
    ConsoleLog::Print("Saving object " + name + " to slot " + Num(slot), VerboseLevel::INFO);
    if (!known) {
        ConsoleLog::Print("Object " + name + " unknown to save/load manager");
        return false;
    }
    try {
        // An object that does not need saving counts as success with no file written. The slot's
        // record is not stamped here, so its date does not move.
        if (!toSave.NeedSaving() || Write(toSave)) return true;
        ++failedSaves;
        return false;
    } catch (const std::exception& e) {
        ++failedSaves;
        ConsoleLog::PrintError("Unable to save Game to slot " + Num(slot) + "    " + e.what(), VerboseLevel::FATAL);
        return false;
    }
}

// ---------------------------------------------------------------- loading

void SaveLoadManager::LoadGame(int slotNumber) {
    if (isDebugMode) return;
    if (!currentSaveSlot) {
        ConsoleLog::PrintError("Save manager " + GetName() + " has no current save slot variable; slot " +
                               Num(slotNumber) + " cannot be loaded");
        return;
    }
    // Set before loading because LoadGame() takes the slot number from this variable. The choice
    // stands even if some files then fail to load.
    currentSaveSlot->Value(slotNumber);
    currentSaveSlot->SaveObj();
    LoadGame();
}

void SaveLoadManager::LoadGame() {
    if (isDebugMode) return;
    const int slot = CurrentSaveSlotNumber();
    ConsoleLog::Print("Loading Game from slot " + Num(slot), VerboseLevel::INFO);
    std::vector<Registered> leaving;
    const std::vector<Registered> entries = objectToSave;
    for (const Registered& entry : entries) {
        // The live test must come first, as a dead entry's pointer may not be followed. An object
        // dropped because it needs no saving has to go through AddToSave again before it can be
        // saved or loaded.
        if (!entry.IsLive() || !entry.object->NeedSaving()) {
            leaving.push_back(entry);
            continue;
        }
        ISaveableObject& obj = *entry.object;
        try {
            const LoadReport report = Read(obj);
            // Nothing of this slot for it: it must not keep the previous slot's state.
            const bool nothingSaved = report.result == LoadResult::NotFound || report.result == LoadResult::Refused;
            // Cross-slot objects keep their state, since it belongs to no slot. Failed needs no
            // case here because Read has already reset the object.
            if (nothingSaved && !obj.NeedConstSave()) obj.ResetToDefaults();
        } catch (const std::exception& e) {
            ConsoleLog::PrintError("Unable to load Game from slot " + Num(slot) + " with error " + e.what(),
                                   VerboseLevel::FATAL);
        }
    }
    for (const Registered& gone : leaving) {
        // Matched by life as well as address: an entry replaced during the loop by a new object at
        // the same address must stay.
        auto it = std::find_if(objectToSave.begin(), objectToSave.end(), [&](const Registered& e) {
            return e.object == gone.object && e.life == gone.life;
        });
        if (it != objectToSave.end()) objectToSave.erase(it);
    }
    // Erasing shifts later entries down, so stored positions no longer hold: dropping the first of
    // three moves the third from 2 to 1. The map is therefore rebuilt whole.
    registryIndex.clear();
    for (std::size_t i = 0; i < objectToSave.size(); ++i) registryIndex[objectToSave[i].object] = i;
}

bool SaveLoadManager::LoadObject(ISaveableObject& objectToLoad) {
    if (isDebugMode || !IsRegistered(objectToLoad) || !objectToLoad.NeedSaving()) return false;
    try {
        // False also when there is no file; unlike LoadGame, that case does not reset a slot
        // object.
        return Read(objectToLoad).IsLoaded();
    } catch (const std::exception& e) {
        ConsoleLog::PrintError("Unable to load " + objectToLoad.SaveName() + " with error " + e.what(),
                               VerboseLevel::FATAL);
        return false;
    }
}

// ---------------------------------------------------------------- clearing

void SaveLoadManager::ClearCurrentSave() {
    ConsoleLog::Print("Clearing save slot " + Num(CurrentSaveSlotNumber()), VerboseLevel::INFO);
    ClearSaveSlot(CurrentSaveSlotNumber());
}

void SaveLoadManager::ClearSaveSlot(int slot) {
    // Debug mode stops saving and loading only: a slot asked to go still goes.
    ConsoleLog::Print("Clearing save slot " + Num(slot), VerboseLevel::INFO);
    Engine::Ref<SaveSlotData> found;
    saveSlotsData.TryGetValue(slot, found);
    SaveSlotData* record = found.Get();

    // Objects in memory hold the current slot's game; they must not write it back afterwards.
    if (slot == CurrentSaveSlotNumber()) {
        const std::vector<Registered> entries = objectToSave;
        for (const Registered& entry : entries)
            if (entry.IsLive() && entry.object->NeedSaving() && !entry.object->NeedConstSave())
                entry.object->ResetToDefaults();
    }
    if (record != nullptr) {
        // The record is emptied before the files go. If the program stops in between,
        // RebuildFromSavedObjects finds the files left in the folder and reopens the slot; the
        // opposite order could leave a record that promises a game with no files.
        record->SetSaveAsEmpty();
        SaveToDisk::ConstSave(*record, shouldEncrypt);
        record->SaveObj();
    }
    if (currentSaveSlot) currentSaveSlot->SaveObj();

    // The record is a cross-slot object, so its own file lies in the shared folder and is not
    // deleted with this one.
    const std::string folder = SaveToDisk::SlotFolder(slot);
    if (!Engine::Files::IsDirectory(folder)) {
        // Nothing was ever saved there: there is nothing to lose, so no alarm.
        ConsoleLog::PrintWarning("Unable to clear save slot  " + Num(slot) + " " + folder +
                                 " does not exist: nothing was saved in it");
        return;
    }
    std::string error;
    if (!EmptyFolder(folder, error))
        ConsoleLog::PrintError("Unable to clear save slot  " + Num(slot) + " " + error, VerboseLevel::FATAL);
}

void SaveLoadManager::ClearConstSave() {
    ConsoleLog::Print("Clearing Const save data ", VerboseLevel::INFO);
    // Registered slot records are cross-slot objects too, so they are reset as well; their Reset
    // leaves isEmpty as it is.
    const std::vector<Registered> entries = objectToSave;
    for (const Registered& entry : entries)
        if (entry.IsLive() && entry.object->NeedConstSave()) entry.object->Reset();
    const std::string folder = SaveToDisk::ConstFolder();
    std::string error;
    if (Engine::Files::IsDirectory(folder) && !EmptyFolder(folder, error))
        ConsoleLog::PrintError("Unable to clear save slot  " + Num(CurrentSaveSlotNumber()) + "   " + error,
                               VerboseLevel::FATAL);
}

// The object keeps its state in memory, so if it is registered and needs saving, the next SaveGame
// writes the file again.
void SaveLoadManager::ClearObject(ISaveableObject& toClear) {
    const std::string name = toClear.SaveName();
    if (toClear.NeedConstSave()) {
        SaveToDisk::ClearSave(toClear, shouldEncrypt);
        ConsoleLog::Print("Clearing save for " + name);
    } else {
        SaveToDisk::ClearSave(toClear, CurrentSaveSlotNumber(), shouldEncrypt);
        ConsoleLog::Print("Clearing save for " + name + " in save slot" + Num(CurrentSaveSlotNumber()));
    }
}

// Chosen by the argument's static type: the same asset passed as an ISaveableObject& takes the
// other overload and is not reset.
void SaveLoadManager::ClearObject(SaveableDataAsset& objectToClear) {
    if (objectToClear.constSave)
        SaveToDisk::ClearSave(objectToClear, shouldEncrypt);
    else
        SaveToDisk::ClearSave(objectToClear, CurrentSaveSlotNumber(), shouldEncrypt);
    objectToClear.Reset();
}

}  // namespace Qev::SaveLoad
