// One frame of the engine's loop with a busy scene: thousands of components with OnFrame and a
// thousand routines asleep on long waits, as a lab full of stations, staff and dishes would have.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace {

class Ticker : public Engine::Component {
public:
    void OnFrame() override { ++frames; }
    std::uint64_t frames = 0;
};

// Long enough that it never wakes during the run.
Engine::Routine Sleeper() { co_await Engine::WaitSeconds(1.0e9); }

constexpr int kComponentsPerNode = 100;

void WorldStep(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    Testing::TestWorld tw;
    Engine::World& world = tw.World();

    std::vector<Ticker*> tickers;
    tickers.reserve(static_cast<std::size_t>(components));
    for (int n = 0; n < components / kComponentsPerNode; ++n) {
        Engine::Node* node = world.CreateNode("Station");
        for (int c = 0; c < kComponentsPerNode; ++c) tickers.push_back(node->AddComponent<Ticker>());
    }
    for (int r = 0; r < routines; ++r) (void)tickers[static_cast<std::size_t>(r) % tickers.size()]->StartRoutine(Sleeper());
    tw.Step(2);  // every OnStarted done

    for (auto _ : state) world.Step(tw.FrameDelta());

    if (world.Routines().Count() != static_cast<std::size_t>(routines)) state.SkipWithError("a routine woke up");
    // Seconds per component and frame (printed with an SI prefix: "12n" is 12 ns).
    state.counters["per_component"] =
        benchmark::Counter(components, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["components"] = components;
    state.counters["routines"] = routines;
}

BENCHMARK(WorldStep)->Args({5000, 1000})->Args({5000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
