#include "foundation/saveload/SaveSlotData.h"

#include "engine/core/Application.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/variables/DateTime.h"

namespace Qev::SaveLoad {

ENGINE_REGISTER_ASSET(SaveSlotData);

SaveSlotData::SaveSlotData() {
    needSaving = true;
    constSave = true;
}

std::string SaveSlotData::SaveTitle() const {
    return saveTitle.empty() ? "Slot " + std::to_string(slotNumber) : saveTitle;
}

void SaveSlotData::SetSaveAsEmpty() {
    isEmpty = true;
    SetLastModified();
    saveTitle.clear();
}

// The engine's wall clock, so tests can set the date.
void SaveSlotData::SetLastModified() {
    using Variables::Serialized::DateTime;
    lastModified.Set(DateTime::FromSystemClock(Engine::Application::Now(), Variables::Serialized::DateTimeKind::Local));
}

void SaveSlotData::Reset() {
    saveTitle.clear();
    SetLastModified();
}

void SaveSlotData::OnEnabled() {
    SaveableDataAsset::OnEnabled();
    if (!hasObjectLoaded) isEmpty = true;
    if (isEmpty) RebuildFromSavedObjects();
}

// The record is written after its slot's objects, and can be lost or damaged on its own: the
// objects are the game, so a slot that holds them is never offered as empty for a new lab to be
// made over them. The title comes back when the lab opens and names its player.
void SaveSlotData::RebuildFromSavedObjects() {
    if (saveManager && saveManager->isDebugMode) return;
    const auto newest = SaveToDisk::NewestSaveIn(SaveToDisk::SlotFolder(slotNumber));
    if (!newest) return;
    isEmpty = false;
    // Its title is not known until the lab names its player; the number stands in meanwhile.
    saveTitle.clear();
    lastModified.Set(Variables::Serialized::DateTime::FromSystemClock(*newest, Variables::Serialized::DateTimeKind::Local));
    // An unreadable record has been reported as it was set aside; this only says what came of it.
    ConsoleLog::Print("The record of save slot " + std::to_string(slotNumber) +
                          (hasObjectLoaded ? " said it was empty" : " was not there to read") +
                          " but its folder holds a saved game: the slot opens as that game",
                      VerboseLevel::INFO);
}

void SaveSlotData::VisitFields(Engine::FieldVisitor& v) {
    SaveableDataAsset::VisitFields(v);
    v("saveTitle", saveTitle);
    v("slotNumber", slotNumber);
    v("isEmpty", isEmpty);
    v("lastModified", lastModified);
}

}  // namespace Qev::SaveLoad
