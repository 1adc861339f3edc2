/*
 * Gives fixed facts about the app and keeps its process-wide settings in one AppState that the
 * static methods share. The clock and the URL opener are optional hooks: while one is empty, the
 * system's own is used. OpenURL checks the address first, then turns to the hook, and only without
 * one to SDL. Nothing is locked, so calls from several threads need care.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
struct AppState {
    std::string persistentDataPath = ".";
    std::string dataPath = VORNEL_DATA_DIR;
    Application::WallClock wallClock;
    Application::UrlOpener urlOpener;
    bool quitRequested = false;
};
// Built on first use, so it is ready even when a static object elsewhere calls in before main.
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

const std::string& Application::Identifier() {
    static const std::string identifier = "studio.qev.vornel";
    return identifier;
}

std::string Application::StorePageLink(const std::string& appIdentifier) { return "store://details?id=" + appIdentifier; }

bool Application::OpenStorePage(const std::string& appIdentifier) {
    Report::Send(Severity::Info, "No app store on this machine; it would open " + StorePageLink(appIdentifier));
    return true;
}

// The reference is to the stored string itself, so a later SetPersistentDataPath changes what a
// holder of it sees.
const std::string& Application::PersistentDataPath() { return State().persistentDataPath; }
// Trailing separators go, so "saves//" becomes "saves", but one character is always kept and "/"
// stays the root.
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

bool Application::IsOpenableUrl(const std::string& url) {
    static const std::string kScheme = "https://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`') return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Report::Send(Severity::Warning, "Refused to open '" + url + "': only https:// addresses are opened");
        return false;
    }
    // A hook sees only addresses that passed the check, and its answer is returned as it is. It
    // comes before the window test so that it works without video.
    if (auto& opener = State().urlOpener) return opener(url);
    // Without a window there is no desktop to open it on.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Report::Send(Severity::Info, "No window to open " + url + " from");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Report::Send(Severity::Warning, "Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetUrlOpener(UrlOpener opener) { State().urlOpener = std::move(opener); }

// Only raises a flag, which stays up until ClearQuitRequest; nothing is stopped or unwound here.
void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }

}  // namespace Engine
