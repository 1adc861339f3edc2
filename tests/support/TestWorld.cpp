/*
 * Gives each test its own world, data folder and random seed, and moves time only when asked.
 * Input helpers put an event in the queue and then step, so the game meets it in an ordinary
 * frame. Settings, assets and the data path are global, so two of these should not live at once.
 */
#include "support/TestWorld.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/input/GestureSystem.h"
#include "engine/data/Settings.h"

namespace Testing {

namespace {
std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornel-test-XXXXXX").string();
    // The call replaces the X's inside the string itself, so pattern then holds the real folder
    // name.
    if (!::mkdtemp(pattern.data())) return (std::filesystem::temp_directory_path() / "vornel-test").string();
    return pattern;
}
}  // namespace

TestWorld::TestWorld(double frameDelta) : frameDelta_(frameDelta), dataDir_(MakeTempDir()) {
    // Every test draws the same random looks, offers and places, so two runs of a picture test
    // give the same bytes and a change can be checked against the last run.
    Engine::Random::InitState(kSeed);
    // The path is set before settings are reloaded, so they come from this test's folder.
    Engine::Application::SetPersistentDataPath(dataDir_);
    Engine::Application::ClearQuitRequest();
    Engine::Settings::Reload();
    Engine::Assets::SetRoot(Engine::Application::DataPath());
    world_ = std::make_unique<Engine::World>();
}

TestWorld::~TestWorld() {
    // The world goes first, while the assets its objects point to are still loaded.
    world_.reset();
    Engine::Assets::UnloadAll();
    Engine::Files::SetWriteHookForTesting({});
    Engine::Files::RemoveAll(dataDir_);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(frameDelta_);
}

void TestWorld::StepSeconds(double seconds) {
    // Part frames round up, and the small subtraction absorbs division error: 1.5 seconds at 1/60
    // gives 90 frames, not 91.
    const int frames = static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-9));
    Step(frames);
}

// Acts as closing and reopening the game: the data folder stays, so saved data can be read again.
// Pointers into the old world are invalid afterwards.
void TestWorld::Restart() {
    world_.reset();
    Engine::Assets::UnloadAll();
    Engine::Settings::Reload();
    world_ = std::make_unique<Engine::World>();
}

void TestWorld::UseAssetRoot(const std::string& folder) { Engine::Assets::SetRoot(folder); }

void TestWorld::UseInput() { Engine::GestureSystem::Install(*world_); }

void TestWorld::InjectTouch(int fingerId, Engine::TouchPhase phase, glm::vec2 windowPoint) {
    UseInput();
    Engine::Input::InjectTouch(fingerId, phase, windowPoint);
}

void TestWorld::Tap(glm::vec2 windowPoint, int fingerId) {
    InjectTouch(fingerId, Engine::TouchPhase::Began, windowPoint);
    // A step between press and release puts them in separate frames.
    Step();
    InjectTouch(fingerId, Engine::TouchPhase::Ended, windowPoint);
    Step();
}

void TestWorld::Drag(glm::vec2 from, glm::vec2 to, int frames, int fingerId) {
    InjectTouch(fingerId, Engine::TouchPhase::Began, from);
    Step();
    // Four frames move the finger to 25, 50, 75 and 100 percent of the way. Zero skips the loop,
    // so nothing is divided by zero.
    for (int i = 1; i <= frames; ++i) {
        InjectTouch(fingerId, Engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    InjectTouch(fingerId, Engine::TouchPhase::Ended, to);
    Step();
}

void TestWorld::PressKey(Engine::KeyCode key) {
    UseInput();
    Engine::Input::InjectKey(key, true);
    Step();
    Engine::Input::InjectKey(key, false);
    Step();
}

}  // namespace Testing
