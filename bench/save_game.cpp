// Saving and loading a slot the size of a real game: 300 variables and 10 dish-sized records.
// The save is compared with the least any save could cost: the same bytes written to as many
// plain files, each with one fsync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "engine/data/Files.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/RangedFloat.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Qev::SaveLoad::SaveLoadManager;
using Qev::SaveLoad::SaveToDisk;

constexpr int kVariables = 300;
constexpr int kDishes = 10;

// About the size of a culture dish's record.
class BenchDish : public Qev::SaveLoad::SaveableDataAsset {
public:
    class Counts : public SerializableDictionaryBase<std::string, int> {};
    // The dish files that SetUp writes hold nothing but a type, so the flag has to come from here;
    // the variables get theirs from their JSON.
    BenchDish() { needSaving = true; }
    // Passes on the base class's fields first, then its own. A new member that is not listed here
    // never reaches the visitor.
    void VisitFields(Engine::FieldVisitor& v) override {
        SaveableDataAsset::VisitFields(v);
        v("liveCells", liveCells);
        v("deadCells", deadCells);
        v("feed", feed);
        v("capacity", capacity);
        v("cellType", cellType);
        v("isMainDish", isMainDish);
        v("growth", growth);
        v("history", history);
        v("counts", counts);
    }
    float liveCells = 1234.5f;
    float deadCells = 12.25f;
    float feed = 0.75f;
    int capacity = 5000;
    int cellType = 7;
    bool isMainDish = false;
    Qev::Variables::RangedFloat growth{0.25f, 4.0f};
    std::vector<float> history = std::vector<float>(24, 0.333333f);
    Counts counts;
};
ENGINE_REGISTER_ASSET(BenchDish);

// Owns the world and the temporary asset folder. The manager is a plain pointer to a loaded asset
// and is not deleted here.
struct Game {
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // The world is ended by hand because members are otherwise destroyed only after this body,
    // when the folder its assets came from would already be gone. An empty assetRoot means SetUp
    // made no folder, so there is nothing to remove.
    ~Game() {
        world.reset();
        if (!assetRoot.empty()) fs::remove_all(assetRoot);
    }

    std::unique_ptr<Testing::TestWorld> world{};
    std::string assetRoot{};
    SaveLoadManager* manager = nullptr;
    // Each saved file's bytes, for the plain-write baseline.
    std::vector<std::string> fileBytes{};
};

// Builds an asset folder, loads it into a fresh world, gives the assets values and saves once. The
// order matters: the files must exist before LoadAllUnder looks for them, and the save must be
// done before its files are read back as the baseline's bytes.
void SetUp(Game& g) {
    Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
    g.world = std::make_unique<Testing::TestWorld>();
    std::string pattern = (fs::temp_directory_path() / "bench-save-XXXXXX").string();
    // mkdtemp writes the real name over the X's inside the string, so pattern holds the new
    // folder's path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    g.assetRoot = pattern;
    // The save manager is loaded from Util, so that folder has to stand beside the generated Gen
    // under the one asset root.
    fs::copy(Engine::Application::DataPath() + "/Util", g.assetRoot + "/Util", fs::copy_options::recursive);
    fs::create_directories(g.assetRoot + "/Gen");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before loading begins. Variable 5 gets the default value 5.
    for (int i = 0; i < kVariables; ++i)
        std::ofstream(g.assetRoot + "/Gen/VAR_BENCH_" + std::to_string(i) + ".json")
            << R"({"type":"FloatVariable","needSaving":true,"hasDefaultValue":true,"DefaultValue":)" << i << "}";
    for (int i = 0; i < kDishes; ++i)
        std::ofstream(g.assetRoot + "/Gen/Dish_" + std::to_string(i) + ".json") << R"({"type":"BenchDish"})";
    g.world->UseAssetRoot(g.assetRoot);
    g.manager = Engine::Assets::Load<SaveLoadManager>("data/Util/SaveLoading/SaveManager");
    g.manager->OnStart();
    // Counts the variables met so far, giving them 1, 1/2, 1/3 and so on down to 1/300. A dish
    // takes the count at its place in the load order: after 20 variables it stores Stem 20 and
    // Blood 40.
    int i = 0;
    for (Engine::DataAsset* asset : Engine::Assets::LoadAllUnder("Gen")) {
        if (auto* v = dynamic_cast<Qev::Variables::FloatVariable*>(asset)) v->Value(1.0f / static_cast<float>(++i));
        if (auto* d = dynamic_cast<BenchDish*>(asset)) {
            d->counts.Add("Stem", i);
            d->counts.Add("Blood", 2 * i);
        }
    }
    // This first save also leaves something for BM_LoadGame to load when it is the only benchmark
    // run.
    g.manager->SaveGame();
    // The bytes are a snapshot of this first save; later saves do not refresh them.
    for (const auto& folder : {SaveToDisk::SlotFolder(1), SaveToDisk::ConstFolder()})
        for (const auto& entry : fs::directory_iterator(folder))
            g.fileBytes.push_back(*Engine::Files::ReadAll(entry.path().string()));
}

