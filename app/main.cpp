// The game's entry point: reads the command line, then runs the game in a window or headless.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AppLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "foundation/log/ConsoleLog.h"
#include "shell/scenes/HeadlessDayRun.h"
#include "shell/scenes/SceneNames.h"

namespace {

const char* kUsage =
    "Usage: vornel [options]\n"
    "  (no options)        open the game in a window\n"
    "  --headless          run without a window\n"
    "  --frames N          run N frames, then quit (headless: fixed frames of 1/60 s)\n"
    "  --screenshot FILE   write the last frame drawn as a PNG picture; headless it needs --frames,\n"
    "                      in the window it is taken after --frames N or when the window closes\n"
    "  --script FILE       play the inputs in FILE, one per line, frames counted from 0:\n"
    "                        <frame> tap <x> <y>\n"
    "                        <frame> drag <x1> <y1> <x2> <y2> <frames>\n"
    "                        <frame> key <name>          (a, 7, keypad4, space, escape, up, f5, ...)\n"
    "                        <frame> screenshot <file.png>\n"
    "                      positions in window pixels from the top-left; # starts a comment\n"
    "  --days N            go straight to the lab, play N in-game days, print a line at each day's\n"
    "                      end, save and quit (headless: fixed frames of 1/60 s)\n"
    "  --speed X           run the game's time X times as fast (X above 0)\n"
    "  --data-dir DIR      keep saves, logs and settings in DIR instead of the per-user folder\n"
    "  --help              show this text\n";

struct CommandLine {
    bool headless = false;
    long frames = -1;
    long days = -1;
    double speed = 1.0;
    std::string dataDir;
    std::string screenshot;
    std::string script;
    bool help = false;
};

bool ParseSpeed(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(static_cast<float>(out)) && out > 0.0;
    } catch (...) {
        return false;
    }
}

bool ParseCount(const std::string& text, long& out) {
    try {
        std::size_t used = 0;
        out = std::stol(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}

// Returns false with a message on a bad command line.
bool Parse(int argc, char** argv, CommandLine& cl, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseCount(v, cl.frames)) return error = "--frames needs a whole number, got '" + v + "'", false;
        } else if (arg == "--days") {
            if (!value(v)) return false;
            if (!ParseCount(v, cl.days) || cl.days == 0 || cl.days > std::numeric_limits<int>::max())
                return error = "--days needs a whole number above 0, got '" + v + "'", false;
        } else if (arg == "--speed") {
            if (!value(v)) return false;
            if (!ParseSpeed(v, cl.speed)) return error = "--speed needs a number above 0, got '" + v + "'", false;
        } else if (arg == "--screenshot") {
            if (!value(cl.screenshot)) return false;
            if (cl.screenshot.empty()) return error = "--screenshot needs a file name", false;
        } else if (arg == "--script") {
            if (!value(cl.script)) return false;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir)) return false;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (cl.headless && cl.frames < 0 && cl.days < 0) return error = "--headless needs --frames N or --days N", false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!Parse(argc, argv, cl, error)) {
        std::cerr << "vornel: " << error << "\n" << kUsage;
        return 2;
    }
    if (cl.help) {
        std::cout << kUsage;
        return 0;
    }
    Engine::InputScript script;
    if (!cl.script.empty()) {
        std::vector<std::string> errors;
        if (!Engine::InputScript::Load(cl.script, script, errors)) {
            for (const auto& e : errors) std::cerr << e << "\n";
            return 2;
        }
    }

    const std::string dataDir = cl.dataDir.empty() ? Engine::DefaultPersistentDataPath() : cl.dataDir;
    if (!Engine::Files::CreateDirectories(dataDir)) {
        std::cerr << "vornel: cannot use data folder '" << dataDir << "'\n";
        return 1;
    }
    Engine::Application::SetPersistentDataPath(dataDir);
    Qev::ConsoleLog::InstallAsEngineReporter();

    Engine::World world;
    Engine::GestureSystem::Install(world);
    Engine::PhysicsSystem::Install(world);
    Engine::EventSystem::Install(world);
    Qev::ConsoleLog::Print("Vornel " + Engine::Application::Version() + " starting, data in " + dataDir,
                           Qev::VerboseLevel::INFO);
    Engine::Time::SetTimeScale(static_cast<float>(cl.speed));
    Vornel::HeadlessDayRun dayRun(static_cast<int>(cl.days),
                                  [](const std::string& line) { std::cout << line << std::endl; });
    if (cl.days > 0) {
        if (!dayRun.Begin(world)) return 1;
    } else {
        world.LoadScene(Vornel::SceneNames::kFirst);
    }

    Engine::RunOptions options;
    options.headless = cl.headless;
    options.frames = cl.frames;
    if (!cl.screenshot.empty()) Engine::RenderSystem::Of(world).ScreenshotWhenClosing(cl.screenshot);
    if (cl.days > 0) options.afterFrame = [&dayRun]() { return !dayRun.IsDone(); };
    if (!cl.headless && cl.frames >= 0) {
        // The window closes itself after N frames, as a headless run ends.
        auto previous = options.afterFrame;
        options.afterFrame = [previous, left = cl.frames]() mutable {
            if (previous && !previous()) return false;
            return --left > 0;
        };
    }
    Engine::ScriptPlayer* player = cl.script.empty() ? nullptr : &Engine::ScriptPlayer::Install(world, script);
    int code = Engine::RunLoop(world, options);
    if (code == 0 && player && player->Failed()) code = 1;
    if (code == 0 && !Engine::RenderSystem::Of(world).ClosingScreenshotOk()) code = 1;
    world.Shutdown();
    return code;
}
