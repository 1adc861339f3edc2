#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "foundation/saveload/ISaveableObject.h"

namespace Qev::SaveLoad {

// Base of saveable scene components: registers with the save manager at creation and when
// enabled, and loads its own state at creation, before later steps on the node read it. Its file
// is named after its node. Subclasses list their fields after calling this VisitFields.
class SaveableSceneBehaviour : public Engine::Component, public Engine::Serializable, public ISaveableObject {
public:
    SaveableSceneBehaviour() = default;

    bool NeedSaving() override { return needSaving; }
    bool NeedConstSave() override { return constSave; }
    SaveLoadManager* SaveManager() override;
    void OnEnabled() override;
    void OnCreated() override;
    void Reset() override {}

    Engine::Object& AsObject() override { return *this; }
    std::string SaveName() override;
    Engine::Serializable& SavedFields() override { return *this; }
    // Back to the fields as the scene built them, before the save was read, then Reset().
    void ResetToDefaults() override;

    void AddToSave();
    // Saves now; a refused save is logged.
    void SaveObject();

    void VisitFields(Engine::FieldVisitor& v) override;

    bool needSaving = false;
    bool constSave = false;
    Engine::Ref<SaveLoadManager> saveManager{};

private:
    Engine::Json freshState_{};
    bool hasFreshState_ = false;
};

}  // namespace Qev::SaveLoad
