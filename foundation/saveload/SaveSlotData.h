#pragma once

#include <string>

#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/SerializableDateTime.h"

namespace Qev::SaveLoad {

// One save slot's record: the player's title for it, its number, whether a game was started in
// it and when it was last saved. A cross-slot object, one asset per slot.
class SaveSlotData : public SaveableDataAsset {
public:
    SaveSlotData();

    // The title, or "Slot " and the number when the title is empty.
    std::string SaveTitle() const;
    void SetSaveAsEmpty();
    void SetLastModified();
    // Clears the title and stamps the time; emptiness stays as it is.
    void Reset() override;
    // A record without a file is empty, unless its slot's folder holds saved objects: then it is
    // rebuilt from them (not empty, last modified when the newest of them was written).
    void OnEnabled() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string saveTitle = "My lab";
    int slotNumber = 0;
    bool isEmpty = true;
    Variables::Serialized::SerializableDateTime lastModified{};

private:
    void RebuildFromSavedObjects();
};

}  // namespace Qev::SaveLoad
