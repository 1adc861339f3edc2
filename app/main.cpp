// The game's entry point: reads the command line, then runs the game in a window or headless.
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/platform/AppLoop.h"
#include "foundation/log/ConsoleLog.h"
#include "shell/scenes/SceneNames.h"

namespace {

const char* kUsage =
    "Usage: vornel [options]\n"
    "  (no options)        open the game in a window\n"
    "  --headless          run without a window\n"
    "  --frames N          with --headless: run N fixed frames of 1/60 s, then quit\n"
    "  --data-dir DIR      keep saves, logs and settings in DIR instead of the per-user folder\n"
    "  --help              show this text\n";

struct CommandLine {
    bool headless = false;
    long frames = -1;
    std::string dataDir;
    bool help = false;
};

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
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir)) return false;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (cl.frames >= 0 && !cl.headless) return error = "--frames goes with --headless", false;
    if (cl.headless && cl.frames < 0) return error = "--headless needs --frames N", false;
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

    const std::string dataDir = cl.dataDir.empty() ? Engine::DefaultPersistentDataPath() : cl.dataDir;
    if (!Engine::Files::CreateDirectories(dataDir)) {
        std::cerr << "vornel: cannot use data folder '" << dataDir << "'\n";
        return 1;
    }
    Engine::Application::SetPersistentDataPath(dataDir);
    Qev::ConsoleLog::InstallAsEngineReporter();

    Engine::World world;
    Qev::ConsoleLog::Print("Vornel " + Engine::Application::Version() + " starting, data in " + dataDir,
                           Qev::VerboseLevel::INFO);
    world.LoadScene(Vornel::SceneNames::kFirst);

    Engine::RunOptions options;
    options.headless = cl.headless;
    options.frames = cl.frames;
    const int code = Engine::RunLoop(world, options);
    world.Shutdown();
    return code;
}
