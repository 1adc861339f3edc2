// Accepted projects: each counter follows its source, leaves nothing behind when its project goes,
// and the store brings every project back after a restart.
#include <gtest/gtest.h>

#include "QuestFixture.h"

namespace QuestTests {
namespace {

using Vornel::Quests::QuestRequirement;

// Adds short ways to reach a running project's counters and to count a variable's listeners.
// Freezer, clock, store and quest manager come from QuestFixture.
class ActiveQuestTest : public QuestFixture {
protected:
    // The project must be running and have a counter at that index, as at() throws past the end.
    // The result refers to the live counter, so take it anew after a cancel or a restart and copy
    // it to keep old numbers.
    const QuestRequirement& Counter(BaseQuestData* quest, std::size_t index = 0) {
        return Running(quest)->RequirementProgressions().at(index).Requirement();
    }
    // Includes listeners that belong to other parts of the game, so compare it with a count taken
    // beforehand and not with zero.
    std::size_t VariableListeners(const std::string& name) { return Var(name)->onChange.Count(); }
};

TEST_F(ActiveQuestTest, AnEventCounterAddsEveryAmountAndLatches) {
    BaseQuestData* feed = Quest("Q_Feed");
    ASSERT_TRUE(Accept(feed));
    int updates = 0;
    // Subscribed after the project is accepted, so updates caused by the accepting are not
    // counted. The final check asks for at least three, one for each raise, and leaves room for
    // more.
    Engine::Subscription watch = quests->onQuestUpdate.Add([&] { ++updates; });
    Raise("FEED_CELL", 2.0f);
    EXPECT_FALSE(Counter(feed).IsRequirementMet());
    Raise("FEED_CELL", 3.0f);
    EXPECT_TRUE(Counter(feed).IsRequirementMet());
    EXPECT_TRUE(Running(feed)->IsCompleted()) << "complete at once, not at the next tick";
    Raise("FEED_CELL", 1.0f);
    // Counting goes on after the goal of 5 is met: 2 + 3 + 1 = 6. The share done is a plain
    // fraction without an upper limit, 6 / 5 = 1.2.
    EXPECT_EQ(Counter(feed).CurrentValue(), 6.0f);
    EXPECT_FLOAT_EQ(Counter(feed).PercentageDone(), 1.2f);
    EXPECT_GE(updates, 3);
}

TEST_F(ActiveQuestTest, AVariableCounterStartsFromTheValueAndFollowsIt) {
    BaseQuestData* grant = Quest("Q_Grant");
    Var("GRANT")->Value(30.0f);
    ASSERT_TRUE(Accept(grant));
    EXPECT_EQ(Counter(grant).CurrentValue(), 30.0f) << "the value now, not 0";
    Var("GRANT")->Value(520.0f);
    EXPECT_TRUE(Counter(grant).IsRequirementMet());
    // The value falls with the variable, as when a grant is spent, but the met state is latched
    // and a completed goal cannot be lost again.
    Var("GRANT")->Value(2.0f);
    EXPECT_EQ(Counter(grant).CurrentValue(), 2.0f);
    EXPECT_TRUE(Counter(grant).IsRequirementMet()) << "met stays met";
}

TEST_F(ActiveQuestTest, ACellCounterFollowsTheFreezerAndNeverShowsMinusOne) {
    BaseQuestData* freeze = Quest("Q_Freeze");
    // The freezer answers -1 for a kind it does not hold. This must be so at the start, or the
    // zero expected from the counter below would prove nothing.
    ASSERT_EQ(freezer->GetNumberOfCells(Cell("Skin")), -1);
    ASSERT_TRUE(Accept(freeze));
    EXPECT_EQ(Counter(freeze).CurrentValue(), 0.0f);
    EXPECT_EQ(Counter(freeze).PercentageDone(), 0.0f);
    freezer->AddToFreezer(Cell("Skin"), 12);
    EXPECT_EQ(Counter(freeze).CurrentValue(), 12.0f);
    // 12 + 8 reaches the goal of 20. The project itself needs every requirement met, so one
    // finished counter does not complete it.
    freezer->AddToFreezer(Cell("Skin"), 8);
    EXPECT_TRUE(Counter(freeze).IsRequirementMet());
    EXPECT_FALSE(Running(freeze)->IsCompleted()) << "its feeding goal is still open";
}

TEST_F(ActiveQuestTest, AProjectThatGoesTakesItsListenersWithIt) {
    const std::size_t onGrant = VariableListeners("GRANT");
    ASSERT_TRUE(Accept(Quest("Q_Feed")));
    ASSERT_TRUE(Accept(Quest("Q_Grant")));
    ASSERT_TRUE(Accept(Quest("Q_Freeze")));
    // Two listeners, because Q_Freeze has a feeding goal beside its freezer goal and hears the
    // same action as Q_Feed.
    EXPECT_EQ(Action("FEED_CELL")->GetInvocationList().size(), 2u);
    EXPECT_EQ(VariableListeners("GRANT"), onGrant + 1);

    for (const char* name : {"Q_Feed", "Q_Grant", "Q_Freeze"}) quests->CancelCurrentResearchProject(*Running(Quest(name)));
    EXPECT_FALSE(quests->IsQuestActive());
    EXPECT_TRUE(Action("FEED_CELL")->GetInvocationList().empty());
    EXPECT_EQ(VariableListeners("GRANT"), onGrant);
    // Watched from after the cancelling, so that updates sent by the cancelling itself are not
    // mistaken for a counter that still listens.
    int updates = 0;
    Engine::Subscription watch = quests->onQuestUpdate.Add([&] { ++updates; });
    freezer->AddToFreezer(Cell("Skin"), 3);
    Raise("FEED_CELL");
    EXPECT_EQ(updates, 0) << "no counter is left to hear the freezer or the action";
}

TEST_F(ActiveQuestTest, ProjectsComeBackAfterARestartAndGoOnCounting) {
    BaseQuestData* feed = Quest("Q_Feed");
    // Set before accepting, since the project takes its start time from the clock at that moment.
    // The same 3 must come back from the save.
    clock->daysPassed = 3;
    ASSERT_TRUE(Accept(feed));
    ASSERT_TRUE(Accept(Template("RQ_Routine")));
    Raise("FEED_CELL", 3.0f);
    SaveAndRestart();

    // The project is looked up again by name, as a pointer from before the restart may no longer
    // be good.
    feed = Quest("Q_Feed");
    ASSERT_EQ(store->ActiveQuestCount(), 2);
    ActiveQuest* restored = Running(feed);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->StartTime(), 3.0f);
    EXPECT_EQ(Counter(feed).CurrentValue(), 3.0f);
    EXPECT_EQ(Counter(feed).Goal(), 5.0f);
    ActiveQuest* routine = Running(Template("RQ_Routine"));
    ASSERT_NE(routine, nullptr);
    EXPECT_TRUE(routine->IsRandomQuest());
    EXPECT_TRUE(routine->IsRandomDataValid());
    // 3 saved + 2 new = 5, the goal. This shows that the restored counter is attached to the
    // action again and has not just got its number back.
    Raise("FEED_CELL", 2.0f);
    EXPECT_TRUE(Running(feed)->IsCompleted());
}

TEST_F(ActiveQuestTest, TwoGoalsOfOneNameKeepACounterEach) {
    BaseQuestData* two = Quest("Q_TwoCells");
    ASSERT_TRUE(Accept(two));
    // The two goals share one name, so a saved record cannot be matched by name alone. Different
    // amounts, 10 skin cells and 2 stem cells, would show a mix-up after the restart.
    freezer->AddToFreezer(Cell("Skin"), 10);
    freezer->AddToFreezer(Cell("Stem"), 2);
    SaveAndRestart();

    two = Quest("Q_TwoCells");
    ASSERT_EQ(Running(two)->RequirementProgressions().size(), 2u);
    EXPECT_EQ(Counter(two, 0).CurrentValue(), 10.0f);
    EXPECT_TRUE(Counter(two, 0).IsRequirementMet());
    EXPECT_EQ(Counter(two, 1).CurrentValue(), 2.0f);
    EXPECT_EQ(Counter(two, 1).Goal(), 5.0f);
    freezer->AddToFreezer(Cell("Stem"), 3);
    EXPECT_EQ(Counter(two, 1).CurrentValue(), 5.0f);
    EXPECT_EQ(Counter(two, 0).CurrentValue(), 10.0f) << "the skin counter hears only skin cells";
    EXPECT_TRUE(Running(two)->IsCompleted());
}

TEST_F(ActiveQuestTest, ARequirementWithoutASavedRecordStartsAFreshCounter) {
    BaseQuestData* freeze = Quest("Q_Freeze");
    ASSERT_TRUE(Accept(freeze));
    Raise("FEED_CELL", 1.0f);
    // As a save from before the project had its freezer goal.
    auto& records = Running(freeze)->RequirementProgressions();
    // Removing the first record moves the feeding record to its place. Matching by position would
    // then hand the feeding count to the freezer goal, which the checks after the restart rule
    // out.
    records.erase(records.begin());
    SaveAndRestart();

    freeze = Quest("Q_Freeze");
    ASSERT_EQ(Running(freeze)->RequirementProgressions().size(), 2u);
    EXPECT_EQ(Counter(freeze, 0).Goal(), 20.0f) << "the freezer goal, fresh";
    EXPECT_EQ(Counter(freeze, 1).CurrentValue(), 1.0f) << "the feeding goal, as saved";
    freezer->AddToFreezer(Cell("Skin"), 20);
    Raise("FEED_CELL", 1.0f);
    EXPECT_TRUE(Running(freeze)->IsCompleted());
}

TEST_F(ActiveQuestTest, ASavedProjectThatCannotBeBoundIsDroppedWithItsReason) {
    ASSERT_TRUE(Accept(Quest("Q_Feed")));
    ASSERT_TRUE(Accept(Template("RQ_Routine")));
    // The first project gets an ID that no project has, the second a title value its template
    // cannot use. Both edits go into the store before the save, and their indices follow the order
    // of accepting.
    store->activeQuests[0].id = 77;
    store->activeQuests[1].randomQuestData.title = 9;
    SaveAndRestart();
    EXPECT_EQ(store->ActiveQuestCount(), 0);
    // Here the index is the template's ID, while in the next message it is the place in the store.
    // Both drops name place 0, as the second project moves up once the first is gone.
    EXPECT_EQ(console.Count("Failed to load random quest data (index 100)", Engine::ConsoleEntry::Error), 1u);
    EXPECT_EQ(console.Count("Failed to load active quest (index 0)", Engine::ConsoleEntry::Error), 2u);
}

TEST_F(ActiveQuestTest, ACopiedCounterHoldsTheNumbersOnly) {
    BaseQuestData* feed = Quest("Q_Feed");
    ASSERT_TRUE(Accept(feed));
    Raise("FEED_CELL", 2.0f);
    // Copied by value on purpose. The copy has no listener, so it stays at 2 while the live
    // counter goes on to 3, and the action still has a single listener.
    QuestRequirement copy = Counter(feed);
    EXPECT_FALSE(copy.IsBound());
    Raise("FEED_CELL", 1.0f);
    EXPECT_EQ(copy.CurrentValue(), 2.0f);
    EXPECT_EQ(Counter(feed).CurrentValue(), 3.0f);
    EXPECT_EQ(Action("FEED_CELL")->GetInvocationList().size(), 1u);
}

}  // namespace
}  // namespace QuestTests
