#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/saveload/ISaveableObject.h"
#include "foundation/saveload/SaveSlotData.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/variables/IntVariable.h"

namespace Qev::SaveLoad {

class SaveableDataAsset;

// Knows every live saveable object (each registers itself), the current slot and one record per
// slot; saves the whole game, loads a slot, saves or loads one object and clears saves. One
// instance, the asset at "data/Util/SaveLoading/SaveManager"; nothing of it is saved.
//
// Slot objects live in the current slot's folder, cross-slot objects in the shared one. In debug
// mode nothing is loaded or saved; clearing still deletes.
class SaveLoadManager : public Engine::DataAsset {
public:
    class SaveSlotDictionary : public SerializableDictionaryBase<int, Engine::Ref<SaveSlotData>> {};

    SaveLoadManager() = default;

    // Readies the manager at game start: every slot record and the slot variable get this manager.
    void OnStart();

    // Registers a live object; a second add changes nothing. An object that would share its file
    // with one already registered is reported.
    void AddToSave(ISaveableObject* obj);

    // Writes every registered object that needs saving, then stamps the current slot's record and
    // writes it. False when a file could not be written: the record is then left as it was. A
    // crash at any point leaves each file old or new, and the record never ahead of its objects.
    bool SaveGame();
    // Makes the slot current (its variable is saved at once) and loads it.
    void LoadGame(int slotNumber);
    // Reads every registered object. A slot object with no file in the slot goes back to its
    // defaults, so one slot never leaks into another. A file that cannot be read is logged, moved
    // aside as "<file>.corrupt" and its object reset; the others still load.
    void LoadGame();

    // One registered object. False in debug mode, for an unknown object and when a write failed.
    bool SaveObject(ISaveableObject& toSave);
    // True when a file was found and read; an unreadable file is moved aside and its object reset.
    bool LoadObject(ISaveableObject& objectToLoad);

    void ClearCurrentSave();
    // Clears that slot alone: its record is emptied and written, and its folder's content deleted
    // (a slot never saved has no folder: a warning). When it is the current slot the registered
    // slot objects go back to their defaults.
    void ClearSaveSlot(int slot);
    // Resets every registered cross-slot object and deletes the shared folder's content.
    void ClearConstSave();
    // Deletes the object's file; nothing is reset.
    void ClearObject(ISaveableObject& toClear);
    // Deletes the asset's file, then Reset().
    void ClearObject(SaveableDataAsset& objectToClear);

    int CurrentSaveSlotNumber() const;
    // The record under the current slot number; none when there is none.
    SaveSlotData* CurrentSaveSlot() const;
    bool ShouldEncrypt() const { return shouldEncrypt; }
    // Whether the object is in the registry (and live).
    bool IsRegistered(ISaveableObject& obj) const;
    // Saves since the asset was loaded that left a file unwritten (whole game or one object): a
    // run can tell the player at its end that progress was lost.
    int FailedSaveCount() const { return failedSaves; }

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Variables::IntVariable> currentSaveSlot{};
    bool shouldEncrypt = true;
    // The cipher key of enciphered mode; an empty key is refused when the asset loads.
    std::string encyptKey = SaveToDisk::defaultEncyptKey;
    SaveSlotDictionary saveSlotsData{};
    bool isDebugMode = false;

private:
    struct Registered {
        ISaveableObject* object = nullptr;
        // The object's own life: a destroyed object is never touched again, even to ask its name.
        std::shared_ptr<Engine::LifeToken> life{};
        bool IsLive() const { return life && life->alive; }
    };

    std::string FolderOf(ISaveableObject& obj) const;
    bool Write(ISaveableObject& obj);
    LoadReport Read(ISaveableObject& obj);
    // Logs the damaged file, moves it aside and resets its object.
    void SetAsideUnreadable(ISaveableObject& obj, const LoadReport& report);
    void ReportSharedFile(ISaveableObject& added);
    void ApplyKeySetting();

    // The registry, in order of registration.
    std::vector<Registered> objectToSave{};
    std::unordered_map<ISaveableObject*, std::size_t> registryIndex{};
    int failedSaves = 0;
};

}  // namespace Qev::SaveLoad
