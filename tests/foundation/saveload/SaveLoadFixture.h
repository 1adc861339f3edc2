#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "support/TestWorld.h"

namespace SaveLoadTesting {

// A headless world on the save-load test assets, with the console captured.
class SaveLoadFixture : public ::testing::Test {
public:
    // A file's bytes in enciphered mode with the current key: the text enciphered, then an LF.
    static std::string EncipheredFile(const std::string& jsonText);

protected:
    static inline const std::string kManagerPath = "data/Util/SaveLoading/SaveManager";

    void SetUp() override;
    void TearDown() override;

    // A copy of the test assets in a temporary folder, with files added or replaced
    // (relative path to JSON text), used as the asset root.
    void UseAssetCopy(const std::map<std::string, std::string>& files);
    void Restart();

    Qev::SaveLoad::SaveLoadManager& Manager();
    template <class T>
    T& Asset(const std::string& path) {
        T* asset = Engine::Assets::Load<T>(path);
        if (asset == nullptr) throw std::runtime_error("test asset missing: " + path);
        return *asset;
    }

    // Where the manager's current mode puts an object's file.
    std::string SlotFile(int slot, const std::string& name) const;
    std::string ConstFile(const std::string& name) const;

    static void WriteFile(const std::string& path, const std::string& bytes);
    static std::optional<std::string> ReadFile(const std::string& path);
    static std::vector<std::string> FilesIn(const std::string& folder);

    bool Logged(const std::string& part) const;
    int CountLogged(const std::string& part) const;
    void ClearLog() { log.clear(); }

    std::unique_ptr<Testing::TestWorld> world;
    std::vector<std::string> log;
    std::string assetCopy;
};

}  // namespace SaveLoadTesting