// One game shared by all the benchmarks here. The library may call a benchmark function several
// times while it settles on an iteration count, and the statics keep that from repeating the
// setup. Callers fetch it before their loops, so the setup is not timed.
Game& TheGame() {
    static Game game;
    // The comma runs SetUp and then yields true, which ties the setup to the one-time
    // initialisation of a static.
    static const bool ready = (SetUp(game), true);
    (void)ready;
    return game;
}

// The baseline: the same bytes, one plain file each, one fsync each.
void RawWrite(const Game& game) {
    const std::string folder = game.world->DataDir() + "/raw/";
    fs::create_directories(folder);
    for (std::size_t i = 0; i < game.fileBytes.size(); ++i) {
        const std::string path = folder + std::to_string(i) + ".data";
        // O_TRUNC lets every iteration rewrite the same numbered files instead of adding new ones.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const std::string& bytes = game.fileBytes[i];
        // Checked from left to right, so nothing is written to a file that did not open. A short
        // write counts as a failure as well; going on after one would time less work than the save
        // did.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
            std::abort();
        ::close(fd);
    }
}

// The engine's atomic write alone on the same bytes (temporary file, fsync, rename, folder fsync):
// the floor under any save that may not leave half a file.
void AtomicWrite(const Game& game) {
    // A folder apart from RawWrite's, so neither baseline writes over the other's files.
    const std::string folder = game.world->DataDir() + "/atomic/";
    for (std::size_t i = 0; i < game.fileBytes.size(); ++i)
        if (!Engine::Files::WriteAtomic(folder + std::to_string(i) + ".data", game.fileBytes[i])) std::abort();
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SaveGame(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) benchmark::DoNotOptimize(game.manager->SaveGame());
    // The number of files the setup's save left in the two folders, not a count taken during the
    // timed saves.
    state.counters["files"] = static_cast<double>(game.fileBytes.size());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_RawWriteSameBytes(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) RawWrite(game);
}
BENCHMARK(BM_RawWriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_AtomicWriteSameBytes(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) AtomicWrite(game);
}
BENCHMARK(BM_AtomicWriteSameBytes)->Unit(benchmark::kMillisecond);

// Both, alternating, so disk weather hits them alike; the ratio is the save's cost over the raw.
void BM_SaveGameOverRawWrite(benchmark::State& state) {
    Game& game = TheGame();
    double saveMs = 0.0;
    double rawMs = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        game.manager->SaveGame();
        auto middle = std::chrono::steady_clock::now();
        RawWrite(game);
        auto end = std::chrono::steady_clock::now();
        saveMs += Milliseconds(middle - start);
        rawMs += Milliseconds(end - middle);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["raw_ms"] = rawMs / n;
    // Total over total, which equals the ratio of the two means: 30 ms of saves over 20 ms of raw
    // writes gives 1.5. With no raw time measured it reports 0 instead of dividing by zero.
    state.counters["ratio"] = rawMs > 0.0 ? saveMs / rawMs : 0.0;
}
BENCHMARK(BM_SaveGameOverRawWrite)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) game.manager->LoadGame();
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
