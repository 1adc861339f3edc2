// Project definitions as our files write them: the spreadsheet lines read into a definition and
// written back, broken lines reported, lookups, prerequisites and what each goal listens to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "foundation/variables/BoolVariable.h"
#include "progression/quests/BaseRequirementExtension.h"
#include "progression/quests/QuestExcellImport.h"
#include "progression/rewards/QuestRewardDataExtension.h"

namespace QuestTests {
namespace {

using Vornel::Quests::BaseRequirementExtension;
using Vornel::Quests::QuestExcellImport;
using Vornel::Quests::QuestRewardDataExtension;
using Vornel::Quests::QuestRewardDisplayTypeEnum;
using Vornel::Quests::RandomQuestRequirmentExtension;
using Vornel::Quests::RandomQuestRewardExtension;
using Lines = std::vector<std::string>;

// Reads the small test files instead of the shipped ones, so exact values can be expected. It
// needs no quest manager, as nothing is accepted here.
class QuestDefinitionTest : public ::testing::Test {
protected:
    // The root has to be set before a test looks up its first asset.
    void SetUp() override { tw.UseAssetRoot(TestRoot()); }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
};

TEST_F(QuestDefinitionTest, AProjectFileReadsIntoItsDefinition) {
    BaseQuestData* feed = Quest("Q_Feed");
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->ID, 1);
    EXPECT_EQ(feed->title, "Feed the dishes");
    EXPECT_EQ(feed->timeLimitToCompleteQuest, 2.0f);
    ASSERT_TRUE(feed->questType);
    EXPECT_EQ(feed->questType->GetName(), "QT_RESEARCH");
    ASSERT_EQ(feed->requirements.size(), 1u);
    const BaseQuestRequirements& goal = feed->requirements[0];
    EXPECT_EQ(goal.goalType, Goal::Event);
    // Compares pointers, so the goal must refer to the very asset that the rest of the game raises
    // and not to another of the same name. The variable change below is checked in the same way.
    EXPECT_EQ(goal.QuestAction(), Action("FEED_CELL"));
    EXPECT_EQ(goal.goalAmount, 5.0f);
    EXPECT_EQ(goal.requirementType->GetName(), "QR_FEED");

    ASSERT_EQ(feed->onAcceptRewards.varChanges.size(), 1u);
    EXPECT_EQ(feed->onAcceptRewards.varChanges[0].var.Get(), Var("FEED_COUNT"));
    EXPECT_EQ(feed->onAcceptRewards.varChanges[0].changeAmount, 10.0f);
    EXPECT_EQ(feed->completeRewards.grant, 100);
    EXPECT_FLOAT_EQ(feed->completeRewards.reputationChange, 0.05f);
    // Penalties are written as negative amounts, in the file as in the definition.
    EXPECT_EQ(feed->failRewards.grant, -50);

