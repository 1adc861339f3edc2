/*
 * Ties a data asset's lifetime to its save file: creation and enabling register it with the save
 * manager, and enabling then snapshots the fields once and has the saved ones read over them.
 * ResetToDefaults replays that snapshot. Save, load and clear calls pass to the manager and do
 * nothing while none is set.
 */
#include "foundation/saveload/SaveableDataAsset.h"

#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveToDisk.h"

namespace Qev::SaveLoad {

SaveLoadManager* SaveableDataAsset::SaveManager() { return saveManager.Get(); }

void SaveableDataAsset::ResetToDefaults() {
    if (hasFreshState_) SaveToDisk::ApplySavedFields(*this, freshState_);
    Reset();
}

void SaveableDataAsset::OnCreated() { AddToSave(); }

void SaveableDataAsset::OnEnabled() {
    AddToSave();
    // Taken before LoadObject and only once, since on a later enable the fields may already hold
    // saved values.
    if (!hasFreshState_) {
        freshState_ = Engine::Fields::ToJsonValue(*this);
        hasFreshState_ = true;
    }
    if (needSaving && saveManager) hasObjectLoaded = saveManager->LoadObject(*this);
}

void SaveableDataAsset::AddToSave() {
    if (!needSaving) return;
    if (!saveManager) saveManager = Engine::Assets::Load<SaveLoadManager>(saveManagerPath);
    if (saveManager) saveManager->AddToSave(this);
}

void SaveableDataAsset::SaveObj() {
    if (saveManager) saveManager->SaveObject(*this);
}

bool SaveableDataAsset::LoadObj() { return saveManager ? saveManager->LoadObject(*this) : false; }

void SaveableDataAsset::ClearSave() {
    if (saveManager) saveManager->ClearObject(*this);
}

void SaveableDataAsset::VisitFields(Engine::FieldVisitor& v) {
    v("needSaving", needSaving);
    v("constSave", constSave);
    v("saveManager", saveManager);
}

}  // namespace Qev::SaveLoad
