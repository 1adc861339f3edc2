// What a player waits for and what the game holds, measured on the built game itself:
//   BM_ProcessStartToFirstMenuFrame  the game started headless with the software renderer, run to
//                                    its first drawn frame of the main menu, then quit (goal under
//                                    250 ms of wall time)
//   BM_PeakMemoryAfterALabDay        the game started straight in the lab, one in-game day played
//                                    headless, then quit: the process's peak resident memory
//                                    (rss_mb, goal under 100 MB)
// Each run starts on a fresh data folder.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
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

BENCHMARK_MAIN();
