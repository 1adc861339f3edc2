/*
 * Checks how cell data is looked up by its enum key, first over the game's own assets and then
 * over a small test folder where two assets share a key. Lookups go through GetByEnum, which needs
 * a live TestWorld to supply the assets, so each test that looks up or creates a cell makes its
 * own. The remaining tests cover the change event of a cell and the way its display name is cut
 * from the asset name.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/data/Assets.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/BlankCellData.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Farm::BlankCellData;

TEST(BaseCellDataTest, EveryKeyButNullFindsItsOwnAssetInTheGame) {
    // Declared before the world so that problems reported while the world is being set up are
    // counted as well.
    Testing::ReportCapture reports;
    Testing::TestWorld world;
    struct Case {
        BaseCellDataEnum key;
        const char* asset;
    };
    for (Case c : {Case{BaseCellDataEnum::CELL_Blood, "CELL_Blood"}, Case{BaseCellDataEnum::CELL_Eye, "CELL_Eye"},
                   Case{BaseCellDataEnum::CELL_Intestines, "CELL_Intestines"},
                   Case{BaseCellDataEnum::CELL_Liver, "CELL_Liver"}, Case{BaseCellDataEnum::CELL_Neuron, "CELL_Neuron"},
                   Case{BaseCellDataEnum::CELL_Skin, "CELL_Skin"}, Case{BaseCellDataEnum::CELL_Stem, "CELL_Stem"},
                   Case{BaseCellDataEnum::CELL_Unknown, "CELL_Unknown"}}) {
        // Adds the asset's name to any failure below, which would otherwise not tell which round
        // of the loop it came from.
        SCOPED_TRACE(c.asset);
        BaseCellData* found = BaseCellData::GetByEnum(c.key);
        // An ASSERT leaves the whole test, not just this round, so the keys after a missing one
        // are not looked at.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetName(), c.asset);
        EXPECT_EQ(found->attachedEnum, c.key);
        // Every picture the dish screen, freezer and pickers draw, and the freeze action.
        for (Engine::Sprite* picture : {found->CellSprite(), found->DeadCellSprite(), found->CellBackgroundSprite(),
                                        found->CellFaceHappy(), found->CellFaceUnHappy(), found->CellFaceHungry(),
                                        found->CellFaceDeaed()}) {
            ASSERT_NE(picture, nullptr);
            EXPECT_NE(picture->GetTexture(), nullptr);
        }
        EXPECT_NE(found->ParticleTexture(), nullptr);
        EXPECT_GT(found->BaseColorOfCell().a, 0.0f);
        ASSERT_TRUE(found->freezeAction);
        // The freeze action is tied to the cell by name only: a display name of Stem calls for
        // GA_FREEZE_STEM.
        EXPECT_EQ(found->freezeAction->GetName(), "GA_FREEZE_" + [&] {
            std::string upper = found->DisplayName();
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char can hold.
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            return upper;
        }());
    }
    EXPECT_EQ(BaseCellData::GetByEnum(BaseCellDataEnum::CELL_NULL), nullptr);
    // Comes last so that it covers the lookup of the null key too, which must return null without
    // reporting a problem.
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST(BaseCellDataTest, SharedKeyGivesTheFirstListedEveryTime) {
    Testing::TestWorld world;
    // Swaps the game's assets for the test folder before the first lookup, so that the keys are
    // resolved against this set.
    world.UseAssetRoot(VORNEL_TEST_ASSETS "/lab/cells");
    // Asked twice because a repeated lookup must not move on to the other asset with the same key.
    for (int i = 0; i < 2; ++i) {
        BaseCellData* found = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Neuron);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetName(), "CELL_A_Neuron");
    }
    EXPECT_EQ(BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Liver), nullptr);
    // A subclass asset is found by the same lookup, its own fields read.
    auto* stem = dynamic_cast<BlankCellData*>(BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem));
    // Null here means either that no asset has the stem key or that the one found is not a
    // BlankCellData.
    ASSERT_NE(stem, nullptr);
    ASSERT_EQ(stem->differentiationAttempt.size(), 1u);
    // Compares pointers, so the link inside the asset and the lookup must lead to one shared
    // object and not to two equal copies.
    EXPECT_EQ(stem->differentiationAttempt[0].aim.cellToAttempt.Get(),
              BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Neuron));
    EXPECT_FLOAT_EQ(stem->minimumPercentToDifferentiate, 0.5f);
}

TEST(BaseCellDataTest, OnlyTheFeedSetterTellsItsListeners) {
    Testing::TestWorld world;
    auto* cell = Engine::Assets::Create<BaseCellData>("CELL_Stem");
    int changes = 0;
    Engine::Subscription listening = cell->OnVariableChange().Add([&] { ++changes; });
    // With an argument this name sets the value and without one it reads it; the read two lines
    // down must not count as a change.
    cell->FeedRequiredOverDay(2.5f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(cell->FeedRequiredOverDay(), 2.5f);
    (void)cell->CellSprite();
    (void)cell->BaseColorOfCell();
    EXPECT_EQ(changes, 1);

    // Ends the subscription, so the next set still stores its value but no longer reaches the
    // counter.
    listening.Reset();
    cell->FeedRequiredOverDay(3.0f);
    EXPECT_EQ(changes, 1);
}

TEST(BaseCellDataTest, DisplayNameDropsThePrefix) {
    EXPECT_EQ(BaseCellData::DisplayName("CELL_Stem"), "Stem");
    EXPECT_EQ(BaseCellData::DisplayName("Stem"), "Stem");
    // The prefix is removed for as long as the name begins with it, so two in a row both go, while
    // a name without it stays as it is.
    EXPECT_EQ(BaseCellData::DisplayName("CELL_CELL_Odd"), "Odd");
}

}  // namespace
