// Reward bundles applied whole and piece by piece, their quality marks and their display list.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "foundation/variables/IntVariable.h"
#include "lab/boosts/BoostManager.h"
#include "progression/quests/QuestFixture.h"
#include "progression/rewards/QuestRewardDisplayType.h"

namespace QuestTests {
namespace {

using Quality = Vornel::Quests::QuestRewardDisplayType::RewardQuality;
using Vornel::Quests::QuestRewardDisplayType;

// Builds reward bundles in code, applies them to the fixture's lab and reads the outcome from the
// variables, the freezer, the boosts and the console. CollectReward pays a bundle in one call,
// while CollectGrants, CollectOther and the like pay a part each, and several tests set the two
// ways side by side. The last tests turn to the display list, where a quality is asked for by
// position. Variables keep what earlier calls left in them, so a test writes a start value before
// each amount it measures.
class RewardBundleTest : public QuestFixture {
protected:
    void SetValue(const std::string& name, float value) { Var(name)->Value(value); }
    float Value(const std::string& name) { return Var(name)->Value(); }
    // Destroy alone leaves the removal pending, so the flush carries it out before the bundle is
    // applied. A failed ASSERT in here returns from this helper only, not from the calling test.
    void DropSharedVariables() {
        tw.World().Destroy(&SharedVariablesManager::instance->GetNode());
        tw.World().FlushDestroys();
        ASSERT_FALSE(SharedVariablesManager::Exist());
    }
};

// A penalty applied whole never takes grant, reputation or productivity below 0; the pieces the
// popup pays with have no floor.
TEST_F(RewardBundleTest, AWholeBundleFloorsItsPenaltiesThePiecesDoNot) {
    struct Case {
        const char* variable;
        float start;
        float change;
        float whole;
        float piece;
    };
    // The first row takes 500 from 200: the whole bundle stops at 0, the pieces go on to -300. The
    // cell happiness row ends at -0.2 both ways, because that variable has no floor in either.
    const Case cases[] = {{"GRANT", 200, -500, 0, -300},
                          {"GRANT", 200, 150, 350, 350},
                          {"LAB_REPUTATION", 0.1f, -0.5f, 0, -0.4f},
                          {"LAB_PRODUCTIVITY", 0.1f, -0.3f, 0, -0.2f},
                          {"CELL_HAPPINESS", 0.5f, -0.7f, -0.2f, -0.2f}};
    for (const Case& c : cases) {
        // A new bundle for each row has just one amount set, so the four piece calls below can run
        // for any row, and the other three add nothing.
        QuestRewardData bundle;
        const std::string name = c.variable;
        if (name == "GRANT") bundle.grant = static_cast<int>(c.change);
        if (name == "LAB_REPUTATION") bundle.reputationChange = c.change;
        if (name == "LAB_PRODUCTIVITY") bundle.labProducitivityChange = c.change;
        if (name == "CELL_HAPPINESS") bundle.cellHappinessChange = c.change;
        SetValue(name, c.start);
        bundle.CollectReward();
        EXPECT_NEAR(Value(name), c.whole, 1e-5f) << name << " whole";
        // Back to the start value, or the pieces would be added on top of what the whole bundle
        // left.
        SetValue(name, c.start);
        bundle.CollectGrants();
        bundle.CollectReputation();
        bundle.CollectProductivity();
        bundle.CollectCellHappiness();
        EXPECT_NEAR(Value(name), c.piece, 1e-5f) << name << " by pieces";
    }
}

TEST_F(RewardBundleTest, EverythingElseOfABundleIsAppliedInItsTurn) {
    // The boost count is a newly created variable, so the 2 found later is what the bundle added.
    auto* boosts = tw.World().CreateNode("Boosts")->AddComponentWith<Vornel::Lab::BoostManager>(
        [](Vornel::Lab::BoostManager& m) { m.boostCount = Engine::Assets::Create<Qev::Variables::IntVariable>("Boosts"); });
    QuestRewardData bundle;
    bundle.varChanges.emplace_back(Var("FEED_COUNT"), 15.0f);
    bundle.actionToTrigger.emplace_back(Action("SPLIT_CELLS"));
    bundle.rewardCells.emplace_back(Cell("Skin"), 30);
    bundle.boost = 2;
    bundle.staffHappinessChange = -0.25f;
    SetValue("FEED_COUNT", 5);
    SetValue("STAFF_HAPPINESS", 0.5f);

    bundle.CollectReward();
    EXPECT_EQ(Value("FEED_COUNT"), 20.0f);
    EXPECT_EQ(actions->GetActionCallCount("SPLIT_CELLS"), 1.0f);
    EXPECT_EQ(freezer->GetNumberOfCells(Cell("Skin")), 30);
    EXPECT_EQ(boosts->BoostCount(), 2);
    EXPECT_FLOAT_EQ(Value("STAFF_HAPPINESS"), 0.25f) << "no lab member yet: the shared happiness itself";

    // The second payment goes through CollectOther with the same variable change, so the count
    // rises again, 20 + 15 = 35, while the boosts stay at 2.
    bundle.boost = 0;
    bundle.CollectOther();
    EXPECT_EQ(boosts->BoostCount(), 2) << "no boosts of 0";
    EXPECT_EQ(Value("FEED_COUNT"), 35.0f);
}

TEST_F(RewardBundleTest, WithoutTheSharedVariablesOnlyTheWholeBundleStillAppliesTheRest) {
    QuestRewardData bundle;
    bundle.grant = 100;
    bundle.varChanges.emplace_back(Var("FEED_COUNT"), 15.0f);
    bundle.rewardCells.emplace_back(Cell("Skin"), 5);
    SetValue("FEED_COUNT", 5);
    SetValue("GRANT", 100);
    DropSharedVariables();

    // This piece does nothing at all without the shared variables: the count stays at 5, and the
    // freezer answers -1, its value for a cell it has no entry for.
    bundle.CollectOther();
    EXPECT_EQ(Value("FEED_COUNT"), 5.0f);
    EXPECT_EQ(freezer->GetNumberOfCells(Cell("Skin")), -1);

    // The whole bundle logs the missing manager and skips the grant, but still adds the variable
    // change, 5 + 15 = 20, and the 5 cells.
    bundle.CollectReward();
    EXPECT_EQ(console.Count("No Shared Variable found"), 1u);
    EXPECT_EQ(Value("GRANT"), 100.0f);
    EXPECT_EQ(Value("FEED_COUNT"), 20.0f);
    EXPECT_EQ(freezer->GetNumberOfCells(Cell("Skin")), 5);
}

TEST_F(RewardBundleTest, EquipmentIsNamedButNotUnlockedAndAnOfferableProjectStaysAsItIs) {
    QuestRewardData bundle;
    // Two entries show that the message is given for each by name, and not once for the list.
    bundle.equipmentoUnlock.emplace_back(Engine::Assets::Create<Engine::DataAsset>("EQ_Incubator"));
    bundle.equipmentoUnlock.emplace_back(Engine::Assets::Create<Engine::DataAsset>("EQ_Centrifuge"));
    bundle.questToUnlock.emplace_back(Quest("Q_Feed"));
    // Taken before the bundle is applied, so the comparison at the end would notice a project
    // added a second time.
    const auto offered = quests->potentialQuests[0].list;
    bundle.CollectReward();
    EXPECT_EQ(console.Count("No implmentation to unlock EQ_Incubator"), 1u);
    EXPECT_EQ(console.Count("No implmentation to unlock EQ_Centrifuge"), 1u);
    EXPECT_EQ(console.Count("Trying to set quest has already been unlocked or not"), 1u);
    EXPECT_EQ(quests->potentialQuests[0].list, offered);
}

TEST_F(RewardBundleTest, QualityOfEachDisplayEntry) {
    QuestRewardDisplayType* grant = QuestRewardDisplayType::Load("QRT_GRANT");
    QuestRewardDisplayType* skin = QuestRewardDisplayType::Load("QRT_CELL_Skin");
    QuestRewardDisplayType* reputation = QuestRewardDisplayType::Load("QRT_REPUTATION");
    QuestRewardData bundle;
    // GetRewardQuality takes a position in this list: 0 is the grant, 1 the skin cells and 2 the
    // reputation. Positions 3 and -1 lie outside it and give OFF.
    bundle.displayRewards = {grant, skin, reputation};
    struct Case {
        int grant;
        Quality quality;
    };
    for (const Case c : {Case{0, Quality::OFF}, Case{1, Quality::Low}, Case{10, Quality::Medium}, Case{50, Quality::High}}) {
        bundle.grant = c.grant;
        EXPECT_EQ(bundle.GetRewardQuality(0), c.quality) << c.grant;
    }
    // This has to come before the cells are added, since the type's own quality counts only while
    // the bundle holds no skin cells.
    EXPECT_EQ(bundle.GetRewardQuality(1), skin->quality) << "no skin cells: the type's own quality";
    bundle.rewardCells.emplace_back(Cell("Skin"), 30);
    // 30 reaches the cut-off of 25 but not 100, which makes it Medium.
    EXPECT_EQ(bundle.GetRewardQuality(1), Quality::Medium) << "30 against cut-offs 1, 25, 100";
    EXPECT_EQ(bundle.GetRewardQuality(2), Quality::Medium) << "a set quality";
    EXPECT_EQ(bundle.GetRewardQuality(3), Quality::OFF);
    EXPECT_EQ(bundle.GetRewardQuality(-1), Quality::OFF);
}

TEST_F(RewardBundleTest, ValidationAlwaysShowsGrantAndBoostFirst) {
    QuestRewardData empty;
    // The bundle pays nothing and its display list starts empty, so both entries come from the
    // validation itself.
    empty.ValidateReward();
    ASSERT_EQ(empty.displayRewards.size(), 2u);
    EXPECT_EQ(empty.displayRewards[0]->GetName(), "QRT_GRANT");
    EXPECT_EQ(empty.displayRewards[1]->GetName(), "QRT_BOOST");
}

}  // namespace
}  // namespace QuestTests
