/*
 * Turns one saveable object at a time into a file and back, and names, finds, deletes and sets
 * aside such files. Writing goes from the object's fields to JSON text, through the cipher in
 * enciphered mode, to an atomic write; reading takes these steps in reverse and falls back on the
 * other mode's file name. NameInFolder settles what a file is called for writing, reading and
 * deleting alike, so a change there affects all three. The key is shared by the whole process, and
 * an enciphered file needs the key it was written with.
 */
#include "foundation/saveload/SaveToDisk.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/data/Files.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/singleton/SingletonTypeName.h"
#include "foundation/saveload/Utf16Text.h"
#include "foundation/util/PathExtension.h"
#include "foundation/util/StringCipher.h"

namespace Qev::SaveLoad {

namespace {

// Local to the function, so the key is built at first use. ToFileText and JsonTextOf both read it
// here, and SetEncyptKey assigns through the returned reference.
std::string& Key() {
    static std::string key = SaveToDisk::defaultEncyptKey;
    return key;
}

// Widening byte by byte gives correct UTF-16 only below 0x80, which is why IsUsableKey turns other
// keys away.
std::u16string AsciiUnits(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

LoadReport Report(LoadResult result, std::string path = {}, std::string error = {}) {
    return LoadReport{result, std::move(path), std::move(error)};
}

std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const auto& e : errors) {
        if (!text.empty()) text += "; ";
        text += e;
    }
    return text;
}

// Takes in 0x80 to 0x9F besides the ASCII controls and delete, so U+0085 is caught as well as a
// newline.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// A refused name goes into the log; its control bytes must not break or fake log lines.
std::string Printable(const std::string& name) {
    std::string out;
    for (char c : name) {
        // Plain char may be signed, and a byte such as 0xC3 would then compare below 0x20 and be
        // escaped. Bytes from 0x80 up pass unchanged, which keeps UTF-8 names legible; a newline,
        // 0x0A, splits into the digits 0 and A.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string SaveToDisk::SaveFolder() { return Engine::Application::PersistentDataPath() + "/saveData/"; }

// Ends in a slash because SaveObject and LoadObject append the file name directly: slot 3 gives a
// path ending in /saveData/3/.
std::string SaveToDisk::SlotFolder(int saveSlot) { return SaveFolder() + std::to_string(saveSlot) + "/"; }

std::string SaveToDisk::ConstFolder() { return Extensions::PathExtension::Combine({SaveFolder(), constSaveFolder}); }

const std::string& SaveToDisk::EncyptKey() { return Key(); }

// Fills why only when it refuses. An empty key has no units to combine with the text, and
// AsciiUnits can widen nothing beyond ASCII.
bool SaveToDisk::IsUsableKey(const std::string& key, std::string& why) {
    if (key.empty()) {
        why = "the key is empty";
        return false;
    }
    for (char c : key)
        if (static_cast<unsigned char>(c) >= 0x80) {
            why = "the key holds characters outside ASCII";
            return false;
        }
    return true;
}

// A refusal keeps the previous key, not the default; a caller that wants the default must pass it,
// as ApplyKeySetting does.
bool SaveToDisk::SetEncyptKey(const std::string& key) {
    std::string why;
    if (!IsUsableKey(key, why)) {
        ConsoleLog::PrintError("Save file key refused (" + why + "); the key stays as it was", &LogMessageType::IO);
        return false;
    }
    Key() = key;
    return true;
}

// Units at even positions feed h1 and those at odd positions h2. For "a", h1 becomes 5381 * 33 ^
// 97 = 177604, h2 stays 5381, and the result is 372029373. Enciphered files are named by this
// number, so any change to the arithmetic would cut existing saves off from their objects.
std::int32_t SaveToDisk::NameHash(std::u16string_view units) {
    // Unsigned arithmetic is the 32-bit wrap-around the hash is defined with.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        // A text of odd length ends after an h1 step: "abc" puts a and c in h1 and b in h2. A zero
        // unit ends the hash at either position.
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    // A sum of 2^31 or more comes out negative, so a file name may start with a minus sign.
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t SaveToDisk::NameHash(std::string_view utf8Name) {
    auto units = Utf16Text::FromUtf8(utf8Name);
    // Bytes that are not UTF-8 become one unit each, so every name has a hash and enciphered mode
    // need not refuse one.
    if (!units) units = std::u16string(utf8Name.begin(), utf8Name.end());
    return NameHash(*units);
}

bool SaveToDisk::IsSafeName(const std::string& name, std::string& why) {
    auto units = Utf16Text::FromUtf8(name);
    if (!units) {
        why = "it is not UTF-8 text";
        return false;
    }
    // Refused anywhere in the name, so "a..b" fails too, not only a step to the parent folder.
    if (name.find("..") != std::string::npos) {
        why = "it holds \"..\"";
        return false;
    }
    for (char c : name)
        if (Extensions::PathExtension::IsSeparator(c)) {
            why = "it holds a path separator";
            return false;
        }
    // Tested on UTF-16 units because single bytes would mislead: U+00C0 is a letter, yet its
    // second UTF-8 byte is 0x80, which IsControl would take for a control character.
    for (char16_t u : *units)
        if (IsControl(u)) {
            why = "it holds a control character";
            return false;
        }
    return true;
}

namespace {

// The file name of a save; a name that would leave or hide in its folder names none. Only a
// name that becomes the file's own is checked: a hash is digits and a sign wherever it came from.
std::optional<std::string> NameInFolder(const std::string& name, bool isEncypted, const std::string& overrideName,
                                        bool reportRefusal) {
    if (isEncypted && overrideName.empty()) return std::to_string(SaveToDisk::NameHash(name)) + SaveToDisk::saveFileType;
    // An override takes the place of the hash as well as of the plain name, so with one the file
    // is called the same in both modes.
    const std::string& base = overrideName.empty() ? name : overrideName;
    std::string why;
    if (!SaveToDisk::IsSafeName(base, why)) {
        if (reportRefusal)
            ConsoleLog::PrintError("Refusing \"" + Printable(base) + "\" as a save file name: " + why,
                                   &LogMessageType::IO);
        return std::nullopt;
    }
    return base + SaveToDisk::saveFileType;
}

}  // namespace

std::optional<std::string> SaveToDisk::FileName(const std::string& name, bool isEncypted,
                                                const std::string& overrideName) {
    // Reports a refusal, as the caller means to use this name; the quiet form serves lookups under
    // the other mode's name.
    return NameInFolder(name, isEncypted, overrideName, true);
}

// ---------------------------------------------------------------- writing

std::string SaveToDisk::ToFileText(Engine::Serializable& obj, bool isEncypted) {
    // Text the game put in a string field may not be UTF-8; it is saved mended, never refused.
    std::string text = Engine::Fields::ToJsonValue(obj).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    if (isEncypted) {
        // The cipher works on UTF-16 units, hence the conversion there and back. JsonTextOf calls
        // the same function with the same key to recover the text.
        const auto units = Utf16Text::FromUtf8(text);
        // SaveObject lets this pass to its caller; the manager's SaveGame and SaveObject catch it
        // and count a failed save.
        if (!units) throw std::runtime_error("the JSON text of the object is not UTF-8");
        text = Utf16Text::ToUtf8(Extensions::XOREncryptOrDecrypt(*units, AsciiUnits(EncyptKey())));
    }
    // Added after enciphering, so it is plain in both modes. JsonTextOf strips one line end before
    // deciphering, and the JSON parser skips it as white space in a plain file.
    text += '\n';
    return text;
}

bool SaveToDisk::Save(ISaveableObject& obj, int saveSlot, bool isEncypted, const std::string& overrideName) {
    return SaveObject(obj, SlotFolder(saveSlot), isEncypted, overrideName);
}

bool SaveToDisk::ConstSave(ISaveableObject& obj, bool isEncypted, const std::string& overrideName) {
    return SaveObject(obj, ConstFolder(), isEncypted, overrideName);
}

bool SaveToDisk::SaveObject(ISaveableObject& obj, const std::string& folder, bool isEncypted,
                            const std::string& overrideName) {
    const std::string name = obj.SaveName();
    const auto fileName = FileName(name, isEncypted, overrideName);
    if (!fileName) {
        ConsoleLog::PrintError("Unable to save " + Printable(name), &LogMessageType::IO);
        return false;
    }
    // Built in full before any file is touched, so an exception here leaves the earlier save as it
    // was.
    const std::string text = ToFileText(obj.SavedFields(), isEncypted);
    // The write makes the folder, once per batch of writes.
    if (!Engine::Files::WriteAtomic(folder + *fileName, text)) {
        ConsoleLog::PrintError("Unable to save " + name, &LogMessageType::IO);
        return false;
    }
    // While a WriteBatch is open this does not yet mean that the file is in place; Commit has the
    // last word.
    return true;
}

// ---------------------------------------------------------------- reading

std::vector<std::string> SaveToDisk::ApplySavedFields(Engine::Serializable& obj, Engine::Json json) {
    // These three fields decide whether and where the object is saved and which manager it belongs
    // to, so a file must not change them. Erasing a missing key does nothing, and json is the
    // function's own copy.
    if (json.is_object()) {
        json.erase("needSaving");
        json.erase("constSave");
        json.erase("saveManager");
    }
    return Engine::Fields::Overwrite(obj, json);
}

std::optional<std::string> SaveToDisk::JsonTextOf(std::string_view bytes, bool isEncypted, std::string& why) {
    if (!isEncypted) return std::string(bytes);
    auto units = Utf16Text::FromUtf8(bytes);
    if (!units) {
        why = "the file is not UTF-8 text";
        return std::nullopt;
    }
    // Only the line end the writer added goes; an enciphered unit may itself be an LF.
    if (!units->empty() && units->back() == u'\n') units->pop_back();
    std::u16string plain = Extensions::XOREncryptOrDecrypt(*units, AsciiUnits(EncyptKey()));
    // Drops whatever follows the last brace, so {"a":1}xy becomes {"a":1}. Under a wrong key there
    // may be no brace, which fails here, or a stray one, which leaves text for the parser to
    // judge.
    const std::size_t close = plain.rfind(u'}');
    if (close == std::u16string::npos) {
        why = "the deciphered text holds no JSON object";
        return std::nullopt;
    }
    plain.resize(close + 1);
    return Utf16Text::ToUtf8(plain);
}

LoadReport SaveToDisk::ReadFileText(Engine::Serializable& obj, std::string_view bytes, bool isEncypted) {
    const std::string rejected =
        "Cannot deserialize JSON to new instances of type '" + SingletonTypeName::Demangled(typeid(obj)) + ".'";
    try {
        std::string_view body = bytes;
        // The byte order mark has to go before deciphering, where it would count as the first
        // enciphered unit.
        if (body.size() >= 3 && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
        // An empty file counts as no save instead of damage: it is not moved aside, and LoadGame
        // gives a slot object its defaults as if the file were missing.
        if (body.empty()) return Report(LoadResult::NotFound);
        std::string why;
        const auto text = JsonTextOf(body, isEncypted, why);
        if (!text) return Report(LoadResult::Failed, {}, rejected + " (" + why + ")");
        // With exceptions switched off, bad text gives a discarded value, which the next line
        // tests.
        Engine::Json json = Engine::Json::parse(*text, nullptr, false);
        if (json.is_discarded()) return Report(LoadResult::Failed, {}, rejected + " (not valid JSON)");
        if (!json.is_object())
            return Report(LoadResult::Failed, {}, rejected + " (expected a JSON object, got " + json.type_name() + ")");
        // Overwrite works on obj itself and nothing is rolled back here; the manager's Read
        // answers a Failed report with ResetToDefaults.
        const auto errors = ApplySavedFields(obj, std::move(json));
        if (!errors.empty()) return Report(LoadResult::Failed, {}, rejected + " (" + Joined(errors) + ")");
        return Report(LoadResult::Loaded);
    } catch (const std::exception& e) {
        return Report(LoadResult::Failed, {}, rejected + " (" + e.what() + ")");
    }
}

LoadReport SaveToDisk::Load(ISaveableObject& obj, int saveSlot, bool isEncypted, const std::string& overrideName) {
    return LoadObject(obj, SlotFolder(saveSlot), isEncypted, overrideName);
}

LoadReport SaveToDisk::ConstLoad(ISaveableObject& obj, bool isEncypted) {
    return LoadObject(obj, ConstFolder(), isEncypted);
}

LoadReport SaveToDisk::LoadObject(ISaveableObject& obj, const std::string& folder, bool isEncypted,
                                  const std::string& overrideName) {
    const std::string name = obj.SaveName();
    const auto fileName = FileName(name, isEncypted, overrideName);
    // Kept apart from Failed because no file is involved, so there is nothing to set aside.
    if (!fileName) return Report(LoadResult::Refused, {}, "\"" + name + "\" cannot name a save file");

    auto readAt = [&](const std::string& path, bool encyptedFile) {
        const auto bytes = Engine::Files::ReadAll(path);
        // The path goes into the report even when nothing could be read, as the manager needs it
        // to move the file aside.
        if (!bytes) return Report(LoadResult::Failed, path, "the file could not be read");
        LoadReport report = ReadFileText(obj.SavedFields(), *bytes, encyptedFile);
        report.path = path;
        return report;
    };

    const std::string path = folder + *fileName;
    // The current mode's file settles the matter even when it fails; an older file under the other
    // name is not tried in its place.
    if (Engine::Files::Exists(path)) return readAt(path, isEncypted);

    // Saved before the mode was switched. A file there that does not read is not taken for
    // damage: under the other mode's name it may well be another object's.
    const auto otherName = NameInFolder(name, !isEncypted, overrideName, false);
    // Empty when plain mode refuses a name that hashing accepts. With an override both paths are
    // equal, and that path has just been found missing.
    const std::string otherPath = otherName ? folder + *otherName : std::string();
    if (!otherPath.empty() && otherPath != path && Engine::Files::Exists(otherPath)) {
        LoadReport report = readAt(otherPath, !isEncypted);
        // A good read ends here; the next save then writes under the current mode's name, which
        // takes precedence from then on. A failed one becomes NotFound below, so the manager
        // leaves the file where it is.
        if (report.result != LoadResult::Failed) return report;
        ConsoleLog::PrintWarning("Save of " + name + " not read from " + otherPath + ": " + report.error,
                                 &LogMessageType::IO);
    }
    return Report(LoadResult::NotFound);
}

// ---------------------------------------------------------------- deleting

bool SaveToDisk::ClearSave(ISaveableObject& obj, int saveSlot, bool isEncypted) {
    return ClearSaveObject(obj, SlotFolder(saveSlot), isEncypted);
}

bool SaveToDisk::ClearSave(ISaveableObject& obj, bool isEncypted) {
    return ClearSaveObject(obj, ConstFolder(), isEncypted);
}

bool SaveToDisk::ClearSaveObject(ISaveableObject& obj, const std::string& folder, bool isEncypted) {
    const std::string name = obj.SaveName();
    bool ok = true;
    // Both modes' files go: a file left under the other name would be read back by the fallback.
    for (bool mode : {isEncypted, !isEncypted}) {
        // The other mode's name is only looked for: a name plain mode refuses has no file there.
        const auto fileName = NameInFolder(name, mode, {}, mode == isEncypted);
        if (!fileName) {
            // Only a refusal in the requested mode counts as failure. For an enciphered "a/b", the
            // first pass clears the hashed file, the second finds no plain name, and ok stays
            // true.
            ok = ok && mode != isEncypted;
            continue;
        }
        const std::string path = Extensions::PathExtension::Combine({folder, *fileName});
        // A missing file is no failure, so clearing twice still returns true.
        if (!Engine::Files::Exists(path)) continue;
        if (!Engine::Files::Remove(path)) {
            ConsoleLog::PrintError("Unable to delete " + name, &LogMessageType::IO);
            ok = false;
        }
    }
    return ok;
}

std::optional<std::chrono::system_clock::time_point> SaveToDisk::NewestSaveIn(const std::string& folder) {
    namespace fs = std::filesystem;
    std::optional<std::chrono::system_clock::time_point> newest;
    for (const std::string& entry : Engine::Files::List(folder)) {
        // Files renamed by MoveAside end in .corrupt or a number and drop out here, so damaged
        // saves alone do not make a slot look used.
        if (entry.size() <= saveFileType.size() || !entry.ends_with(saveFileType)) continue;
        std::error_code ec;
        const fs::path path = fs::path(folder) / entry;
        // The error_code forms do not throw if a file vanishes after the listing; such an entry is
        // skipped.
        if (!fs::is_regular_file(path, ec)) continue;
        const auto written = fs::last_write_time(path, ec);
        if (ec) continue;
        // File times have a clock of their own, so they are converted to system_clock, which the
        // result and its callers use.
        const auto when = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written));
        if (!newest || when > *newest) newest = when;
    }
    return newest;
}

std::string SaveToDisk::MoveAside(const std::string& path) {
    std::string target = path + ".corrupt";
    // Files set aside earlier are kept: with .corrupt and .corrupt.2 present, the next one becomes
    // .corrupt.3. An empty result means that the rename failed and the file is still at its old
    // path.
    for (int n = 2; Engine::Files::Exists(target); ++n) target = path + ".corrupt." + std::to_string(n);
    return Engine::Files::Rename(path, target) ? target : std::string();
}

}  // namespace Qev::SaveLoad
