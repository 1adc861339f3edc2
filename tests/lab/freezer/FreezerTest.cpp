/*
 * Takes a freezer through adding, removing, clearing, saving and reloading cells, and checks its
 * counts, its messages, the actions it triggers and the analytics it sends. Start builds one run
 * of the game, and Restart ends that run and builds another on the same saved data. Two stores are
 * compared throughout: the current count, which goes down when cells are taken, and the lifetime
 * count, which does not. A current count of -1 means the type is not known to the freezer, while 0
 * means it is known but none are left.
 */
#include "lab/freezer/Freezer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/farm/BaseCellData.h"
#include "base/debug/DebugTools.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestWorld.h"

namespace {

using Vornel::GeneratedActionManager;
using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Shared::Freezer;

// Holds one run of the game. The pointers belong to the current world, so a test must read them
// again after Restart instead of keeping copies.
class FreezerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A run of the game: the save manager, the actions, then the freezer reading its save.
    void Start(bool debug = false) {
        manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        ASSERT_NE(manager, nullptr);
        manager->OnStart();
        // The debug component is created ahead of the freezer, so that the freezer finds debug
        // mode already on when it starts.
        if (debug)
            tw.World().CreateNode("Debug")->AddComponentWith<Vornel::DebugTools>(
                [](Vornel::DebugTools& d) { d.isDebugMode = true; });
        // The actions must exist before the freezer, because a new freezer reports the discovery
        // of stem cells as it starts, and that call is counted.
        actions = tw.World().CreateNode("Actions")->AddComponentWith<GeneratedActionManager>(
            [](GeneratedActionManager& m) { m.LoadAllActions(); });
        freezer = tw.World().CreateNode("Freezer")->AddComponentWith<Freezer>([this](Freezer& f) {
            f.saveManager = manager;
            f.doNotDestoryOnLoad = false;
        });
        changes = 0;
        // The subscription is made once the freezer is up, so a test counts only the changes it
        // causes itself.
        watch = freezer->OnVariableChange().Add([this] { ++changes; });
    }
    // The subscription is dropped first, as it belongs to a freezer that goes away with the old
    // world.
    void Restart(bool debug = false) {
        watch.Reset();
        tw.Restart();
        Start(debug);
    }

