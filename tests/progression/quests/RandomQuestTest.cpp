// Random project templates: placeholders filled in play, the generator's draws, and a template
// short of reward entries.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "engine/core/Random.h"

namespace QuestTests {
namespace {

// Works on the template itself as well as on projects made from it. Some tests build a running
// project with fixed choices, others let the template write its own goals, rewards and texts, and
// one takes a template through the manager up to the claim. The templates are loaded assets that
// several tests change in memory, so the changes made earlier in a test hold for its later steps.
class RandomQuestTest : public QuestFixture {
protected:
    // Passing the title and requirement indices in replaces the random draw, and the project is
    // built without the manager or its store.
    ActiveQuest AcceptedAs(RandomQuestData* routine, int title, int requirement) {
        return ActiveQuest(routine, 0.0f, title, 0, requirement, {});
    }
};

TEST_F(RandomQuestTest, ARandomProjectShowsItsDrawnTextsFilledIn) {
    RandomQuestData* routine = Template("RQ_Routine");
    const ActiveQuest feeding = AcceptedAs(routine, 0, 0);
    EXPECT_EQ(feeding.Title(), "Feed 4 times in 3 days");
    EXPECT_EQ(feeding.Description(), "Reach 4 within 3 days.");
    ASSERT_EQ(feeding.Requirements().size(), 1u);
    EXPECT_EQ(feeding.Requirements()[0].goalAmount, 4.0f);
    EXPECT_EQ(feeding.GetRewardData()->grant, 40);
    // The second project comes from the same template while the first still exists, with its own
    // title, goal and reward.
    const ActiveQuest growing = AcceptedAs(routine, 1, 1);
    EXPECT_EQ(growing.Title(), "Grow 50 cells");
    EXPECT_EQ(growing.Rewards()->grant, 90);
    EXPECT_FLOAT_EQ(growing.Rewards()->reputationChange, 0.01f);
}

TEST_F(RandomQuestTest, ATemplateShortOfRewardEntriesIsReportedAndFallsBackToTheFirst) {
    RandomQuestData* shortOne = Engine::Assets::Load<RandomQuestData>("Quests/Broken/RQ_Short");
    ASSERT_NE(shortOne, nullptr);
    // The message is there right after loading, before anything asks for a reward.
    EXPECT_EQ(console.Count("Random quest RQ_Short has 1 reward entries for 2 requirement alternatives"), 1u);
    // The second alternative has no entry of its own and gets the address of the first one. Once
    // the list is emptied there is nothing to fall back to, and the result is null.
    EXPECT_EQ(shortOne->CompleteRewardsFor(1), &shortOne->randomRewardComplete[0].standardRewards);
    shortOne->randomRewardComplete.clear();
    EXPECT_EQ(shortOne->CompleteRewardsFor(0), nullptr);

    // A project that drew the alternative without an entry still completes and claims, paying nothing.
    quests->randomQuests[shortOne->ID] = shortOne;
    quests->availableQuests.clear();
    quests->availableQuests.emplace_back(shortOne);
    // Pinned to the second alternative, whose goal the five grown cells meet.
    quests->availableQuests[0].requirement = 1;
    ASSERT_TRUE(quests->SelectQuest(shortOne, false));
    Raise("GROW_CELLS", 5.0f);
    const float grant = Var("GRANT")->Value();
    EXPECT_TRUE(quests->CollectReward(shortOne));
    EXPECT_EQ(Var("GRANT")->Value(), grant);
    // A claim without a bundle must still give the flag back, or no later reward could be claimed.
    EXPECT_TRUE(quests->canClaimReward);
}

TEST_F(RandomQuestTest, TheGeneratorFillsTheTemplateFromOneDraw) {
    RandomQuestData* routine = Template("RQ_Routine");
    // The seed makes the run repeatable, but the checks accept either alternative. They read the
    // goal first and then require the grant and the description to fit that same goal.
    Engine::Random::InitState(7);
    routine->GeneratedQuest();
    ASSERT_EQ(routine->requirements.size(), 1u);
    const float goal = routine->requirements[0].goalAmount;
    ASSERT_TRUE(goal == 4.0f || goal == 50.0f);
    EXPECT_EQ(routine->completeRewards.grant, goal == 4.0f ? 40 : 90);
    EXPECT_EQ(routine->title.find('<'), std::string::npos);
    EXPECT_EQ(routine->description, "Reach " + std::to_string(static_cast<int>(goal)) + " within 3 days.");
    ASSERT_GE(routine->completeRewards.displayRewards.size(), 2u);
    EXPECT_EQ(routine->completeRewards.displayRewards[0]->GetName(), "QRT_GRANT");
}

TEST_F(RandomQuestTest, AnEventGoalIsAShareOfTheActionsCallsSoFar) {
    Vornel::Quests::RandomQuestRequirment::RandomEventGoal event;
    event.hasEvent = true;
    event.multiplier = 1.5f;
    // Without an action there is nothing to take a share of, so the goal is 0 and a message is
    // logged.
    EXPECT_EQ(event.CaculateGoal(), 0.0f);
    EXPECT_EQ(console.Count("Could not find total Action for this requirement"), 1u);
    event.totalAction = Action("FEED_CELL");
    for (int i = 0; i < 7; ++i) Raise("FEED_CELL");
    EXPECT_EQ(event.CaculateGoal(), 10.0f) << "7 x 1.5, truncated";
}

TEST_F(RandomQuestTest, ChanceEntriesAndADescriptionWrittenTooEarly) {
    RandomQuestData* routine = Template("RQ_Routine");
    // Chances of 1 and 0 make the random draw certain in both directions.
    for (float chance : {1.0f, 0.0f}) {
        routine->randomRewardComplete[0].standardRewards.varChanges.clear();
        routine->randomRewardComplete[0].chanceBasedReward = {{Var("FEED_COUNT"), chance}};
        // The entries add up over the calls, so ten calls at chance 1 give ten entries and not
        // one.
        for (int i = 0; i < 10; ++i) routine->GenereateQuestRewards(0);
        EXPECT_EQ(routine->completeRewards.varChanges.size(), chance > 0.0f ? 10u : 0u) << chance;
    }
    // Without requirements there is no goal to fill in, so the placeholders stay in the text.
    // Passing false logs this, while passing true leaves the message count at 1.
    routine->requirements.clear();
    routine->GenerateQuestDescription(false);
    EXPECT_EQ(routine->description, "Reach <GOAL> within <TIME_LIMIT> days.");
    EXPECT_EQ(console.Count("requirements have not be created before description was created"), 1u);
    routine->GenerateQuestDescription(true);
    EXPECT_EQ(console.Count("requirements have not be created before description was created"), 1u);
}

}  // namespace
}  // namespace QuestTests
