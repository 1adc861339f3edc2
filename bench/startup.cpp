// What a player waits for and what the game holds, measured on the built game itself:
//   BM_ProcessStartToFirstMenuFrame  the game started headless with the software renderer, run to
//                                    its first drawn frame of the main menu, then quit (goal under
//                                    100 ms of wall time)
//   BM_PeakMemoryAfterALabDay        the game started straight in the lab, one in-game day played
//                                    headless, then quit: the process's peak resident memory
//                                    (rss_mb, goal under 100 MB)
//   BM_PeakMemoryDrawingTheWelcome   as a window runs it, every frame drawn (in software, 540 x 960):
//                                    from the splash through a new game's welcome story into the
//                                    lab, then a lab day at twenty times the speed, with the sound
//                                    device open and the music playing (SDL's "dummy" audio driver
//                                    unless SDL_AUDIODRIVER names another); the peak resident memory
//                                    of a process doing only that (rss_mb, goal under 120 MB)
// Each run starts on a fresh data folder.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "lab/clock/DaySimulator.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/TestWorld.h"

extern char** environ;

namespace {

// Runs the game with the arguments; its wall time in seconds and peak memory in MB, or -1 on failure.
struct Run {
    double seconds = -1.0;
    double peakMb = -1.0;
};

Run RunGame(std::vector<std::string> args) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "vornel_bench_startup").string();
    std::filesystem::remove_all(dataDir);
    args.insert(args.begin(), VORNEL_GAME);
    args.push_back("--data-dir");
    args.push_back(dataDir);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, VORNEL_GAME, &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dataDir);
    return run;
}

// Frames from the game's start to the first frame drawn with the main menu in place.
int FramesToFirstMenuFrame() {
    Testing::TestWorld tw;
    tw.World().LoadScene(Vornel::SceneNames::kFirst);
    int frames = 0;
    while (tw.World().ActiveSceneName() != Vornel::SceneNames::kMainMenu && frames < 1000) {
        tw.Step();
        ++frames;
    }
    return frames;
}

void BM_ProcessStartToFirstMenuFrame(benchmark::State& state) {
    const std::string frames = std::to_string(FramesToFirstMenuFrame());
    for (auto _ : state) {
        const Run run = RunGame({"--headless", "--frames", frames, "--screenshot", "/dev/null"});
        if (run.seconds < 0.0) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["frames"] = std::stod(frames);
}
BENCHMARK(BM_ProcessStartToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PeakMemoryAfterALabDay(benchmark::State& state) {
    double peak = 0.0;
    for (auto _ : state) {
        const Run run = RunGame({"--headless", "--days", "1", "--speed", "20"});
        if (run.seconds < 0.0) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = run.peakMb;
    }
    state.counters["rss_mb"] = peak;
}
BENCHMARK(BM_PeakMemoryAfterALabDay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// The demo's way into the lab (window points of the 540 x 960 window): the consent, a new game in
// slot 1, a scientist made, the welcome story tapped through line by line. At its last line the run
// becomes one nobody watches, so the story closes and the tutorial's first day, whose lessons hold
// the clock, goes on by itself to the day's end.
constexpr const char* kThroughTheWelcome = R"(60 tap 270 670
110 tap 270 430
160 tap 270 520
270 tap 352 875
320 tap 366 609
420 tap 270 300
450 tap 270 300
480 tap 270 300
510 tap 270 300
540 tap 270 300
)";
constexpr int kWelcomeAtItsLastLine = 560;

// In a child process of its own, so that its peak is its own: 0 when the day ended.
int DrawTheWelcomeAndADay() {
    // A player's run holds its sound: the mixer device, the clips and the music as they play.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::AudioDevice::OpenWithoutWindow();
    Testing::TestWorld tw;
    Engine::World& world = tw.World();
    if (!Engine::RenderSystem::Of(world).UseSoftwareRenderer(540, 960)) return 2;
    tw.UseInput();
    Engine::EventSystem::Install(world);
    Engine::InputScript script;
    std::vector<std::string> errors;
    if (!Engine::InputScript::Parse(kThroughTheWelcome, "welcome", script, errors)) return 3;
    Engine::ScriptPlayer::Install(world, script);
    world.LoadScene(Vornel::SceneNames::kFirst);
    tw.Step(kWelcomeAtItsLastLine);
    if (!Vornel::DaySimulator::Exist()) return 4;
    Engine::UnattendedRun::Mark(world);
    bool ended = false;
    Engine::Subscription endOfDay = Vornel::DaySimulator::instance->onEndOfDay.Add([&] { ended = true; });
    Engine::Time::SetTimeScale(20.0f);
    for (int frame = 0; frame < 6000 && !ended; ++frame) tw.Step();
    if (!ended) return 5;
    // A device that did not open would measure a silent run.
    const bool heard = !Engine::AudioDevice::Active().IsSilent();
    Engine::AudioDevice::Shutdown();
    return heard ? 0 : 6;
}

constexpr const char* kChildArgument = "--draw-the-welcome-and-a-day";

void BM_PeakMemoryDrawingTheWelcome(benchmark::State& state) {
    double peak = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // This program again, doing only that: a fresh process, so the peak is the run's alone.
        std::string self = "/proc/self/exe", argument = kChildArgument;
        char* argv[] = {self.data(), argument.data(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = 0;
        rusage usage{};
        const bool ran = posix_spawn(&pid, self.c_str(), &quiet, nullptr, argv, environ) == 0 &&
                         wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status);
        posix_spawn_file_actions_destroy(&quiet);
        if (!ran || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("the welcome could not be played through (" + std::to_string(WEXITSTATUS(status)) + ")").c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    state.counters["rss_mb"] = peak;
}
BENCHMARK(BM_PeakMemoryDrawingTheWelcome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == kChildArgument) return DrawTheWelcomeAndADay();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
