// What a player waits for and what the game costs the phone, measured on the built program:
// process start to the first frame drawn (headless, software-rendered, the first scene's first
// frame, written out as a picture, so the figure is an upper bound: it also holds the picture's
// encoding and the exit), and the peak memory (RSS) of a whole headless day run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Exit {
    bool ok = false;
    double milliseconds = 0.0;
    double peakRssMb = 0.0;
};

// Runs the game with the arguments on a fresh data folder, its output thrown away.
Exit RunGame(std::vector<std::string> args) {
    std::string pattern = (fs::temp_directory_path() / "bench-startup-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    const fs::path folder = pattern;
    args.insert(args.begin(), VORNEL_APP);
    for (std::string& arg : args)
        if (arg == "{dir}") arg = folder.string();
        else if (arg == "{png}") arg = (folder / "first.png").string();
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Exit exit;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage usage {};
        if (::wait4(pid, &status, 0, &usage) == pid) {
            exit.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            exit.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            exit.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return exit;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    double total = 0.0;
    double worst = 0.0;
    double peak = 0.0;
    for (auto _ : state) {
        const Exit run = RunGame(args);
        if (!run.ok) {
            state.SkipWithError("the game did not finish its run");
            return;
        }
        total += run.milliseconds;
        worst = std::max(worst, run.milliseconds);
        peak = std::max(peak, run.peakRssMb);
        state.SetIterationTime(run.milliseconds / 1000.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["mean_ms"] = total / n;
    state.counters["worst_ms"] = worst;
    state.counters["peak_rss_mb"] = peak;
}

// Goal: under 250 ms.
void BM_StartToFirstFrame(benchmark::State& state) {
    Measure(state, {"--headless", "--frames", "1", "--screenshot", "{png}", "--data-dir", "{dir}"});
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Goal: a peak under 100 MB.
void BM_DayRunPeakMemory(benchmark::State& state) {
    Measure(state, {"--headless", "--days", "1", "--data-dir", "{dir}"});
}
BENCHMARK(BM_DayRunPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
