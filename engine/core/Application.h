#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Engine {

// What the app knows about itself, and the way to ask it to stop.
class Application {
public:
    static const std::string& ProductName();
    static const std::string& CompanyName();
    static const std::string& Version();
    // The app's identifier in the phone stores.
    static const std::string& Identifier();
    // We have no editor: every rule that differs between editor and build takes the build's.
    static bool IsEditor() { return false; }
    // Whether the game runs on a phone or tablet. This build is a desktop one; tests (and a phone
    // port) say otherwise.
    static bool IsMobilePlatform() { return mobilePlatform_; }
    static void SetMobilePlatform(bool mobile) { mobilePlatform_ = mobile; }

    // Saves, logs and settings live here: the per-user folder, or --data-dir.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Folder the data assets are read from.
    static const std::string& DataPath();
    static void SetDataPath(std::string path);

    static double RealTimeSinceStartup();

    // Wall clock of the machine; replaceable so tests can fake the date.
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    static std::chrono::system_clock::time_point Now();
    static void SetWallClock(WallClock clock);

    // Opens a web page in the system browser. Only plain "https://" addresses are opened; anything
    // else (other schemes, spaces, control characters) is refused and reported. False when refused
    // or when the platform could not open it.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Replaces the platform's opener: tests and headless runs record instead of opening a browser.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    // The store's page of an app, where players rate it. This machine has no store: the stand-in
    // reports the link it would open and answers true.
    static std::string StorePageLink(const std::string& appIdentifier);
    static bool OpenStorePage(const std::string& appIdentifier);

    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

private:
    static inline bool mobilePlatform_ = false;
};

}  // namespace Engine
