#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "foundation/saveload/ISaveableObject.h"

namespace Qev::SaveLoad {

// How reading one save file went.
enum class LoadResult {
    Loaded,    // a file was found and its fields read
    NotFound,  // no file (or an empty one): nothing was saved
    Refused,   // the object's name cannot name a file; nothing was read
    Failed,    // the file is there but cannot be read; the object may be half overwritten
};

struct LoadReport {
    LoadResult result = LoadResult::NotFound;
    // The file that was read or failed; empty when none was found.
    std::string path{};
    std::string error{};
    bool IsLoaded() const { return result == LoadResult::Loaded; }
};

// One file per saveable object: the compact JSON of its saved fields, in enciphered mode XORed
// unit by unit with the key, then one LF that is never enciphered. Slot objects live in
// saveData/<slot>/, cross-slot objects in saveData/Const/. Every write goes through a temporary
// file and a rename, so a crash leaves the old file or the new one.
class SaveToDisk {
public:
    SaveToDisk() = delete;

    static inline const std::string constSaveFolder = "/Const/";
    static inline const std::string saveFileType = ".data";
    static inline const std::string defaultEncyptKey = "wuxdamqa";

    // The persistent data path + "/saveData/"; read at each use so a changed data folder counts.
    static std::string SaveFolder();
    static std::string SlotFolder(int saveSlot);
    static std::string ConstFolder();

    // The cipher key. A key must be non-empty ASCII (units below 128, so enciphered text stays
    // encodable); anything else is refused with an error and the key stays as it was.
    static const std::string& EncyptKey();
    static bool SetEncyptKey(const std::string& key);
    static bool IsUsableKey(const std::string& key, std::string& why);

    // The name hash of enciphered mode, over the name's UTF-16 units.
    static std::int32_t NameHash(std::u16string_view units);
    static std::int32_t NameHash(std::string_view utf8Name);
    // False (with the reason) for a name that would leave its folder or hide in it: a path
    // separator, "..", a control character, or bytes that are not UTF-8.
    static bool IsSafeName(const std::string& name, std::string& why);
    // The file's name in the folder; none (logged) for a refused name. Only a name that becomes
    // the file's (plain mode, or an override) is checked: a hashed name always stays in its folder.
    static std::optional<std::string> FileName(const std::string& name, bool isEncypted,
                                               const std::string& overrideName = {});

    // --- writing. False after an input/output failure, which is logged ("Unable to save " + name).
    static bool Save(ISaveableObject& obj, int saveSlot, bool isEncypted, const std::string& overrideName = {});
    static bool ConstSave(ISaveableObject& obj, bool isEncypted, const std::string& overrideName = {});
    static bool SaveObject(ISaveableObject& obj, const std::string& folder, bool isEncypted,
                           const std::string& overrideName = {});

    // --- reading. A file missing under this mode's name is looked for under the other mode's.
    static LoadReport Load(ISaveableObject& obj, int saveSlot, bool isEncypted, const std::string& overrideName = {});
    static LoadReport ConstLoad(ISaveableObject& obj, bool isEncypted);
    static LoadReport LoadObject(ISaveableObject& obj, const std::string& folder, bool isEncypted,
                                 const std::string& overrideName = {});

    // --- deleting; a missing file is no error. Files of both modes go.
    static bool ClearSave(ISaveableObject& obj, int saveSlot, bool isEncypted);
    static bool ClearSave(ISaveableObject& obj, bool isEncypted);
    static bool ClearSaveObject(ISaveableObject& obj, const std::string& folder, bool isEncypted);

    // --- the text itself
    // The whole file: JSON, enciphered or not, and the closing LF.
    static std::string ToFileText(Engine::Serializable& obj, bool isEncypted);
    // Reads a file's bytes into the object. Fails, and says why, on anything that is not a JSON
    // object of the object's fields; never throws.
    static LoadReport ReadFileText(Engine::Serializable& obj, std::string_view fileBytes, bool isEncypted);
    // The JSON text inside a file's bytes (after any byte-order mark); none, with the reason, when
    // there is none.
    static std::optional<std::string> JsonTextOf(std::string_view fileBytes, bool isEncypted, std::string& why);

    // Overwrites the fields present in the JSON, except those that decide where the object is
    // saved (needSaving, constSave, saveManager): a file never moves its own object. Returns the
    // field errors.
    static std::vector<std::string> ApplySavedFields(Engine::Serializable& obj, Engine::Json json);

    // When the newest object file in the folder was written; none when the folder holds none
    // (files set aside and unfinished writes are not saved objects).
    static std::optional<std::chrono::system_clock::time_point> NewestSaveIn(const std::string& folder);

    // Moves an unreadable file aside as "<file>.corrupt" (numbered when one is already there), so
    // the next save cannot overwrite it. Returns the new path, or empty when the move failed.
    static std::string MoveAside(const std::string& path);
};

}  // namespace Qev::SaveLoad
