// The freezer menu of the menu bar: its rows, filled at each opening, and its tiles, which follow
// the freezer; and the list that refreshes when cells are frozen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Canvas.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "lab/freezer/Freezer.h"
#include "lab/freezer/ui/FreezerCellUI.h"
#include "lab/freezer/ui/FreezerMenuTemplate.h"
#include "lab/freezer/ui/FreezerUI.h"
#include "lab/freezer/ui/FreezerUIController.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::BaseCellData;
using Vornel::Lab::FreezerCellUI;
using Vornel::Lab::FreezerUI;
using Vornel::Shared::Freezer;

// Loads a type by its asset name. Tests compare the result by pointer with what the screen holds,
// so both must come from the same loaded asset.
BaseCellData* Cell(const std::string& name) { return Engine::Assets::Load<BaseCellData>(BaseCellData::DATA_LOCATION + name); }

// Builds the real menu from its template under a canvas, with a freezer beside it that starts as
// in a new game.
class FreezerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        ASSERT_NE(manager, nullptr);
        manager->OnStart();
        // The freezer comes before the menu, so that the rows and tiles have one to read from
        // their first step.
        freezer = tw.World().CreateNode("Freezer")->AddComponentWith<Freezer>([&](Freezer& f) {
            f.saveManager = manager;
            f.doNotDestoryOnLoad = false;
        });
        Engine::Node* canvas = tw.World().CreateNode("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::Node* root = tw.World().Instantiate(Vornel::Lab::FreezerMenuTemplate::kFreezerMenu, canvas);
        ASSERT_NE(root, nullptr);
        menu = root->GetComponent<Vornel::UI::PopUpMenuEditorController>();
        rows = root->GetComponent<FreezerUI>();
        tw.Step(2);
    }
    // Finds a row by the asset name of its cell type. It returns a reference and so must return
    // some row even when none matches: the failure is recorded and the first row lets the test run
    // on.
    const FreezerUI::FreezerEntry& Row(const std::string& cell) {
        for (const auto& entry : rows->freezerEntries)
            if (entry.cellType && entry.cellType->GetName() == cell) return entry;
        ADD_FAILURE() << "no row for " << cell;
        return rows->freezerEntries.front();
    }
    // Returns null when no tile carries the type.
    FreezerCellUI* Tile(const std::string& cell) {
        for (auto* tile : tw.World().FindObjectsOfType<FreezerCellUI>(true))
            if (tile->cell && tile->cell->GetName() == cell) return tile;
        return nullptr;
    }

    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Freezer* freezer = nullptr;
    Vornel::UI::PopUpMenuEditorController* menu = nullptr;
    FreezerUI* rows = nullptr;
};

TEST_F(FreezerScreen, EachOpeningCountsTheDiscoveredTypesUpFromNothing) {
    ASSERT_FALSE(menu->GetNode().IsActiveSelf()) << "closed until first opened";
    freezer->AddToFreezer(Cell("CELL_Neuron"), 5);
    freezer->RemoveCells(Cell("CELL_Neuron"), 5);
    freezer->AddToFreezer(Cell("CELL_Blood"), 12);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        menu->OpenMenu();
        // Read straight after opening, before a step, the number is still 0. Two seconds later it
        // has slid up to 12.
        EXPECT_EQ(Row("CELL_Blood").cellCountText->CurrentNumber(), 0.0f);
        tw.StepSeconds(2.0);
        // The rows write the name in capitals, while the tiles on the second tab write it as
        // "Neuron".
        EXPECT_EQ(Row("CELL_Blood").cellNameText->GetText(), "BLOOD");
        EXPECT_EQ(Row("CELL_Blood").cellCountText->CurrentNumber(), 12.0f);
        EXPECT_EQ(Row("CELL_Blood").cellImage->sprite.Get(), Cell("CELL_Blood")->CellSprite());
        // Used up, still discovered.
        EXPECT_EQ(Row("CELL_Neuron").cellNameText->GetText(), "NEURON");
        EXPECT_EQ(Row("CELL_Neuron").cellCountText->CurrentNumber(), 0.0f);
        EXPECT_EQ(Row("CELL_Neuron").cellImage->sprite.Get(), Cell("CELL_Neuron")->CellSprite());
        EXPECT_EQ(Row("CELL_Eye").cellNameText->GetText(), "???");
        EXPECT_EQ(Row("CELL_Eye").cellImage->sprite.Get(), Cell("CELL_Unknown")->CellSprite());
        menu->CloseMenu();
        // Gives the menu time to close, so the next pass is a true reopening.
        tw.StepSeconds(1.0);
    }
    EXPECT_EQ(rows->freezerEntries.size(), 7u) << "every type but the one under differentiation";
    EXPECT_EQ(rows->freezerEntries.front().cellType.Get(), Cell("CELL_Stem"));
}