    static BaseCellData* Cell(BaseCellDataEnum type) { return BaseCellData::GetByEnum(type); }
    float Calls(const std::string& trigger) const { return actions->GetActionCallCount(trigger); }
    // The lifetime store is keyed by the plain cell name, such as "Liver", and not by the asset
    // name "CELL_Liver" that the analytics use.
    int Lifetime(const std::string& key) const {
        int n = -1;
        freezer->lifetimeFreezerStorage.TryGetValue(key, n);
        return n;
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Qev::SaveLoad::SaveLoadManager* manager = nullptr;
    GeneratedActionManager* actions = nullptr;
    Freezer* freezer = nullptr;
    int changes = 0;
    Engine::Subscription watch{};
};

// Stem cells start as known with a count of 0, and the one discovery call on record is theirs.
// Liver cells are unknown and answer -1.
TEST_F(FreezerTest, ANewGameKnowsStemCellsAndNothingElse) {
    BaseCellData* stem = Cell(BaseCellDataEnum::CELL_Stem);
    BaseCellData* liver = Cell(BaseCellDataEnum::CELL_Liver);
    EXPECT_EQ(freezer->GetNumberOfCells(stem), 0);
    EXPECT_TRUE(freezer->HasDiscoveredCellType(stem));
    EXPECT_EQ(freezer->GetNumberOfCells(liver), -1);
    EXPECT_FALSE(freezer->HasDiscoveredCellType(liver));
    EXPECT_FALSE(freezer->HasDiscoveredCellType(BaseCellDataEnum::CELL_NULL));
    EXPECT_EQ(freezer->GetNumberOfCells(nullptr), 0) << "no type is 0, not -1";
    EXPECT_EQ(Calls("DISCOVER_NEW_CELL"), 1.0f);
    const Freezer::FreezerCells cells = freezer->GetFreezerCells();
    ASSERT_EQ(cells.Count(), 1u);
    EXPECT_EQ(cells.FirstOrDefault().first.Get(), stem);
    EXPECT_EQ(Freezer::GetCellName(liver), "Liver");
    EXPECT_EQ(Freezer::GetCellName(nullptr), "");
}

// The rows run in order on the same freezer, so each builds on the counts left by the one before:
// 10 and then 5 make 15, and the last two rows leave it there.
TEST_F(FreezerTest, FreezingCountsDiscoversOnceAndReportsOnlyRealAdditions) {
    Testing::RecordingAnalytics analytics;
    BaseCellData* liver = Cell(BaseCellDataEnum::CELL_Liver);
    struct Row {
        int cells;
        bool added;
        int current, lifetime;
        float discoveries, freezes, frozenCells;
        const char* what;
    };
    const Row rows[] = {
        {10, true, 10, 10, 1, 1, 10, "a new type enters both stores and is discovered"},
        {5, true, 15, 15, 0, 1, 5, "more of it adds up, no new discovery"},
        {0, false, 15, 15, 0, 0, 0, "nothing added: not a freezing"},
        {-3, false, 15, 15, 0, 0, 0, "fewer than none is refused"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Action counts are running totals that already include the stem discovery, so each row
        // compares them with the values taken just before its call.
        const float discoveries = Calls("DISCOVER_NEW_CELL");
        const float freezes = Calls("FREEZE_DISH");
        const float frozen = Calls("FREEZE_CELL");
        const float liverFrozen = Calls("FREEZE_LIVER");
        const int changesBefore = changes;
        analytics.designs.clear();
        EXPECT_EQ(freezer->AddToFreezer(liver, r.cells), r.added);
        EXPECT_EQ(freezer->GetNumberOfCells(liver), r.current);
        EXPECT_EQ(Lifetime("Liver"), r.lifetime);
        EXPECT_EQ(Calls("DISCOVER_NEW_CELL") - discoveries, r.discoveries);
        // One freezing adds one to the dish action however many cells go in, while the cell action
        // and the liver action grow by the number of cells: 10 cells give 1, 10 and 10.
        EXPECT_EQ(Calls("FREEZE_DISH") - freezes, r.freezes);
        EXPECT_EQ(Calls("FREEZE_CELL") - frozen, r.frozenCells);
        EXPECT_EQ(Calls("FREEZE_LIVER") - liverFrozen, r.frozenCells);
        EXPECT_EQ(analytics.Starting("FREEZER").size(), r.added ? 1u : 0u);
        // Adding zero cells still tells the listeners of a change, though it returns false. Only
        // the negative amount is turned away before that point.
        EXPECT_EQ(changes - changesBefore, r.cells >= 0 ? 1 : 0);
    }
    // The list was cleared at the start of the refused row, so it must still be empty.
    EXPECT_EQ(analytics.designs, std::vector<std::string>{});
    EXPECT_EQ(console.Count("Trying to add -3 Liver cells to freezer"), 1u);

    BaseCellData* eye = Cell(BaseCellDataEnum::CELL_Eye);
    // Adding zero eye cells returns false but moves the type from -1 to 0, which is enough to
    // count as discovered.
    EXPECT_FALSE(freezer->AddToFreezer(eye, 0));
    EXPECT_TRUE(freezer->HasDiscoveredCellType(eye)) << "even none discovers a type";
    EXPECT_EQ(freezer->GetNumberOfCells(eye), 0);
    // The cast picks the overload that takes cell data, as a type can also be given by its enum
    // value.
    EXPECT_FALSE(freezer->AddToFreezer(static_cast<BaseCellData*>(nullptr), 4));
    EXPECT_EQ(console.Count("Trying to add an invalid item to freezer"), 1u);
}

TEST_F(FreezerTest, TakingCellsOutNeedsEnoughAndKeepsTheTypeDiscovered) {
    Testing::RecordingAnalytics analytics;
    BaseCellData* neuron = Cell(BaseCellDataEnum::CELL_Neuron);
    ASSERT_TRUE(freezer->AddToFreezer(neuron, 15));
    // Forgets the events of the freezing above, so that the list checked at the end holds removals
    // only.
    analytics.designs.clear();

    // Three refusals: more than is stored, a type never frozen, and an amount of zero. None of
    // them changes the 15.
    EXPECT_FALSE(freezer->RemoveCells(neuron, 16));
    EXPECT_EQ(console.Count("Doesn't have enough Neuron cells in freezer"), 1u);
    EXPECT_FALSE(freezer->RemoveCells(Cell(BaseCellDataEnum::CELL_Skin), 1));
    EXPECT_EQ(console.Count("Has never frozen any Skin cells "), 1u);
    EXPECT_FALSE(freezer->RemoveCells(neuron, 0));
    EXPECT_EQ(freezer->GetNumberOfCells(neuron), 15);

    EXPECT_TRUE(freezer->RemoveCells(BaseCellDataEnum::CELL_Neuron, 15));
    EXPECT_EQ(freezer->GetNumberOfCells(neuron), 0);
    EXPECT_TRUE(freezer->HasDiscoveredCellType(neuron));
    EXPECT_EQ(Lifetime("Neuron"), 15);
    EXPECT_FALSE(freezer->RemoveCells(BaseCellDataEnum::CELL_Neuron, 1));
    // The refused calls by pointer leave no event. A call by enum records REMOVE before it is
    // known to succeed, and REMOVAL follows only when cells were really taken, so the last call,
    // on an empty store, leaves REMOVE alone.
    EXPECT_EQ(analytics.designs, (std::vector<std::string>{"FREEZER:REMOVE:CELL_Neuron=15", "FREEZER:REMOVAL:CELL_Neuron=15",
                                                           "FREEZER:REMOVE:CELL_Neuron=1"}));
}

// Clearing drops even the stem cells, back to -1. The lifetime count goes on from where it was, 15
// and then 19, yet blood counts as a new discovery when it returns.
TEST_F(FreezerTest, ClearingForgetsEveryTypeButTheLifetimeCounts) {
    BaseCellData* blood = Cell(BaseCellDataEnum::CELL_Blood);
    ASSERT_TRUE(freezer->AddToFreezer(blood, 15));
    const float discoveries = Calls("DISCOVER_NEW_CELL");
    freezer->ClearFreezer();
    EXPECT_EQ(freezer->GetNumberOfCells(Cell(BaseCellDataEnum::CELL_Stem)), -1);
    EXPECT_EQ(freezer->GetNumberOfCells(blood), -1);
    EXPECT_EQ(freezer->GetFreezerCells().Count(), 0u);
    EXPECT_EQ(Lifetime("Blood"), 15);

    ASSERT_TRUE(freezer->AddToFreezer(blood, 4));
    EXPECT_EQ(freezer->GetNumberOfCells(blood), 4);
    EXPECT_EQ(Lifetime("Blood"), 19);
    EXPECT_EQ(Calls("DISCOVER_NEW_CELL"), discoveries + 1.0f);
}

// Stem cells are known from the start, so six types are missing. The check before each addition
// shows that five of the six are not enough.
TEST_F(FreezerTest, AllTypesAreDiscoveredWhenEveryDifferentiatedOneIsIn) {
    const BaseCellDataEnum types[] = {BaseCellDataEnum::CELL_Blood, BaseCellDataEnum::CELL_Eye,
                                      BaseCellDataEnum::CELL_Intestines, BaseCellDataEnum::CELL_Liver,
                                      BaseCellDataEnum::CELL_Neuron, BaseCellDataEnum::CELL_Skin};
    for (BaseCellDataEnum type : types) {
        EXPECT_FALSE(freezer->HasDiscoveredAllCellTypes());
        freezer->AddToFreezer(type, 1);
    }
    EXPECT_TRUE(freezer->HasDiscoveredAllCellTypes());
    // In the cell folder's order, stem included.
    std::vector<std::string> names;
    // Stem went in first but comes out last: the order does not depend on when a type was added.
    for (const auto& [cell, count] : freezer->GetFreezerCells()) names.push_back(cell->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"CELL_Blood", "CELL_Eye", "CELL_Intestines", "CELL_Liver", "CELL_Neuron",
                                               "CELL_Skin", "CELL_Stem"}));
}

// Seven in and two out must come back as 5 current and 7 lifetime, which shows that both stores
// are saved. Stem cells come back at 0 as well.
TEST_F(FreezerTest, TheFreezerIsSavedWithTheGameAndNotInDebugMode) {
    freezer->AddToFreezer(BaseCellDataEnum::CELL_Skin, 7);
    freezer->RemoveCells(BaseCellDataEnum::CELL_Skin, 2);
    ASSERT_TRUE(manager->SaveGame());
    Restart();
    EXPECT_EQ(freezer->GetNumberOfCells(Cell(BaseCellDataEnum::CELL_Skin)), 5);
    EXPECT_EQ(Lifetime("Skin"), 7);
    EXPECT_EQ(freezer->GetNumberOfCells(Cell(BaseCellDataEnum::CELL_Stem)), 0);

    Restart(true);
    EXPECT_FALSE(freezer->needSaving);
}

}  // namespace
