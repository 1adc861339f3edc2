#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/data/Fields.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

// Objects to and from JSON files through their saved fields (Engine::Serializable): a type without
// a field list is refused. Every refusal and failure is logged and answered with false.
class JsonLoader {
public:
    JsonLoader() = delete;

    template <class T>
    static bool SaveObjectToJson(T* obj, const std::string& path, bool doPrintPretty = true) {
        if constexpr (!std::is_base_of_v<Engine::Serializable, T>) {
            (void)obj, (void)path, (void)doPrintPretty;
            return RefuseUnserializable();
        } else {
            if (obj == nullptr) return RefuseUnserializable();
            return SaveFields(*obj, path, doPrintPretty);
        }
    }

    // None for empty text; otherwise a new T read from the JSON. True when obj is set.
    template <class T>
    static bool ObjectFromJson(std::unique_ptr<T>& obj, const std::string& json) {
        static_assert(std::is_base_of_v<Engine::Serializable, T>, "T must list its saved fields");
        obj.reset();
        if (json.empty()) return false;
        auto made = std::make_unique<T>();
        if (!ReadFields(*made, json)) return false;
        obj = std::move(made);
        return true;
    }

    template <class T>
    static bool LoadJsonObjectFromFile(std::unique_ptr<T>& obj, const std::string& path) {
        obj.reset();
        std::string text;
        if (!ReadFile(path, text)) return false;
        return ObjectFromJson(obj, text);
    }

private:
    static bool RefuseUnserializable();
    static bool SaveFields(Engine::Serializable& obj, const std::string& path, bool pretty);
    // False, logged, for text that is not a JSON object of the type's fields.
    static bool ReadFields(Engine::Serializable& obj, const std::string& json);
    static bool ReadFile(const std::string& path, std::string& out);
};

}  // namespace Qev
