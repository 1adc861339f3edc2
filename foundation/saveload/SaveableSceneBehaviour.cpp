/*
 * Registers a scene component with the save manager and restores its state at creation: OnCreated
 * snapshots the fields as built, then has the manager read the saved ones over them. Enabling only
 * registers again. ResetToDefaults goes back to the snapshot and then calls Reset.
 */
#include "foundation/saveload/SaveableSceneBehaviour.h"

#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/saveload/SaveableDataAsset.h"

namespace Qev::SaveLoad {

SaveLoadManager* SaveableSceneBehaviour::SaveManager() { return saveManager.Get(); }

std::string SaveableSceneBehaviour::SaveName() { return GetNode().GetName(); }

void SaveableSceneBehaviour::ResetToDefaults() {
    if (hasFreshState_) SaveToDisk::ApplySavedFields(*this, freshState_);
    Reset();
}

void SaveableSceneBehaviour::OnCreated() {
    AddToSave();
    // AddToSave returns before finding a manager when needSaving is false, so it is looked up here
    // for the load below.
    if (!saveManager) saveManager = Engine::Assets::Load<SaveLoadManager>(SaveableDataAsset::saveManagerPath);
    if (!hasFreshState_) {
        freshState_ = Engine::Fields::ToJsonValue(*this);
        hasFreshState_ = true;
    }
    if (saveManager) saveManager->LoadObject(*this);
}

void SaveableSceneBehaviour::OnEnabled() { AddToSave(); }

void SaveableSceneBehaviour::AddToSave() {
    if (!needSaving) return;
    if (!saveManager) saveManager = Engine::Assets::Load<SaveLoadManager>(SaveableDataAsset::saveManagerPath);
    if (saveManager) saveManager->AddToSave(this);
}

void SaveableSceneBehaviour::SaveObject() {
    // With no manager, or with needSaving off, the test stops early and nothing is saved or
    // logged.
    if (saveManager && needSaving && !saveManager->SaveObject(*this)) ConsoleLog::Print("Failed to save " + SaveName());
}

void SaveableSceneBehaviour::VisitFields(Engine::FieldVisitor& v) {
    v("needSaving", needSaving);
    v("constSave", constSave);
    v("saveManager", saveManager);
}

}  // namespace Qev::SaveLoad
