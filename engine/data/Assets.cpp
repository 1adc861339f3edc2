/*
 * Finds data files under one root folder and turns them into assets that are shared by path. The
 * folder is walked once, on first need, into an index from a normalised path without extension to
 * its files; lookups go through that index. Loading prefers a JSON file, whose "type" picks the
 * factory, and otherwise tries the registered file types. A loaded asset stays in the store, and
 * the same path gives the same object until everything is unloaded. Types must therefore be
 * registered before the first load that needs them.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/Files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
struct Store {
    std::map<std::string, Assets::Factory> factories;
    std::vector<std::pair<std::string, std::string>> fileTypes;  // extension -> type name
    std::string root;
    bool indexed = false;
    // A path can have several files because the extension is dropped: "icons/a.png" and
    // "icons/a.json" both stand under "icons/a".
    std::map<std::string, std::vector<std::string>> index;  // normalised path -> files
    std::map<std::string, std::unique_ptr<DataAsset>> loaded;
    // Assets handed over through Adopt, which have no path to be found by.
    std::vector<std::unique_ptr<DataAsset>> made;
    // Bare pointers to assets owned by the two containers above.
    std::vector<DataAsset*> order;  // loading order, for Loaded()
};
Store& S() {
    static Store store;
    return store;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Compares whole path parts, so "/data2" does not count as under "/data", as a comparison of text
// would have it. The folder counts as under itself.
bool IsUnder(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

void Index() {
    auto& s = S();
    if (s.indexed) return;
    // Set before the walk, so a missing folder is reported once and not on every lookup. SetRoot
    // lowers it again.
    s.indexed = true;
    s.index.clear();
    if (s.root.empty()) s.root = Application::DataPath();
    std::error_code ec;
    if (!fs::is_directory(s.root, ec)) {
        Report::Send(Severity::Error, "Data folder '" + s.root + "' not found; no data assets can load");
        return;
    }
    // The walk hands out paths that start with the root as given, so a file's place in the folder
    // is its path less the root, with no look at the disk. The walk does not enter linked folders;
    // a linked file counts only when what it leads to is inside the folder too.
    const fs::path root(s.root);
    // Resolved only when the first linked file turns up, and kept for the rest of the walk.
    fs::path realRoot;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        if (it->is_symlink(entryError)) {
            if (realRoot.empty()) realRoot = fs::canonical(root, entryError);
            const fs::path target = fs::canonical(it->path(), entryError);
            if (entryError || realRoot.empty() || !IsUnder(target, realRoot)) continue;
        }
        fs::path rel = it->path().lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..") continue;
        // The key is in lower case and without its last extension; the stored file path keeps its
        // own spelling for opening the file.
        rel.replace_extension();
        s.index[Lower(rel.generic_string())].push_back(it->path().string());
    }
}

std::string Extension(const std::string& file) { return Lower(fs::path(file).extension().string()); }
}  // namespace

void Assets::RegisterType(const std::string& typeName, Factory factory) { S().factories[typeName] = std::move(factory); }
bool Assets::HasType(const std::string& typeName) { return S().factories.count(typeName) > 0; }
// The extension includes its dot, as in ".png", because it is compared with what the file system
// library returns. Earlier registrations win when a path has several matching files.
void Assets::RegisterFileType(const std::string& extension, const std::string& typeName) {
    S().fileTypes.emplace_back(Lower(extension), typeName);
}

void Assets::SetRoot(const std::string& folder) {
    // Assets of the old folder go first, since their keys would mean other files under the new
    // one. The new folder is read on the next lookup.
    UnloadAll();
    S().root = folder;
    S().indexed = false;
}

const std::string& Assets::Root() {
    Index();
    return S().root;
}

// Brings the spellings of a path to one key: "Data\Items//Sword.JSON" becomes
// "data/items/sword.json", loses "data/" and then ".json", and ends as "items/sword". Other
// extensions stay, and index keys have theirs removed, so such files are asked for without one.
std::string Assets::Normalise(const std::string& resourcePath) {
    std::string p;
    p.reserve(resourcePath.size());
    for (char c : resourcePath) {
        char ch = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ch == '/' && (p.empty() || p.back() == '/')) continue;
        p.push_back(ch);
    }
    while (!p.empty() && (p.back() == '/' || p.back() == ' ')) p.pop_back();
    if (p.rfind("data/", 0) == 0) p.erase(0, 5);
    if (p == "data") p.clear();
    if (p.size() > 5 && p.compare(p.size() - 5, 5, ".json") == 0) p.resize(p.size() - 5);
    return p;
}

// Null on failure, with a report. Failures are not remembered, so asking again tries and reports
// again.
DataAsset* Assets::LoadAny(const std::string& resourcePath) {
    Index();
    auto& s = S();
    const std::string key = Normalise(resourcePath);
    // May be an asset whose own load is still under way, when two refer to each other: the inner
    // one then sees it with its fields partly read and before its OnCreated.
    if (auto it = s.loaded.find(key); it != s.loaded.end()) return it->second.get();

    std::string file;
    auto indexed = s.index.find(key);
    if (indexed != s.index.end())
        for (auto& f : indexed->second)
            if (Extension(f) == ".json") file = f;
    if (file.empty() && indexed != s.index.end()) {
        // Reached only when the path has no JSON file. The asset gets its name, path and type, but
        // no fields are read; the rest is left to its hooks.
        for (auto& [extension, typeName] : s.fileTypes)
            for (auto& f : indexed->second)
                if (Extension(f) == extension && s.factories.count(typeName)) {
                    std::unique_ptr<DataAsset> asset = s.factories[typeName]();
                    DataAsset* raw = asset.get();
                    raw->SetName(fs::path(f).stem().string());
                    raw->resourcePath_ = key;
                    raw->typeName_ = typeName;
                    s.loaded[key] = std::move(asset);
                    s.order.push_back(raw);
                    // In the store before the hooks, and it stays there if one throws: the caller
                    // gets the asset anyway, and later loads return it without running the hooks
                    // again.
                    try {
                        raw->OnCreated();
                        raw->OnEnabled();
                    } catch (const std::exception& e) {
                        Report::Send(Severity::Error, "Asset file '" + f + "' failed to load: " + e.what());
                    }
                    return raw;
                }
    }
    if (file.empty()) {
        Report::Send(Severity::Error, "No data asset at '" + resourcePath + "'");
        return nullptr;
    }
    auto text = Files::ReadAll(file);
    if (!text) {
        Report::Send(Severity::Error, "Could not read data asset '" + file + "'");
        return nullptr;
    }
    // Parsing with exceptions off gives a discarded value for bad text, which the next check
    // catches.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Report::Send(Severity::Error, "Data asset '" + file + "' is not a JSON object");
        return nullptr;
    }
    auto typeIt = json.find("type");
    if (typeIt == json.end() || !typeIt->is_string()) {
        Report::Send(Severity::Error, "Data asset '" + file + "' has no \"type\"");
        return nullptr;
    }
    const std::string typeName = typeIt->get<std::string>();
    auto factory = s.factories.find(typeName);
    if (factory == s.factories.end()) {
        Report::Send(Severity::Error, "Data asset '" + file + "' names unknown type '" + typeName + "'");
        return nullptr;
    }
    std::unique_ptr<DataAsset> asset = factory->second();
    DataAsset* raw = asset.get();
    raw->SetName(fs::path(file).stem().string());
    raw->resourcePath_ = key;
    raw->typeName_ = typeName;
    // In the store before its fields are read, so assets that refer to each other resolve.
    s.loaded[key] = std::move(asset);
    s.order.push_back(raw);
    // A field that cannot be read is only a warning. An exception stops the remaining steps, but
    // the asset stays in the store and is returned as far as it got.
    try {
        for (auto& error : Fields::Overwrite(*raw, json))
            Report::Send(Severity::Warning, "Data asset '" + file + "' field " + error);
        raw->OnCreated();
        raw->OnEnabled();
    } catch (const std::exception& e) {
        Report::Send(Severity::Error, "Data asset '" + file + "' failed to load: " + e.what());
    }
    return raw;
}

std::vector<DataAsset*> Assets::LoadAllUnder(const std::string& folder) {
    Index();
    std::string prefix = Normalise(folder);
    // The slash keeps "items" from matching "items2/sword". Keys are sorted, so those that share
    // the prefix stand together and the walk can stop at the first that does not.
    if (!prefix.empty()) prefix += "/";
    // Collected before anything loads, so no place in the index is held while asset hooks run.
    std::vector<std::string> keys;
    for (auto it = S().index.lower_bound(prefix); it != S().index.end() && it->first.starts_with(prefix); ++it)
        if (std::any_of(it->second.begin(), it->second.end(), [](auto& f) { return Extension(f) == ".json"; }))
            keys.push_back(it->first);
    std::vector<DataAsset*> out;
    for (auto& key : keys)
        if (DataAsset* a = LoadAny(key)) out.push_back(a);
    return out;
}

// The order of the extensions is the order of preference, and each includes its dot. Empty when
// nothing matches.
std::string Assets::FindFile(const std::string& resourcePath, const std::vector<std::string>& extensions) {
    Index();
    auto it = S().index.find(Normalise(resourcePath));
    if (it == S().index.end()) return {};
    for (auto& ext : extensions)
        for (auto& f : it->second)
            if (Extension(f) == Lower(ext)) return f;
    return {};
}

// Returns keys and not file paths, each once however many of the extensions it has, subfolders
// included. FindFile turns a key into its file.
std::vector<std::string> Assets::FindFiles(const std::string& folder, const std::vector<std::string>& extensions) {
    Index();
    std::string prefix = Normalise(folder);
    if (!prefix.empty()) prefix += "/";
    std::vector<std::string> out;
    for (auto it = S().index.lower_bound(prefix); it != S().index.end() && it->first.starts_with(prefix); ++it) {
        const auto& [key, files] = *it;
        for (auto& ext : extensions)
            if (std::any_of(files.begin(), files.end(), [&](auto& f) { return Extension(f) == Lower(ext); })) {
                out.push_back(key);
                break;
            }
    }
    return out;
}

// Every asset gets its OnDisabled while all of them still exist, and only then are they freed. An
// exception is swallowed so the others still get theirs. Pointers handed out earlier are dead
// afterwards.
void Assets::UnloadAll() {
    auto& s = S();
    for (DataAsset* a : s.order) {
        try {
            a->OnDisabled();
        } catch (...) {
        }
    }
    s.order.clear();
    s.loaded.clear();
    s.made.clear();
}

// A copy, so the caller may load more while going through it; adopted assets are included.
std::vector<DataAsset*> Assets::Loaded() { return S().order; }

void Assets::ReportWrongType(const std::string& path, const std::string& actual) {
    Report::Send(Severity::Error, "Data asset '" + path + "' is a " + actual + ", not the type asked for");
}

// Takes ownership of an asset made in code, which must not be null. Unlike in LoadAny, an
// exception from its hooks reaches the caller, with the asset already in the store.
void Assets::Adopt(std::unique_ptr<DataAsset> asset, const std::string& name) {
    asset->SetName(name);
    DataAsset* raw = asset.get();
    S().made.push_back(std::move(asset));
    S().order.push_back(raw);
    raw->OnCreated();
    raw->OnEnabled();
}

DataAsset* LoadAssetForField(const std::string& path) { return Assets::LoadAny(path); }

// A field that holds no asset gives an empty path.
std::string AssetPathForField(const DataAsset* asset) { return asset ? asset->ResourcePath() : std::string(); }

}  // namespace Engine
