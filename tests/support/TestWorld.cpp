#include "support/TestWorld.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"

namespace Testing {

namespace {
std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornel-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return (std::filesystem::temp_directory_path() / "vornel-test").string();
    return pattern;
}
}  // namespace

TestWorld::TestWorld(double frameDelta) : frameDelta_(frameDelta), dataDir_(MakeTempDir()) {
    Engine::Application::SetPersistentDataPath(dataDir_);
    Engine::Application::ClearQuitRequest();
    Engine::Assets::SetRoot(Engine::Application::DataPath());
    world_ = std::make_unique<Engine::World>();
}

TestWorld::~TestWorld() {
    world_.reset();
    Engine::Assets::UnloadAll();
    Engine::Files::RemoveAll(dataDir_);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(frameDelta_);
}

void TestWorld::StepSeconds(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-9));
    Step(frames);
}

void TestWorld::Restart() {
    world_.reset();
    Engine::Assets::UnloadAll();
    world_ = std::make_unique<Engine::World>();
}

void TestWorld::UseAssetRoot(const std::string& folder) { Engine::Assets::SetRoot(folder); }

}  // namespace Testing