    // Validation's grant and boost icons, then the reputation icon the bundle needs.
    std::vector<QuestRewardDisplayTypeEnum> shown;
    // Compared in order as well as in content, because the popup fills its slots in the order of
    // this list.
    for (const auto& type : feed->completeRewards.displayRewards) shown.push_back(type->attachedEnum);
    EXPECT_EQ(shown, (std::vector<QuestRewardDisplayTypeEnum>{QuestRewardDisplayTypeEnum::QRT_GRANT,
                                                               QuestRewardDisplayTypeEnum::QRT_BOOST,
                                                               QuestRewardDisplayTypeEnum::QRT_REPUTATION}));
    EXPECT_EQ(console.Problems(), 0u);
}

// One set of lines and the name of its test. GoogleTest takes only letters, digits and underscores
// in such a name.
struct LinesCase {
    const char* name;
    Lines lines;
};

// Runs the requirement cases on the fixture above, so the asset names in the lines resolve to test
// assets.
class RequirementLines : public QuestDefinitionTest, public ::testing::WithParamInterface<LinesCase> {};

// Reads the lines into a requirement, writes that back and compares the two lists. A field lost on
// either way, another number format or another order of lines makes them differ, so reader and
// writer must be changed together.
TEST_P(RequirementLines, ReadBackToTheSameLines) {
    const BaseQuestRequirements requirement = QuestExcellImport::ReadRequirement(GetParam().lines, "test");
    EXPECT_EQ(BaseRequirementExtension::ToStringList(requirement), GetParam().lines);
    EXPECT_EQ(console.Problems(), 0u);
}

// The lines stand exactly as the writer gives them, down to the space that ends "HIDE_REQUIREMENT
// ". The last case has no source and must still read and write without a report.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RequirementLines,
    ::testing::Values(LinesCase{"Event", {"TYPE FEED", "GOAL 10", "EVENT FEED_CELL"}},
                      LinesCase{"HiddenEvent", {"TYPE GROW", "GOAL 2.5", "EVENT GROW_CELLS", "HIDE_REQUIREMENT "}},
                      LinesCase{"Variable", {"TYPE RESEARCH", "GOAL 500", "VAR GRANT"}},
                      LinesCase{"Cell", {"TYPE FREEZER", "GOAL 20", "CELL Skin"}},
                      LinesCase{"NoSource", {"TYPE FEED", "GOAL 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same round trip for reward bundles, which have a reader and writer of their own.
class RewardLines : public QuestDefinitionTest, public ::testing::WithParamInterface<LinesCase> {};

// An empty console is part of the check: a line the reader rejects is reported, so it cannot drop
// out unnoticed.
TEST_P(RewardLines, ReadBackToTheSameLines) {
    const QuestRewardData reward = QuestExcellImport::ReadReward(GetParam().lines, "test");
    EXPECT_EQ(QuestRewardDataExtension::ToStringList(&reward), GetParam().lines);
    EXPECT_EQ(console.Problems(), 0u);
}

// Spacing counts here too, such as the two spaces in "ADD CELL  Skin 30". The cases cover plain
// numbers with a career upgrade, things that name assets, and negative amounts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardLines,
    ::testing::Values(LinesCase{"Numbers",
                                {"CAREER_UPGRADE", "ADD GRANT 200", "ADD LAB_REPUTATION 0.05", "ADD STAFF_HAPPINESS 0.1",
                                 "ADD LAB_PRODUCTIVITY 0.02", "ADD CELL_HAPPINESS -0.1"}},
                      LinesCase{"Things", {"ADD VAR FEED_COUNT", "UNLOCK Q_ 2", "TRIGGER GA_ SPLIT_CELLS", "ADD CELL  Skin 30"}},
                      LinesCase{"Penalty", {"ADD GRANT -50", "ADD LAB_REPUTATION -0.02"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestDefinitionTest, TemplateAlternativesReadBackToTheSameLines) {
    // A "###" line closes an alternative, the last one included, so two of them give two
    // alternatives. The first has a fixed goal of 4, while "GOAL TOTAL * 1.5" turns the second
    // into an event goal that takes its total from the action named before it.
    const Lines requirements = {"TYPE FEED", "GOAL 4", "EVENT FEED_CELL", "###",
                                "TYPE GROW", "EVENT GROW_CELLS", "GOAL TOTAL * 1.5", "###"};
    const auto alternatives = QuestExcellImport::ReadRandomRequirements(requirements, "test");
    ASSERT_EQ(alternatives.size(), 2u);
    EXPECT_TRUE(alternatives[1].randomEventGoal.hasEvent);
    EXPECT_EQ(alternatives[1].randomEventGoal.totalAction.Get(), Action("GROW_CELLS"));
    EXPECT_EQ(RandomQuestRequirmentExtension::ToStringList(alternatives), requirements);

    // The shape of a line decides where it goes. One number after the variable makes a
    // chance-based reward, two make a random range, a TOTAL factor makes a reward based on a
    // total, and a line without VAR joins the standard rewards. Each list of the first entry thus
    // gets a single item.
    const Lines rewards = {"ADD VAR FEED_COUNT 0.5", "ADD VAR GRANT 10 20", "ADD VAR GRANT TOTAL * 0.1", "ADD GRANT 40", "###",
                           "ADD GRANT 90", "###"};
    const auto entries = QuestExcellImport::ReadRandomRewards(rewards, "test");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].chanceBasedReward.size(), 1u);
    EXPECT_EQ(entries[0].randomRewardVar.Count(), 1u);
    ASSERT_EQ(entries[0].rewardBasedOnTotal.size(), 1u);
    // The line names GRANT, but its total is read from another variable, TOTAL_GRANT.
    EXPECT_EQ(entries[0].rewardBasedOnTotal[0].totalVar.Get(), Var("TOTAL_GRANT"));
    EXPECT_EQ(entries[0].standardRewards.grant, 40);
    EXPECT_EQ(RandomQuestRewardExtension::ToStringList(entries), rewards);
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(QuestDefinitionTest, ABrokenLineIsReportedWithItsFileAndLeftOut) {
    const BaseQuestRequirements requirement =
        QuestExcellImport::ReadRequirement({"TYPE FEED", "GOAL many", "EVENT NO_SUCH_ACTION", "GOAL 3"}, "Q_Test requimentOne");
    EXPECT_EQ(requirement.goalAmount, 3.0f);
    EXPECT_EQ(requirement.goalType, Goal::NONE);
    const QuestRewardData reward =
        QuestExcellImport::ReadReward({"UNLOCK D_ 3", "FROB 2", "ADD GRANT lots", "ADD GRANT 25"}, "Q_Test completeRewards");
    EXPECT_EQ(reward.grant, 25);
    // The text passed to the reader opens each message, so a report leads to the file and the
    // field. Every broken line is reported once.
    EXPECT_EQ(console.Count("Q_Test requimentOne: \"GOAL many\""), 1u);
    EXPECT_EQ(console.Count("Q_Test requimentOne: \"EVENT NO_SUCH_ACTION\" names no asset"), 1u);
    EXPECT_EQ(console.Count("Q_Test completeRewards: \"UNLOCK D_ 3\""), 1u);
    EXPECT_EQ(console.Count("Q_Test completeRewards: \"FROB 2\""), 1u);
    EXPECT_EQ(console.Count("Q_Test completeRewards: \"ADD GRANT lots\""), 1u);
}

TEST_F(QuestDefinitionTest, FindByIdAndPrerequisites) {
    // A number that belongs to no project gives null, for templates too, so callers have to check
    // the result.
    EXPECT_EQ(BaseQuestData::FindByID(2), Quest("Q_Freeze"));
    EXPECT_EQ(BaseQuestData::FindByID(999), nullptr);
    EXPECT_EQ(RandomQuestData::FindRandomQuestID(100), Template("RQ_Routine"));
    EXPECT_EQ(RandomQuestData::FindRandomQuestID(999), nullptr);

    EXPECT_TRUE(Quest("Q_Feed")->MetPrerequisites()) << "no prerequisites";
    EXPECT_FALSE(Quest("Q_Flagged")->MetPrerequisites()) << "its flag is not set";

    auto* flag = Engine::Assets::Create<Qev::Variables::BoolVariable>("VAR_FLAG");
    // Built by hand, so the list of prerequisites can change between the checks without a file for
    // each.
    BaseQuestData quest;
    // An entry pairs a wanted value with its flag. An entry without a flag is in the list as well,
    // and the project does not count as ready.
    quest.preRequisites = {{true, flag}, {false, nullptr}};
    EXPECT_FALSE(quest.MetPrerequisites());
    // With this one entry the answer depends on the flag alone: not met at false, met at true.
    quest.preRequisites = {{true, flag}};
    flag->Value(false);
    EXPECT_FALSE(quest.MetPrerequisites());
    flag->Value(true);
    EXPECT_TRUE(quest.MetPrerequisites());
}

TEST_F(QuestDefinitionTest, TheKeyOfASavedCounterByGoal) {
    // The two switches choose which sources the goal gets, so a case can have the wrong one or
    // both.
    struct Case {
        Goal goal;
        bool withAction;
        bool withVariable;
        std::string name;
    };
    // The key is the asset name of the source that fits the kind. An Event goal with just a
    // variable gets an empty key, and a variable goal that has both takes "VAR_GRANT". The other
    // kinds have no key even when both sources are set, so their saved counters need something
    // besides the name to be told apart.
    const Case cases[] = {{Goal::Event, true, false, "GA_FEED_CELL"}, {Goal::Event, false, true, ""},
                          {Goal::Varrible, true, true, "VAR_GRANT"},   {Goal::Varrible, false, false, ""},
                          {Goal::Cell, true, true, ""},                {Goal::Social, true, true, ""},
                          {Goal::NONE, true, true, ""}};
    for (const Case& c : cases) {
        BaseQuestRequirements requirement;
        requirement.goalType = c.goal;
        if (c.withAction) requirement.questAction = Action("FEED_CELL");
        if (c.withVariable) requirement.sharedVar = Var("GRANT");
        EXPECT_EQ(requirement.RequirementName(), c.name) << static_cast<int>(c.goal);
    }
}

TEST_F(QuestDefinitionTest, AGoalListensOnlyToWhatItsKindCounts) {
    BaseQuestRequirements cell;
    cell.goalType = Goal::Cell;
    cell.cellGoal = Cell("Skin");
    // A listener of the wrong kind is refused with a plain log entry and comes back unattached, so
    // a caller can ask without checking the kind first.
    EXPECT_FALSE(cell.AddActionListener([](float) {}).IsAttached());
    EXPECT_EQ(console.CountOf("Goal Type not defined", Engine::ConsoleEntry::Log), 1u);

    BaseQuestRequirements event;
    event.goalType = Goal::Event;
    EXPECT_FALSE(event.AddCellListener([] {}).IsAttached());
    // The count runs over the whole test, so 2 means one more entry since the first refusal.
    EXPECT_EQ(console.CountOf("Goal Type not defined", Engine::ConsoleEntry::Log), 2u);
    // The kind is right this time but the action is missing. That is an error in the definition,
    // so it is logged as one and not as a plain entry.
    EXPECT_FALSE(event.AddActionListener([](float) {}).IsAttached());
    EXPECT_EQ(console.Count("Quest Action not found", Engine::ConsoleEntry::Error), 1u);

    event.questAction = Action("FEED_CELL");
    // Declared outside the inner block, because the listener refers to it and must not outlive it.
    int heard = 0;
    {
        // The listener stays attached for as long as this object lives, so the result must be
        // kept; thrown away, it would be off the action before the first call. Invoking with 2.0
        // adds 2, and leaving the block detaches it.
        Vornel::Quests::RequirementListener listener = event.AddActionListener([&](float amount) { heard += int(amount); });
        event.questAction->Invoke(2.0f);
        EXPECT_EQ(heard, 2);
    }
    event.questAction->Invoke(2.0f);
    EXPECT_EQ(heard, 2) << "the dropped listener is off the action";
    // The unchanged count could also come from a callback that does nothing, so the action's own
    // list is checked too.
    EXPECT_TRUE(event.questAction->GetInvocationList().empty());
}

}  // namespace
}  // namespace QuestTests
