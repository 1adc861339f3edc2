#pragma once

#include <string>

namespace Engine {
class Object;
class Serializable;
}  // namespace Engine

namespace Qev::SaveLoad {

class SaveLoadManager;

// Everything the save manager stores: it writes its own file and reads it back itself.
class ISaveableObject {
public:
    virtual ~ISaveableObject() = default;
    virtual bool NeedSaving() = 0;
    virtual bool NeedConstSave() = 0;
    virtual SaveLoadManager* SaveManager() = 0;
    // Back to the fresh state; used when saves are cleared.
    virtual void Reset() = 0;
    // The engine object behind it (destroyed ones are skipped).
    virtual Engine::Object& AsObject() = 0;
    // What its file is named after: a data asset's name, a scene component's node name.
    virtual std::string SaveName() = 0;
    // The fields its file holds.
    virtual Engine::Serializable& SavedFields() = 0;
    // Puts back the saved fields as they were before any save was read into the object, then
    // Reset(): what an object gets when its slot holds nothing for it or its file is unreadable.
    virtual void ResetToDefaults() = 0;
};

}  // namespace Qev::SaveLoad
