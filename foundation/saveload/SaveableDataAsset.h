#pragma once

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/saveload/ISaveableObject.h"

namespace Qev::SaveLoad {

// Base of saveable data assets: registers at creation and when enabled, and loads its own state
// when enabled. Subclasses list their fields after calling this VisitFields.
class SaveableDataAsset : public Engine::DataAsset, public ISaveableObject {
public:
    SaveableDataAsset() = default;

    bool NeedSaving() override { return needSaving; }
    bool NeedConstSave() override { return constSave; }
    SaveLoadManager* SaveManager() override;
    void Reset() override {}
    Engine::Object& AsObject() override { return *this; }

    void OnCreated() final;
    void OnEnabled() override;

    void AddToSave();
    void SaveObj();
    bool LoadObj();
    void ClearSave();

    void VisitFields(Engine::FieldVisitor& v) override;

    bool needSaving = false;
    bool constSave = false;
    Engine::Ref<SaveLoadManager> saveManager;
    // Whether the last enable step found and read a file; not saved.
    bool hasObjectLoaded = false;
};

}  // namespace Qev::SaveLoad
