// The game's entry point: reads the command line, then runs the game in a window or headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunOutcome.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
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
#include "tutorial/TutorialManager.h"

namespace {

// Serves both the check before start-up and the loop's onNoWindow hook, so the player reads the
// same words either way.
void SayNoWindow(const std::string& why) {
    std::cerr << "vornel: cannot open the window: " << why << "; use --headless to run without one\n";
}

}  // namespace

// Exits with 2 for a command line or script that cannot be used, and with 1 when the run could not
// start or something it was asked for failed. Otherwise the loop's own code is returned.
int main(int argc, char** argv) {
    Vornel::CommandLine cl;
    std::string error;
    if (!Vornel::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), cl, error)) {
        std::cerr << "vornel: " << error << "\n" << Vornel::CommandLine::Usage();
        return 2;
    }
    if (cl.help) {
        std::cout << Vornel::CommandLine::Usage();
        return 0;
    }
    // Before anything draws: one seed repeats every random choice of the run.
    if (cl.seed) Engine::Random::InitState(*cl.seed);
    Vornel::Tutorial::TutorialManager::skipMainTutorialInNewLabs = cl.skipTutorial;
    // Before anything is built or written: a window that cannot open ends the run at once.
    if (!cl.headless) {
        // An empty reason means a window can be opened.
        if (const std::string why = Engine::WindowUnavailableReason(); !why.empty()) {
            SayNoWindow(why);
            return 1;
        }
    }
    Engine::InputScript script;
    // Read before the data folder is created, so a script with errors ends the run without leaving
    // a folder behind. All its errors are printed, not just the first.
    if (!cl.script.empty()) {
        std::vector<std::string> errors;
        if (!Engine::InputScript::Load(cl.script, script, errors)) {
            for (const auto& e : errors) std::cerr << e << "\n";
            return 2;
        }
    }

    // Settled before the log and the scene are set up, since saves, logs and settings live in this
    // folder.
    const std::string dataDir = cl.dataDir.empty() ? Engine::DefaultPersistentDataPath() : cl.dataDir;
    if (!Engine::Files::CreateDirectories(dataDir)) {
        std::cerr << "vornel: cannot use data folder '" << dataDir << "'\n";
        return 1;
    }
    Engine::Application::SetPersistentDataPath(dataDir);
    // The log file keeps everything; a player at the terminal wants only what went wrong.
    Qev::ConsoleLog::ConsoleMode =
        cl.verbose ? Qev::ConsoleLog::ConsoleShows::Everything : Qev::ConsoleLog::ConsoleShows::ProblemsOnce;
    Qev::ConsoleLog::InstallAsEngineReporter();

    Engine::World world;
    // The systems go in before the first scene is loaded, so they are already there when its
    // objects are built.
    Engine::GestureSystem::Install(world);
    Engine::PhysicsSystem::Install(world);
    Engine::EventSystem::Install(world);
    Qev::ConsoleLog::Print("Vornel " + Engine::Application::Version() + " starting, data in " + dataDir,
                           Qev::VerboseLevel::INFO);
    // Parse has made sure that this cast gives a finite value above 0; without --speed it is 1.
    Engine::Time::SetTimeScale(static_cast<float>(cl.speed));
    // Made even without --days, when the count is -1 and Begin is not called. It has to outlive
    // RunLoop, because the afterFrame hook below holds a reference to it. std::endl flushes, so a
    // day's line shows as soon as the day ends.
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
    options.onNoWindow = SayNoWindow;
    // Arranged before the loop starts; whether the picture was written is asked after it.
    if (!cl.screenshot.empty()) Engine::RenderSystem::Of(world).ScreenshotWhenClosing(cl.screenshot);
    // The hook answers whether to go on, so false ends the loop.
    if (cl.days > 0) options.afterFrame = [&dayRun]() { return !dayRun.IsDone(); };
    if (!cl.headless && cl.frames >= 0) {
        // The window closes itself after N frames, as a headless run ends.
        auto previous = options.afterFrame;
        // The counter lives inside the lambda, hence mutable. With --frames 3 it drops to 2, 1 and
        // 0, and the third frame is the last. An earlier hook is asked first, and its false ends
        // the run at once.
        options.afterFrame = [previous, left = cl.frames]() mutable {
            if (previous && !previous()) return false;
            return --left > 0;
        };
    }
    Engine::ScriptPlayer* player = cl.script.empty() ? nullptr : &Engine::ScriptPlayer::Install(world, script);
    int code = Engine::RunLoop(world, options);
    // A script or screenshot failure replaces a code of 0 only, so an error from the loop itself
    // is kept.
    if (code == 0 && player && player->Failed()) code = 1;
    if (code == 0 && !Engine::RenderSystem::Of(world).ClosingScreenshotOk()) code = 1;
    // After the two questions above, which need the world's objects, and before Problems(), so
    // that a save failing during shutdown is still counted.
    world.Shutdown();
    Qev::ConsoleLog::SummariseConsole();
    for (const std::string& problem : Vornel::RunOutcome::Problems()) {
        std::cerr << "vornel: " << problem << "\n";
        // All problems are printed, but the first code other than 0 stands.
        code = code == 0 ? 1 : code;
    }
    return code;
}
