#pragma once

#include <string>

namespace Engine {

// Stored key-value settings: one JSON file in the persistent data path, written atomically.
class Settings {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file now; changes are also saved when the app quits.
    static bool Save();
    static std::string FilePath();
    // Forgets unsaved changes; the next read takes the file again, as a fresh start of the app would.
    static void Reload();
};

}  // namespace Engine
