/*
 * Does the untemplated work behind the JSON templates, which settle the type and then call in
 * here. Saving turns fields into a JSON value, then text, then a file; loading reads the file's
 * text first and fills the fields in a separate step.
 */
#include "foundation/util/JsonLoader.h"

#include "engine/data/Files.h"

namespace Qev {

bool JsonLoader::RefuseUnserializable() {
    ConsoleLog::PrintWarning("Object is not set to be serialized and won't be converted to json", &LogMessageType::WARNING);
    return false;
}

bool JsonLoader::SaveFields(Engine::Serializable& obj, const std::string& path, bool pretty) {
    Engine::Json json = Engine::Fields::ToJsonValue(obj);
    // Stops before the file is touched, so an earlier save at that path survives.
    if (json.empty()) {
        ConsoleLog::PrintWarning("Object was not converted to json correctly", &LogMessageType::WARNING);
        return false;
    }
    // An indent of -1 gives a single line. The replace handler substitutes invalid UTF-8, where
    // the default one would throw.
    const std::string text = json.dump(pretty ? 4 : -1, ' ', false, Engine::Json::error_handler_t::replace);
    if (path.empty() || !Engine::Files::WriteAtomic(path, text)) {
        ConsoleLog::PrintWarning("Could not write the json file " + path, &LogMessageType::IO);
        return false;
    }
    return true;
}

bool JsonLoader::ReadFields(Engine::Serializable& obj, const std::string& json) {
    const std::vector<std::string> errors = Engine::Fields::Overwrite(obj, json);
    if (errors.empty()) return true;
    std::string joined;
    // Two errors a and b are logged as "a; b".
    for (const auto& e : errors) joined += (joined.empty() ? "" : "; ") + e;
    ConsoleLog::PrintWarning("Could not read the object from json: " + joined, &LogMessageType::WARNING);
    return false;
}

bool JsonLoader::ReadFile(const std::string& path, std::string& out) {
    if (path.empty() || !Engine::Files::Exists(path)) return false;
    std::optional<std::string> text = Engine::Files::ReadAll(path);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

}  // namespace Qev
