/*
 * Covers two layers of a variable's value: the default, which counts while no save exists, and the
 * save, which replaces it on the next load, so the second test must load, change, save, restart
 * and load again in that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/variables/FloatVariable.h"
#include "support/TestWorld.h"

namespace {

using Qev::Variables::FloatVariable;

TEST(VariableAssetTest, EveryKindCanBeNamedInAFile) {
    for (const char* type : {"FloatVariable", "IntVariable", "BoolVariable", "StringVariable", "ColorVariable",
                             "EventVariable"}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Engine::Assets::HasType(type));
    }
}

// The enable step: the default is copied in, then a save, when there is one, is read over it.
TEST(VariableAssetTest, DefaultHoldsUntilASaveExistsThenTheSaveWins) {
    Testing::TestWorld world;
    world.UseAssetRoot(VORNEL_TEST_ASSETS "/variables");

    auto* fresh = Engine::Assets::Load<FloatVariable>("VAR_FIXTURE_FEED");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Value(), 5.0f);
    EXPECT_FALSE(fresh->hasObjectLoaded);
    ASSERT_NE(fresh->SaveManager(), nullptr);

    // The change adds to the value: the default of 5 plus 20 is the 25 expected after the restart,
    // which neither the default nor the change alone would give.
    fresh->ApplyChange(20);
    fresh->SaveObj();

    world.Restart();
    auto* resumed = Engine::Assets::Load<FloatVariable>("VAR_FIXTURE_FEED");
    ASSERT_NE(resumed, nullptr);
    EXPECT_TRUE(resumed->hasObjectLoaded);
    EXPECT_EQ(resumed->Value(), 25.0f);
    EXPECT_EQ(resumed->DeveloperDescription, "feed stock in a fresh game");
}

}  // namespace
