#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/saveload/ISaveableObject.h"

namespace Qev::SaveLoad {

// Base of saveable data assets: registers at creation and when enabled, and loads its own state
// when enabled. Subclasses list their fields after calling this VisitFields.
class SaveableDataAsset : public Engine::DataAsset, public ISaveableObject {
public:
    // Where the save manager is taken from when none is set.
    static inline const std::string saveManagerPath = "data/Util/SaveLoading/SaveManager";

    SaveableDataAsset() = default;

    bool NeedSaving() override { return needSaving; }
    bool NeedConstSave() override { return constSave; }
    SaveLoadManager* SaveManager() override;
    void Reset() override {}
    Engine::Object& AsObject() override { return *this; }
    std::string SaveName() override { return GetName(); }
    Engine::Serializable& SavedFields() override { return *this; }
    // Back to the fields as they stood when the asset was first enabled, before its save was read
    // (authored values, with whatever the subclass's enable step set before it), then Reset().
    void ResetToDefaults() override;

    void OnCreated() final;
    void OnEnabled() override;

    void AddToSave();
    void SaveObj();
    bool LoadObj();
    void ClearSave();

    void VisitFields(Engine::FieldVisitor& v) override;

    bool needSaving = false;
    bool constSave = false;
    Engine::Ref<SaveLoadManager> saveManager{};
    // Whether the last enable step found and read a file; not saved.
    bool hasObjectLoaded = false;

private:
    Engine::Json freshState_{};
    bool hasFreshState_ = false;
};

}  // namespace Qev::SaveLoad
