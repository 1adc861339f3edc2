#pragma once

#include <string>

namespace Engine {
class Object;
}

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
    // The engine object behind it (its name names the file; destroyed ones are skipped).
    virtual Engine::Object& AsObject() = 0;
};

}  // namespace Qev::SaveLoad
