#include "engine/core/Application.h"

#include "engine/core/Time.h"

namespace Engine {

namespace {
struct AppState {
    std::string persistentDataPath = ".";
    std::string dataPath = VORNEL_DATA_DIR;
    Application::WallClock wallClock;
    bool quitRequested = false;
};
AppState& State() {
    static AppState state;
    return state;
}
}  // namespace

const std::string& Application::ProductName() {
    static const std::string name = "Vornel";
    return name;
}

const std::string& Application::CompanyName() {
    static const std::string name = "Qev Studio";
    return name;
}

const std::string& Application::Version() {
    static const std::string version = VORNEL_VERSION;
    return version;
}

const std::string& Application::PersistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    State().persistentDataPath = std::move(path);
}

const std::string& Application::DataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }

double Application::RealTimeSinceStartup() { return Time::RealTimeSinceStartup(); }

std::chrono::system_clock::time_point Application::Now() {
    auto& clock = State().wallClock;
    return clock ? clock() : std::chrono::system_clock::now();
}
void Application::SetWallClock(WallClock clock) { State().wallClock = std::move(clock); }

void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }

}  // namespace Engine
