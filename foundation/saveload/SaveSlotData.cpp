#include "foundation/saveload/SaveSlotData.h"

#include "engine/core/Application.h"
#include "engine/data/Assets.h"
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
}

void SaveSlotData::VisitFields(Engine::FieldVisitor& v) {
    SaveableDataAsset::VisitFields(v);
    v("saveTitle", saveTitle);
    v("slotNumber", slotNumber);
    v("isEmpty", isEmpty);
    v("lastModified", lastModified);
}

}  // namespace Qev::SaveLoad
