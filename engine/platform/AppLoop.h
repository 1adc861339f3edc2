#pragma once

#include <functional>
#include <string>

namespace Engine {

class World;

struct RunOptions {
    bool headless = false;
    // Headless: how many fixed frames to run; below 0 runs until something asks to quit.
    long frames = -1;
    double fixedDelta = 1.0 / 60.0;
    std::string title = "Vornel";
    int width = 540;
    int height = 960;
    // Called after every frame; returning false ends the run.
    std::function<bool()> afterFrame;
    // The window could not be opened: told one line on why (else it is reported), and RunLoop
    // returns 1 without running a frame.
    std::function<void(const std::string&)> onNoWindow;
};

// Why no window can open here, in one line; empty when one may. Reads the environment only, so
// it is cheap and quiet: no display system is started to find out.
std::string WindowUnavailableReason();

// Runs the frame loop, in a window or headless, until it is closed, quit or out of frames. App
// pause (minimised, backgrounded) and quit reach every component. Returns the process exit code.
int RunLoop(World& world, const RunOptions& options);

// The per-user folder for saves, logs and settings.
std::string DefaultPersistentDataPath();

}  // namespace Engine