// The tiles sit on the second tab. Each has a locked and an unlocked container, and these checks
// expect just one of the two to be active.
TEST_F(FreezerScreen, ATileFollowsTheFreezerWithoutTheMenuReopening) {
    menu->OpenMenu();
    menu->TabTwoPressed();
    tw.Step(2);
    FreezerCellUI* neuron = Tile("CELL_Neuron");
    ASSERT_NE(neuron, nullptr);
    EXPECT_FALSE(neuron->cellUnlockedContainer->IsActiveSelf());
    EXPECT_TRUE(neuron->cellLockedContainer->IsActiveSelf());
    freezer->AddToFreezer(Cell("CELL_Neuron"), 3);
    // There is no step between the freezing and this check, so the tile has to change within the
    // AddToFreezer call and not on a later frame.
    EXPECT_TRUE(neuron->cellUnlockedContainer->IsActiveSelf());
    EXPECT_FALSE(neuron->cellLockedContainer->IsActiveSelf());
    EXPECT_EQ(neuron->cellNameText->GetText(), "Neuron");
    EXPECT_EQ(neuron->cellCountText->GetText(), "3");
    EXPECT_TRUE(Tile("CELL_Stem")->cellUnlockedContainer->IsActiveSelf()) << "a new lab knows its stem cells";
}

// The action is a loaded asset that outlives the list. A listener left on it would still be called
// after its node was destroyed, so the number of listeners has to return to where it began.
TEST_F(FreezerScreen, TheRefreshingListTakesItsListenerOffTheActionWhenItGoes) {
    auto* frozen = Engine::Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_FREEZE_CELL");
    ASSERT_NE(frozen, nullptr);
    // Counts are compared with this starting value and not with zero, since the shared action may
    // already have listeners.
    const std::size_t before = frozen->nonFloatHostkitAction.size();
    Engine::Node* node = tw.World().CreateNode("List");
    auto* text = node->AddComponent<Qev::UI::SlidingNumberText>();
    auto* list = node->AddComponentWith<Vornel::UI::FreezerUIController>([&](Vornel::UI::FreezerUIController& c) {
        c.cellsAddedToFreezer = frozen;
        c.unknownCellType = Cell("CELL_Unknown");
        // The entry has a number and a cell type but no picture, and the list has to work without
        // one.
        c.cellEntries.push_back({text, nullptr, Cell("CELL_Liver")});
    });
    // The list puts its listener on the action during this step, not when the component is added.
    tw.Step();
    EXPECT_EQ(frozen->nonFloatHostkitAction.size(), before + 1);
    freezer->AddToFreezer(Cell("CELL_Liver"), 4);
    // This fixture has no action manager to trigger the action, so the test invokes it by hand.
    // The list then reads the 4 cells from the freezer, and the two seconds let the number slide
    // up to them.
    frozen->Invoke();
    tw.StepSeconds(2.0);
    EXPECT_EQ(text->CurrentNumber(), 4.0f);
    tw.World().Destroy(node);
    // The node's removal takes effect with this step, so the count is read after it.
    tw.Step();
    EXPECT_EQ(frozen->nonFloatHostkitAction.size(), before);

    // The return to the main menu may have emptied the action first: going is still quiet.
    Engine::Node* again = tw.World().CreateNode("Again");
    again->AddComponentWith<Vornel::UI::FreezerUIController>([&](Vornel::UI::FreezerUIController& c) { c.cellsAddedToFreezer = frozen; });
    tw.Step();
    // Takes the listener away while the list still believes it is registered. Destroying the list
    // must then neither fail nor report a problem.
    frozen->RemoveAll();
    tw.World().Destroy(again);
    tw.Step();
    EXPECT_TRUE(frozen->nonFloatHostkitAction.empty());
    // The console has been captured since the test began, so this covers both lists.
    EXPECT_EQ(console.Problems(), 0u);
    (void)list;
}

}  // namespace
