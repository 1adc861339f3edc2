/*
 * Runs each test in a fresh world and gathers the console lines it prints, stripped of tags, in
 * log, which Logged and CountLogged search. SlotFile and ConstFile follow the manager's mode at
 * the moment of the call, so a path taken before a mode change names the other mode's file. The
 * write hook, the sink and the key outlive a test, so TearDown puts them back.
 */
#include "SaveLoadFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/saveload/Utf16Text.h"
#include "foundation/util/StringCipher.h"
#include "TestRecords.h"

namespace SaveLoadTesting {

ENGINE_REGISTER_ASSET(TestDishRecord);

namespace fs = std::filesystem;
using Qev::SaveLoad::SaveToDisk;

void SaveLoadFixture::SetUp() {
    world = std::make_unique<Testing::TestWorld>();
    world->UseAssetRoot(VORNEL_TEST_ASSETS "/saveload");
    // The sink captures this, so TearDown has to remove it before the fixture dies. It is set
    // last, so messages from building the world are not in log.
    Engine::Console::SetSink([this](Engine::ConsoleEntry, const std::string& text) {
        log.push_back(Engine::Console::StripTags(text));
    });
}

void SaveLoadFixture::TearDown() {
    Engine::Files::SetWriteHookForTesting({});
    world.reset();
    Engine::Console::SetSink({});
    SaveToDisk::SetEncyptKey(SaveToDisk::defaultEncyptKey);
    if (!assetCopy.empty()) fs::remove_all(assetCopy);
}

void SaveLoadFixture::UseAssetCopy(const std::map<std::string, std::string>& files) {
    // A second call in one test keeps the folder, so files replaced earlier stay replaced unless
    // named again.
    if (assetCopy.empty()) {
        std::string pattern = (fs::temp_directory_path() / "saveload-assets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        assetCopy = pattern;
        fs::copy(VORNEL_TEST_ASSETS "/saveload", assetCopy, fs::copy_options::recursive);
    }
    for (const auto& [path, text] : files) WriteFile(assetCopy + "/" + path, text);
    world->UseAssetRoot(assetCopy);
}

void SaveLoadFixture::Restart() { world->Restart(); }

Qev::SaveLoad::SaveLoadManager& SaveLoadFixture::Manager() {
    return Asset<Qev::SaveLoad::SaveLoadManager>(kManagerPath);
}

std::string SaveLoadFixture::SlotFile(int slot, const std::string& name) const {
    auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(kManagerPath);
    // FileName gives no value for a name that the mode refuses, so pass only names it accepts.
    return SaveToDisk::SlotFolder(slot) + *SaveToDisk::FileName(name, manager->ShouldEncrypt());
}

std::string SaveLoadFixture::ConstFile(const std::string& name) const {
    auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(kManagerPath);
    return SaveToDisk::ConstFolder() + *SaveToDisk::FileName(name, manager->ShouldEncrypt());
}

std::string SaveLoadFixture::EncipheredFile(const std::string& jsonText) {
    const std::string& key = SaveToDisk::EncyptKey();
    const std::u16string units = *Qev::SaveLoad::Utf16Text::FromUtf8(jsonText);
    // The key's bytes are widened one by one to UTF-16 units, which is right for ASCII keys only.
    return Qev::SaveLoad::Utf16Text::ToUtf8(
               Qev::Extensions::XOREncryptOrDecrypt(units, std::u16string(key.begin(), key.end()))) +
           "\n";
}

void SaveLoadFixture::WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    // This goes past Engine::Files, so a write hook does not stop it. Binary mode keeps the bytes
    // exact.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::optional<std::string> SaveLoadFixture::ReadFile(const std::string& path) { return Engine::Files::ReadAll(path); }

std::vector<std::string> SaveLoadFixture::FilesIn(const std::string& folder) { return Engine::Files::List(folder); }

bool SaveLoadFixture::Logged(const std::string& part) const { return CountLogged(part) > 0; }

int SaveLoadFixture::CountLogged(const std::string& part) const {
    int count = 0;
    // A line counts once, however often it holds the part.
    for (const auto& line : log)
        if (line.find(part) != std::string::npos) ++count;
    return count;
}

}  // namespace SaveLoadTesting
