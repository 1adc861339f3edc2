/*
 * Keeps the settings as one JSON object in memory, tagged with the path it was read from. Reads
 * and changes both go through Values(), which loads the file on first use. Changes stay in memory
 * until Save writes the whole object out.
 */
#include "engine/data/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/Fields.h"
#include "engine/data/Files.h"

namespace Engine {

namespace {
struct Store {
    std::string loadedFrom;
    Json values = Json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

// Reloaded whenever the data path changes (a test's temporary folder, --data-dir).
Json& Values() {
    Store& store = TheStore();
    const std::string path = Settings::FilePath();
    if (store.loadedFrom != path) {
        // Marked as loaded before the read, so a missing or broken file is tried once and not
        // again on each access. A missing file gives an empty object without a report.
        store.loadedFrom = path;
        store.values = Json::object();
        if (auto text = Files::ReadAll(path)) {
            // With exceptions off, bad text yields a discarded value, which fails is_object just
            // as a valid array or number does.
            Json parsed = Json::parse(*text, nullptr, false);
            if (parsed.is_object())
                store.values = std::move(parsed);
            else
                Report::Send(Severity::Error, "Settings file '" + path + "' is broken; starting with defaults");
        }
    }
    return store.values;
}
}  // namespace

std::string Settings::FilePath() { return Files::Join(Application::PersistentDataPath(), "settings.json"); }

bool Settings::HasKey(const std::string& key) { return Values().contains(key); }

int Settings::GetInt(const std::string& key, int fallback) {
    auto& v = Values();
    auto it = v.find(key);
    // A value of another type counts as absent: a stored 2.5 or "2" gives the fallback.
    return (it != v.end() && it->is_number_integer()) ? it->get<int>() : fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) {
    auto& v = Values();
    auto it = v.find(key);
    // Integers pass too, so a key set with SetInt to 3 reads as 3.0f.
    return (it != v.end() && it->is_number()) ? it->get<float>() : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    auto& v = Values();
    auto it = v.find(key);
    return (it != v.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

void Settings::SetInt(const std::string& key, int value) { Values()[key] = value; }
void Settings::SetFloat(const std::string& key, float value) { Values()[key] = fields_detail::EncodeFloat(value); }
void Settings::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
void Settings::DeleteKey(const std::string& key) { Values().erase(key); }
void Settings::DeleteAll() { Values() = Json::object(); }

// FilePath() is not empty, so the cleared tag cannot match it and the next Values() call reads the
// file. A Save straight after this therefore writes back what the file held.
void Settings::Reload() { TheStore().loadedFrom.clear(); }

bool Settings::Save() { return Files::WriteAtomic(FilePath(), Values().dump()); }

}  // namespace Engine
