// Buying, using and ending boosts, across a reload of the lab as well.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "lab/boosts/BoostManager.h"
#include "support/MiniLab.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::BoostManager;
using Qev::Variables::FloatVariable;
using Qev::Variables::IntVariable;

// Each test works on the same shared variables: the count, length, amount and cost assets, the
// lab's grant and one member, Ada. They are not part of the manager, so a test can destroy the
// manager, build another from a saved record and still find the count, the clock and Ada as they
// were.
class Boosts : public ::testing::Test {
protected:
    void SetUp() override {
        lab.grant->ForceSetValue(0.0f);
        count = Engine::Assets::Create<IntVariable>("BoostCount_Test");
        count->needSaving = false;
        length = Engine::Assets::Create<FloatVariable>("BoostLength_Test");
        length->ForceSetValue(1.0f);
        amount = Engine::Assets::Create<FloatVariable>("BoostAmount_Test");
        amount->ForceSetValue(0.5f);
        cost = Engine::Assets::Create<FloatVariable>("BoostCost_Test");
        cost->ForceSetValue(250.0f);
        ada = lab.AddMember("Ada", 1);
        lab.Start();
    }
    // Builds a manager wired to the fixture's variables. With no argument the Json is null and the
    // fields keep the values set here. A saved record is laid over them last, within the same
    // callback, so what it holds wins over this setup.
    BoostManager* MakeManager(const Engine::Json& saved = {}) {
        manager = tw.World().CreateNode("Boosts")->AddComponentWith<BoostManager>([&](BoostManager& m) {
            m.doNotDestoryOnLoad = false;
            m.needSaving = false;
            m.boostCount = count;
            m.boostLength = length;
            m.boostAmmount = amount;
            m.boostCost = cost;
            m.grants = lab.grant;
            if (!saved.is_null()) Engine::Fields::Overwrite(m, saved);
        });
        // The reload tests read UsingBoost right after this call, so taking up or ending a saved
        // boost has to be finished within these two frames.
        tw.Step(2);
        return manager;
    }
    // A tick at that day time.
    void TickAt(float now) {
        // Splits the time into whole days and the fraction of a day, so 5.26 becomes day 5 at
        // 0.26. The cast cuts towards zero, so the time must not be negative.
        lab.clock->daysPassed = static_cast<int>(now);
        lab.clock->currentTime = now - static_cast<float>(static_cast<int>(now));
        lab.Tick(0.01f);
    }
    float Energy() const { return ada->Energy(); }

    Testing::TestWorld tw{};
    Testing::MiniLab lab{tw};
    IntVariable* count = nullptr;
    FloatVariable* length = nullptr;
    FloatVariable* amount = nullptr;
    FloatVariable* cost = nullptr;
    Vornel::Staff::StaffMember* ada = nullptr;
    BoostManager* manager = nullptr;
};

TEST_F(Boosts, BuyingNeedsMoreGrantThanThePriceAndRewardsAddToTheCount) {
    MakeManager();
    // A grant equal to the price is refused: 250 against 250 buys nothing and takes nothing. One
    // more is enough, and 251 leaves 1.
    lab.grant->ForceSetValue(250.0f);
    EXPECT_FALSE(manager->CanPurchaseBoost());
    manager->PurchaseBoost();
    EXPECT_EQ(manager->BoostCount(), 0);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 250.0f);
    lab.grant->ForceSetValue(251.0f);
    manager->PurchaseBoost();
    EXPECT_EQ(manager->BoostCount(), 1);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 1.0f);
    manager->AddBoost(3);
    EXPECT_EQ(manager->BoostCount(), 4);
    // Rewards of zero or less are ignored, so a negative one cannot take boosts away.
    manager->AddBoost(0);
    manager->AddBoost(-2);
    EXPECT_EQ(manager->BoostCount(), 4);
}

TEST_F(Boosts, ABoostRunsItsLengthAndEndsOnTheFirstTickPastIt) {
    MakeManager();
    // Two in stock, so the second ApplyBoost below is refused because a boost is running and not
    // because none are left.
    count->Value(2);
    TickAt(4.25f);
    ada->UpdateEnergy(-0.5f, false);
    const float tired = Energy();
    manager->ApplyBoost();
    EXPECT_TRUE(manager->UsingBoost());
    // The end is the day time of use plus the length: 4.25 + 1.0.
    EXPECT_FLOAT_EQ(manager->BoostEndTime(), 5.25f);
    EXPECT_EQ(manager->BoostCount(), 1);
    EXPECT_GT(Energy(), tired);
    EXPECT_FALSE(manager->CanUseBoost()) << "one at a time";
    manager->ApplyBoost();
    EXPECT_EQ(manager->BoostCount(), 1);

    // 5 and 0.25 are both exact in binary, so their sum meets the end time exactly and tests the
    // boundary itself.
    TickAt(5.25f);
    EXPECT_TRUE(manager->UsingBoost()) << "exactly at the end it still runs";
    TickAt(5.26f);
    EXPECT_FALSE(manager->UsingBoost());
    EXPECT_FLOAT_EQ(Energy(), tired);
}

TEST_F(Boosts, AReloadedBoostRunsOnToItsEndAndGivesTheValuesBack) {
    MakeManager();
    count->Value(1);
    TickAt(2.5f);
    ada->UpdateEnergy(-0.4f, false);
    const float tired = Energy();
    const float happiness = ada->Happiness();
    manager->ApplyBoost();
    // The record is taken while the boost runs, with its end at 2.5 + 1.0 = 3.5. That is why the
    // new manager must still run it at 3.0 and have ended it at 3.6.
    const Engine::Json saved = Engine::Fields::ToJsonValue(*manager);
    tw.World().Destroy(&manager->GetNode());
    tw.Step();
    // A new scene's member keeps its boosted stats in its record, and nothing else of the boost.
    ada->usingBoost = false;
    // With the stored values at zero, the energy and happiness checked at the end cannot have come
    // from Ada.
    ada->storedEnergy = ada->storedHappiness = ada->storedProductivity = 0.0f;

    MakeManager(saved);
    EXPECT_TRUE(manager->UsingBoost());
    EXPECT_TRUE(ada->usingBoost);
    TickAt(3.0f);
    EXPECT_TRUE(manager->UsingBoost());
    TickAt(3.6f);
    EXPECT_FALSE(manager->UsingBoost());
    EXPECT_FLOAT_EQ(Energy(), tired);
    EXPECT_FLOAT_EQ(ada->Happiness(), happiness);
}

TEST_F(Boosts, ARecordWithoutAnEndTimeEndsTheBoostAtOnce) {
    MakeManager();
    count->Value(1);
    // Works out beforehand what the next line leaves Ada with. It is the value she must return to
    // once the boost is gone.
    const float rested = Energy() - 0.3f;
    ada->UpdateEnergy(-0.3f, false);
    manager->ApplyBoost();
    Engine::Json saved = Engine::Fields::ToJsonValue(*manager);
    // Without this key the loaded manager keeps its own initial end time. No TickAt follows, so
    // the boost has to end during the two frames of MakeManager. Ada's stored values are left
    // alone here, unlike in the test above.
    saved.erase("boostEndTime");
    tw.World().Destroy(&manager->GetNode());
    tw.Step();
    ada->usingBoost = false;

    MakeManager(saved);
    EXPECT_FALSE(manager->UsingBoost());
    EXPECT_FALSE(ada->usingBoost);
    EXPECT_FLOAT_EQ(Energy(), rested);
}

}  // namespace
