/*
 * Drives a world frame by frame, either headless with a fixed delta or in an SDL window with
 * measured time, and returns the exit code. Both loops end on a quit request or when afterFrame
 * returns false, and then go through Finish before the output is closed. The windowed run must
 * first pass the environment check, SDL's start, the driver check and window creation; a failure
 * at any of them goes to NoWindow before a frame has run.
 */
#include "engine/platform/AppLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "engine/data/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"

namespace Engine {

namespace {
void Finish(World& world) {
    // Quit is sent before the save, so that settings changed by components as they quit are still
    // written.
    world.SendAppQuit();
    Settings::Save();
}

int RunHeadless(World& world, const RunOptions& options) {
    // Headless frames are drawn in software, and only when a screenshot asks for one.
    RenderSystem& render = RenderSystem::Of(world);
    render.UseSoftwareRenderer(options.width, options.height);
    render.SetDrawEveryFrame(false);
    // A negative count makes the first test true for good; a count of 0 runs no frame but still
    // finishes normally.
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        world.Step(options.fixedDelta);
        // Asked before the quit flag is read, so afterFrame also sees the frame in which quit was
        // requested.
        if (options.afterFrame && !options.afterFrame()) break;
        if (Application::IsQuitRequested()) break;
    }
    Finish(world);
    render.CloseOutput();
    return 0;
}

int NoWindow(const RunOptions& options, const std::string& why) {
    if (options.onNoWindow)
        options.onNoWindow(why);
    else
        Report::Send(Severity::Error, "Could not open the window: " + why);
    return 1;
}

// SDL falls back to these when it finds no display; they draw nowhere.
bool DrawsNowhere(const char* driver) {
    // SDL gives a null name when no video driver is running, and a string cannot be built from
    // null.
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

int RunWindowed(World& world, const RunOptions& options) {
    if (const std::string why = WindowUnavailableReason(); !why.empty()) return NoWindow(options, why);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return NoWindow(options, std::string("the video system did not start (") + SDL_GetError() + ")");
    if (const char* driver = SDL_GetCurrentVideoDriver(); DrawsNowhere(driver)) {
        SDL_Quit();
        return NoWindow(options, std::string("no display was found (SDL's '") + driver + "' video driver draws nowhere)");
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The reason is copied before SDL_Quit, which may clear SDL's error text.
        const std::string why = SDL_GetError();
        SDL_Quit();
        return NoWindow(options, why);
    }
    RenderSystem& render = RenderSystem::Of(world);
    // If no renderer can be made for the window, the loop still runs with whatever the render
    // system already has.
    if (auto renderer = SdlRenderer::CreateForWindow(window)) render.SetRenderer(std::move(renderer));

    bool running = true;
    bool paused = false;
    // Several events can report the same change, such as restored and shown; the world hears only
    // of real changes.
    auto setPaused = [&](bool p) {
        if (p == paused) return;
        paused = p;
        world.SendAppPause(p);
    };
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (running && !Application::IsQuitRequested()) {
        SDL_Event event;
        // The whole queue is drained before the step, so the frame works with the latest input.
        while (SDL_PollEvent(&event)) {
            Input::HandleSdlEvent(event);
            switch (event.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    setPaused(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    setPaused(false);
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setPaused(true);
                    if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                        setPaused(false);
                    break;
                default:
                    break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (debugger, dragged window) must not become one giant game step.
        const double delta = std::min(static_cast<double>(now - last) / frequency, 0.1);
        // Updated while paused too, so the time spent paused is not counted in the first delta
        // afterwards.
        last = now;
        if (paused) {
            // Events are still polled about 60 times a second, which lets the loop notice a resume
            // or quit without spinning.
            SDL_Delay(16);
            continue;
        }
        world.Step(delta);
        if (options.afterFrame && !options.afterFrame()) running = false;
    }
    // The order matters: components hear of the quit while window and renderer still exist, the
    // output closes before the window it draws to, and SDL goes last.
    Finish(world);
    render.CloseOutput();
    // The sound device goes before SDL itself, whether or not a source was left to close it.
    AudioDevice::Shutdown();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
}  // namespace

int RunLoop(World& world, const RunOptions& options) {
    return options.headless ? RunHeadless(world, options) : RunWindowed(world, options);
}

std::string WindowUnavailableReason() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset.
        return value != nullptr && *value != '\0';
    };
    // A chosen driver is SDL's to try; RunLoop still refuses one that draws nowhere.
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return {};
    return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string DefaultPersistentDataPath() {
    // SDL allocates this path, so it is copied and then released with SDL_free. Without one, the
    // current directory is used. Trailing slashes are cut, but a lone "/" stays whole.
    char* path = SDL_GetPrefPath(Application::CompanyName().c_str(), Application::ProductName().c_str());
    if (!path) return ".";
    std::string result(path);
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

}  // namespace Engine
