#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Engine {

// The store of data assets under Data/. Paths are normalised (either slash, any case, a leading
// "Data/" optional, no extension), each file is read once and shared by everyone.
// A file is {"type": "FloatVariable", ...fields}.
class Assets {
public:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;
    static void RegisterType(const std::string& typeName, Factory factory);
    static bool HasType(const std::string& typeName);
    // Lets a plain file (".ogg", ".svg"...) stand for an asset of a registered type when no JSON
    // asset has its path; the asset is made with no fields and reads its file in OnCreated.
    static void RegisterFileType(const std::string& extension, const std::string& typeName);

    // Points the store at a folder and indexes it; loaded assets are dropped.
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    static std::string Normalise(const std::string& resourcePath);

    static DataAsset* LoadAny(const std::string& resourcePath);
    template <class T>
    static T* Load(const std::string& resourcePath) {
        DataAsset* any = LoadAny(resourcePath);
        if (!any) return nullptr;
        auto* typed = dynamic_cast<T*>(any);
        if (!typed) ReportWrongType(resourcePath, any->TypeName());
        return typed;
    }
    // Every asset of the type under the folder and its sub-folders, ordered by path.
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (DataAsset* any : LoadAllUnder(folder))
            if (auto* typed = dynamic_cast<T*>(any)) out.push_back(typed);
        return out;
    }
    static std::vector<DataAsset*> LoadAllUnder(const std::string& folder);

    // An asset made in code (tests, run-time copies); owned by the store like a loaded one.
    template <class T>
    static T* Create(const std::string& name) {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Adopt(std::move(owned), name);
        return raw;
    }

    // The real file behind a resource path with one of the extensions (".svg", ".png", ".ogg"...).
    static std::string FindFile(const std::string& resourcePath, const std::vector<std::string>& extensions);
    // Resource paths of every indexed file under the folder with one of the extensions.
    static std::vector<std::string> FindFiles(const std::string& folder, const std::vector<std::string>& extensions);

    // Calls OnDisabled on every asset and drops them all.
    static void UnloadAll();
    static std::vector<DataAsset*> Loaded();

private:
    static void ReportWrongType(const std::string& path, const std::string& actual);
    static void Adopt(std::unique_ptr<DataAsset> asset, const std::string& name);
};

// `ENGINE_REGISTER_ASSET(FloatVariable)` next to a type's definition lets files name it.
#define ENGINE_ASSET_CONCAT2(a, b) a##b
#define ENGINE_ASSET_CONCAT(a, b) ENGINE_ASSET_CONCAT2(a, b)
#define ENGINE_REGISTER_ASSET_AS(Type, Name)                                                              \
    static const bool ENGINE_ASSET_CONCAT(engineAssetRegistered_, __COUNTER__) = [] {                    \
        ::Engine::Assets::RegisterType(Name, [] { return std::unique_ptr<::Engine::DataAsset>(new Type()); }); \
        return true;                                                                                      \
    }()
#define ENGINE_REGISTER_ASSET(Type) ENGINE_REGISTER_ASSET_AS(Type, #Type)

}  // namespace Engine
