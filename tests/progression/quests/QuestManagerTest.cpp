// The quest manager's offer, acceptance, checks, completion, time-out, abort and unlocks, with the
// bundles each pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "QuestFixture.h"
#include "engine/core/Random.h"
#include "foundation/util/ListExtension.h"
#include "progression/story/StoryDataDataAsset.h"
#include "progression/story/StoryManager.h"
#include "staff/roster/StaffManager.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace QuestTests {
namespace {

// Each test starts in the lab built by the fixture and takes a project through its life by hand.
// Accept puts it in the offer and selects it, Raise feeds its goals, TickAt runs a check at a
// chosen day time, and CollectReward or CancelCurrentResearchProject ends it. Results are read
// from the shared variables, the manager's lists and the captured console. The clock has a time
// modifier of 0, so the tests set the day themselves. Start values are mostly written after
// Accept, so that the accept bundle does not blur the amounts being measured.
class QuestManagerTest : public QuestFixture {
protected:
    // Names go into a set, so two copies of one template would show as one; tests that care about
    // copies look at the size of availableQuests. The offers must hold a project, because
    // questData is followed without a null check.
    std::set<std::string> Offered() const {
        std::set<std::string> names;
        for (const auto& offer : quests->availableQuests) names.insert(offer.questData->GetName());
        return names;
    }
    float Value(const std::string& name) { return Var(name)->Value(); }
    // The fixture's lab has no staff manager, so tests that need a higher career level add one
    // with a made-up player. Tests that look at the offer for that level call RefreshQuestsList
    // afterwards.
    void SetCareer(CareerLevel level) {
        auto* player = Engine::Assets::Create<Vornel::Staff::StaffMemberDataAsset>("Player");
        player->careerLevel = level;
        tw.World().CreateNode("Staff")->AddComponentWith<Vornel::Staff::StaffManager>(
            [&](Vornel::Staff::StaffManager& m) { m.userStaffCharacter = player; });
        tw.Step();
    }
    // The difficulty is the index into potentialQuests, and at() throws for one out of range. The
    // matches are counted instead of searched for, so a project put back twice shows as 2.
    int Count(const std::string& name, int difficulty) {
        const auto& list = quests->potentialQuests.at(static_cast<std::size_t>(difficulty)).list;
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& q) { return q->GetName() == name; }));
    }
};

TEST_F(QuestManagerTest, LoadingSortsProjectsByDifficultyAndTemplatesByTheirLock) {
    ASSERT_EQ(quests->potentialQuests.size(), 5u) << "difficulties 0 to 4";
    EXPECT_EQ(quests->lockedQuests.size(), 5u);
    EXPECT_EQ(Count("Q_Feed", 0), 1);
    EXPECT_EQ(Count("Q_Unlocker", 1), 1);
    EXPECT_EQ(Count("Q_Professor", 4), 1);
    EXPECT_TRUE(quests->potentialRandomQuests.empty());
    // The template sits in the locked list and is absent from the open one, yet it can still be
    // found by its ID below. Lookups by ID therefore do not depend on the lock.
    ASSERT_EQ(quests->lockedRandomQuestsTypes.size(), 1u) << "RQ_Routine starts locked";
    EXPECT_EQ(quests->GetQuest(2), Quest("Q_Freeze"));
    EXPECT_EQ(quests->GetRandomQuest(100), Template("RQ_Routine"));
    EXPECT_NE(quests->rewardPopUp.Get(), nullptr);
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(QuestManagerTest, ANegativeDifficultyIsRefusedAtLoad) {
    // SetUp has already built a lab from the usual root, so the app is restarted and the root
    // changed before StartLab loads the projects. With StartLab first, the extra file would not be
    // among them.
    tw.Restart();
    UseRootWith("Quests/Broken/Q_Negative.json", "Quests/QuestList");
    StartLab();
    EXPECT_EQ(console.Count("Quest Q_Negative has the negative difficulty -1 and is left out", Engine::ConsoleEntry::Error), 1u);
    // The refused project is missing from the lookup by ID as well as from the difficulty lists,
    // whose number stays at five.
    EXPECT_EQ(quests->GetQuest(9), nullptr);
    EXPECT_EQ(quests->potentialQuests.size(), 5u);
}

TEST_F(QuestManagerTest, TheOfferTakesTheCareerLevelAndLeavesOutRunningAndBlockedProjects) {
    // Undergraduate: the four eligible difficulty-0 projects, never the flagged one.
    for (int draw = 0; draw < 20; ++draw) {
        // The draw is random, so it is repeated 20 times. Three offers out of four eligible
        // projects means a single draw always leaves one out and would prove little.
        quests->RefreshQuestsList();
        ASSERT_EQ(quests->availableQuests.size(), 3u);
        for (const std::string& name : Offered())
            EXPECT_TRUE(name == "Q_Feed" || name == "Q_Freeze" || name == "Q_Grant" || name == "Q_TwoCells") << name;
    }
    ASSERT_TRUE(Accept(Quest("Q_Feed")));
    // With Q_Feed running, the other three eligible projects remain, and no redraw may bring it
    // back.
    for (int draw = 0; draw < 20; ++draw) {
        quests->RefreshQuestsList();
        EXPECT_EQ(Offered().count("Q_Feed"), 0u) << "running";
    }
    SetCareer(CareerLevel::Professor);
    bool sawProfessor = false;
    // A professor's offer may hold Q_Professor but need not in a given draw, so one sighting in 40
    // draws is enough.
    for (int draw = 0; draw < 40; ++draw) {
        quests->RefreshQuestsList();
        sawProfessor = sawProfessor || Offered().count("Q_Professor") > 0;
    }
    EXPECT_TRUE(sawProfessor);
}

TEST_F(QuestManagerTest, TemplatesFillTheOfferWithDrawnChoicesOnceUnlocked) {
    // Locking the lot first leaves the template as the single thing that can be offered once it is
    // unlocked, which makes the sizes below exact.
    quests->LockAllQuests();
    EXPECT_TRUE(quests->availableQuests.empty()) << "nothing offerable, and the list event still raised";
    quests->UnlockQuest(Template("RQ_Routine"));
    quests->RefreshQuestsList();
    ASSERT_EQ(quests->availableQuests.size(), 1u) << "one copy of a template at career level 0";
    const auto& offer = quests->availableQuests[0];
    EXPECT_TRUE(offer.isRandom);
    // The template has two alternatives and either may be drawn. The text and the grant are
    // checked against the drawn index: 0 goes with goal 4 and grant 40, 1 with goal 50 and grant
    // 90.
    EXPECT_GE(offer.requirement, 0);
    EXPECT_LT(offer.requirement, 2);
    EXPECT_EQ(offer.Title().find('<'), std::string::npos) << offer.Title();
    EXPECT_EQ(offer.Description(), offer.requirement == 0 ? "Reach 4 within 3 days." : "Reach 50 within 3 days.");
    EXPECT_EQ(offer.Rewards()->grant, offer.requirement == 0 ? 40 : 90);

    SetCareer(CareerLevel::PHDStudent);
    quests->RefreshQuestsList();
    EXPECT_EQ(quests->availableQuests.size(), 2u) << "one copy per career level";
}

TEST_F(QuestManagerTest, AcceptingPaysTheAcceptBundleAndDrawsANewOffer) {
    BaseQuestData* feed = Quest("Q_Feed");
    // The accept bundle of Q_Feed adds 10, so 5 becomes 15 below.
    Var("FEED_COUNT")->Value(5.0f);
    int selections = 0;
    int offers = 0;
    Engine::Subscription a = quests->onQuestSelection.Add([&] { ++selections; });
    Engine::Subscription b = quests->onQuestListUpdate.Add([&] { ++offers; });
    // The start time is days passed plus the time of day at acceptance, here 2 + 0.5 = 2.5, so the
    // clock must be set before Accept.
    clock->daysPassed = 2;
    clock->currentTime = 0.5f;
    ASSERT_TRUE(Accept(feed));
    EXPECT_EQ(Value("FEED_COUNT"), 15.0f);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Running(feed)->StartTime(), 2.5f);
    EXPECT_TRUE(quests->IsQuestActive());
}

TEST_F(QuestManagerTest, AFullStoreRefusesEvenAForcedAcceptanceAndPaysNothing) {
    // Three running projects fill the store, so the fourth is refused even though Accept has put
    // it in the offer.
    ASSERT_TRUE(Accept(Quest("Q_Feed")));
    ASSERT_TRUE(Accept(Quest("Q_Grant")));
    ASSERT_TRUE(Accept(Quest("Q_Freeze")));
    EXPECT_FALSE(quests->CanAcceptAnotherQuest());
    EXPECT_FALSE(Accept(Quest("Q_TwoCells")));

    // Written after Q_Feed was accepted, so the count is 5 whatever its accept bundle added
    // before. If the forced selection below paid that bundle again, it would read 15.
    Var("FEED_COUNT")->Value(5.0f);
    // Cancelling one project frees its place at once, and Q_TwoCells brings the store back to
    // three.
    quests->CancelCurrentResearchProject(*Running(Quest("Q_Grant")));
    ASSERT_TRUE(Accept(Quest("Q_TwoCells")));
    // The counter is attached after the last accepted project, so a count of 0 speaks for the
    // refused selection alone.
    int selections = 0;
    Engine::Subscription watch = quests->onQuestSelection.Add([&] { ++selections; });
    quests->availableQuests.emplace_back(Quest("Q_Feed"));
    EXPECT_FALSE(quests->SelectQuest(Quest("Q_Feed"), true)) << "already three running";
    EXPECT_EQ(Value("FEED_COUNT"), 5.0f) << "no accept bundle";
    EXPECT_EQ(selections, 0);
}

TEST_F(QuestManagerTest, ACompletedProjectIsClaimedOnceThroughThePopup) {
    BaseQuestData* feed = Quest("Q_Feed");
    ASSERT_TRUE(Accept(feed));
    // Start values for the claim: grant goes 100 + 100 = 200, reputation 0.1 + 0.05 = 0.15 and
    // productivity 0.1 + 0.1 = 0.2.
    Var("GRANT")->Value(100.0f);
    Var("LAB_REPUTATION")->Value(0.1f);
    Var("LAB_PRODUCTIVITY")->Value(0.1f);
    EXPECT_FALSE(quests->CollectReward(feed)) << "not complete yet";
    int completions = 0;
    int collections = 0;
    Engine::Subscription a = quests->onQuestComplete.Add([&] { ++completions; });
    Engine::Subscription b = quests->onQuestRewardCollection.Add([&] { ++collections; });
    // Five feeds meet the goal of Q_Feed. The tick then runs the checks once more over a project
    // that is already complete, and this must not raise the event again.
    Raise("FEED_CELL", 5.0f);
    TickAt(0.5f);
    EXPECT_EQ(completions, 1) << "once, not again at the tick";
    EXPECT_EQ(quests->GetFirstCompletedActiveQuest(), Running(feed));

    ASSERT_TRUE(quests->CollectReward(feed));
    EXPECT_EQ(Value("GRANT"), 200.0f);
    EXPECT_FLOAT_EQ(Value("LAB_REPUTATION"), 0.15f);
    EXPECT_FLOAT_EQ(Value("LAB_PRODUCTIVITY"), 0.2f);
    EXPECT_EQ(collections, 1);
    // The popup has no animation here, so it has opened and closed by the time CollectReward
    // returns, and the next claim is already allowed.
    EXPECT_TRUE(quests->canClaimReward);
    EXPECT_FALSE(quests->IsQuestActive());
    EXPECT_FALSE(quests->CollectReward(feed)) << "nothing left to collect";
    EXPECT_EQ(Count("Q_Feed", 0), 1) << "a collected project stays offerable";
}

TEST_F(QuestManagerTest, NoClaimWhileTheRewardPopupOfAnotherIsOpen) {
    BaseQuestData* feed = Quest("Q_Feed");
    ASSERT_TRUE(Accept(feed));
    Raise("FEED_CELL", 5.0f);
    // The flag is cleared by hand to stand for an open popup. Both overloads, by project and by
    // running entry, must respect it, and the refused project stays complete so that it can be
    // claimed later.
    quests->canClaimReward = false;
    EXPECT_FALSE(quests->CollectReward(feed));
    EXPECT_FALSE(quests->CollectReward(*Running(feed)));
    EXPECT_TRUE(Running(feed)->IsCompleted());
}

TEST_F(QuestManagerTest, ClaimingTakesTheChosenGoalOffItsVariable) {
    RandomQuestData* routine = Template("RQ_Routine");
    // The first alternative takes over the goal of Q_Grant, 500 on the grant variable, marked to
    // be taken off when claimed.
    routine->randomRequirement[0].standardRequirement = Quest("Q_Grant")->requirements[0];
    routine->randomRequirement[0].standardRequirement.removeRequirementOnSuccess = true;
    // The generator's own goal on the same variable, which a claim must leave alone.
    routine->requirements = {Quest("Q_Grant")->requirements[0]};
    // A different amount from the chosen goal's 500 lets the result tell them apart. Taking off
    // both would leave 600 + 40 - 500 - 100 = 40, where the test expects 140.
    routine->requirements[0].goalAmount = 100.0f;
    routine->requirements[0].removeRequirementOnSuccess = true;
    quests->availableQuests.clear();
    quests->availableQuests.emplace_back(routine);
    // The alternative is pinned, since only the first one was given the grant goal.
    quests->availableQuests[0].requirement = 0;
    // The variable already exceeds 500 before the selection, so the project is complete as soon as
    // it is accepted, without a tick.
    Var("GRANT")->Value(600.0f);
    ASSERT_TRUE(quests->SelectQuest(routine, false));
    ASSERT_TRUE(Running(routine)->IsCompleted());
    ASSERT_TRUE(quests->CollectReward(routine));
    EXPECT_EQ(Value("GRANT"), 600.0f + 40.0f - 500.0f) << "the 500 the chosen goal held, not the template's own goal";
}

TEST_F(QuestManagerTest, ATimedOutProjectFailsOnceAndGoesBackToItsListOnce) {
    BaseQuestData* feed = Quest("Q_Feed");
    BaseQuestData* grant = Quest("Q_Grant");
    // Both projects start at 3.5. Q_Feed has a limit of 2 days, so at exactly 5.5 it still runs,
    // and only a later tick ends it.
    clock->daysPassed = 3;
    clock->currentTime = 0.5f;
    ASSERT_TRUE(Accept(feed));
    ASSERT_TRUE(Accept(grant));
    Var("GRANT")->Value(200.0f);
    Var("LAB_REPUTATION")->Value(0.01f);
    TickAt(5.5f);
    EXPECT_TRUE(quests->IsQuestActive()) << "not past 3.5 + 2 yet";
    // Two projects end in the same tick, so taking the first out of the running ones must not make
    // the check skip the second.
    TickAt(7.0f);
    EXPECT_FALSE(quests->IsQuestActive()) << "both ran out in one tick";
    // 200 - 50 = 150; a penalty charged twice would leave 100.
    EXPECT_EQ(Value("GRANT"), 150.0f) << "Q_Feed's penalty, once";
    EXPECT_EQ(Value("LAB_REPUTATION"), 0.0f) << "floored at 0";
    EXPECT_EQ(console.Count("Run out of time on: Q_Feed", Engine::ConsoleEntry::Log), 1u);
    EXPECT_EQ(Count("Q_Feed", 0), 1) << "back in its list, not twice";
    EXPECT_EQ(Count("Q_Grant", 0), 1);
}

TEST_F(QuestManagerTest, AProjectWithoutALimitNeverTimesOut) {
    ASSERT_TRUE(Accept(Quest("Q_Freeze")));
    TickAt(500.0f);
    EXPECT_TRUE(quests->IsQuestActive());
}

TEST_F(QuestManagerTest, AbortingPaysThePenaltyCostsReputationAndPlaysAStoryLater) {
    tw.World().CreateNode("Stories")->AddComponent<Vornel::Story::StoryManager>();
    auto* story = Engine::Assets::Create<Vornel::Story::StoryDataDataAsset>("SO_Abort");
    story->storyData.storyType = Vornel::Story::StoryType::TwoStaff;
    // With a single option the choice of story is fixed. The subscription below can use
    // StoryManager::instance before any step, because adding the component has already set it.
    quests->abortStoryOptions = {story};
    int started = 0;
    Engine::Subscription watch = Vornel::Story::StoryManager::instance->OnStoryStart.Add([&] { ++started; });
    tw.Step();

    BaseQuestData* feed = Quest("Q_Feed");
    ASSERT_TRUE(Accept(feed));
    // The penalty of 50 is larger than the 30 at hand, so the grant stops at 0 instead of falling
    // to -20.
    Var("GRANT")->Value(30.0f);
    Var("LAB_REPUTATION")->Value(0.03f);
    quests->CancelCurrentResearchProject(*Running(feed));
    EXPECT_FALSE(quests->IsQuestActive());
    EXPECT_EQ(Value("GRANT"), 0.0f);
    EXPECT_EQ(Value("LAB_REPUTATION"), 0.0f) << "0.03 less the penalty and the default loss, floored";
    EXPECT_EQ(Count("Q_Feed", 0), 1);
    EXPECT_EQ(started, 0);
    // The story does not start inside the abort, where the count is still 0, but after a delay
    // that 2.1 seconds of stepping covers.
    tw.StepSeconds(2.1);
    EXPECT_EQ(started, 1);
}

TEST_F(QuestManagerTest, UnlocksAndLocksOutliveARestart) {
    quests->UnlockQuest(Template("RQ_Routine"));
    EXPECT_EQ(console.Count("random quest not found"), 0u);
    quests->UnlockQuest(Template("RQ_Routine"));
    EXPECT_EQ(console.Count("random quest not found"), 1u) << "already unlocked";
    // This locks the template again and closes the difficulty lists, so Q_Feed is the one project
    // left open when the game is saved.
    quests->LockAllQuests();
    quests->UnlockQuest(Quest("Q_Feed"));
    // The restart builds a new lab and sets the fixture's component pointers again, so the checks
    // below read the state that was loaded from the save.
    SaveAndRestart();

    EXPECT_EQ(Count("Q_Feed", 0), 1);
    EXPECT_EQ(Count("Q_Grant", 0), 0);
    // Difficulty 0 holds five projects; with Q_Feed unlocked, four stay locked.
    EXPECT_EQ(quests->lockedQuests[0].list.size(), 4u);
    EXPECT_EQ(quests->lockedRandomQuestsTypes.size(), 1u) << "unlocked, then locked with the rest";
    // The second round checks the opposite case: an empty set of locks must replace the saved one,
    // or the old locks would come back.
    quests->UnlockAllQuests();
    SaveAndRestart();
    EXPECT_EQ(Count("Q_Grant", 0), 1);
    EXPECT_EQ(quests->potentialRandomQuests.size(), 1u);
    EXPECT_TRUE(store->lockedQuests.empty());
}

TEST_F(QuestManagerTest, ACompletedProjectUnlocksWhatItsBundleNames) {
    SetCareer(CareerLevel::PHDStudent);
    BaseQuestData* unlocker = Quest("Q_Unlocker");
    ASSERT_TRUE(Accept(unlocker));
    // Ten grown cells complete the project, and the template is looked for after the claim, when
    // the complete bundle has been paid.
    Raise("GROW_CELLS", 10.0f);
    ASSERT_TRUE(quests->CollectReward(unlocker));
    ASSERT_EQ(quests->potentialRandomQuests.size(), 1u);
    EXPECT_EQ(quests->potentialRandomQuests[0].Get(), Template("RQ_Routine"));
}

TEST_F(QuestManagerTest, ForcingAProjectIntoTheOfferAndTheTutorialsLocks) {
    quests->LockAllQuests();
    // The project is locked at this point and the offer is empty, so the one entry found can only
    // come from the forcing.
    quests->ForceIntoAvailableQuestList(Quest("Q_Grant"));
    ASSERT_EQ(quests->availableQuests.size(), 1u);
    EXPECT_EQ(quests->availableQuests[0].questData.Get(), Quest("Q_Grant"));
    quests->ForceIntoAvailableQuestList(Template("RQ_Routine"));
    EXPECT_EQ(console.Count("Force Unlock Random quest have not been implemented"), 1u);
}

}  // namespace
}  // namespace QuestTests

namespace QuestTests {
namespace {

// What a headless day run prints under each day's line for the projects.
TEST_F(QuestManagerTest, TheDayReportCountsTheProjectsAndListsEachRunningOneWithItsProgress) {
    std::vector<std::string> lines;
    // The drawn offer is random, so it is emptied to give the report a fixed text.
    quests->availableQuests.clear();
    Vornel::LabSceneParts::ReportDayEnd(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"projects: 0 offered, 0 running"}) << "said even when nothing runs";

    clock->daysPassed = 1;
    ASSERT_TRUE(Accept(Quest("Q_Feed")));
    ASSERT_TRUE(Accept(Quest("Q_Freeze")));
    // One trigger counts towards both running projects: 2 of 5 for Q_Feed, and 2 of 2 for the
    // feeding goal of Q_Freeze.
    Raise("FEED_CELL", 2.0f);
    // Accepting drew a new random offer, so it is replaced by one known project and one empty
    // offer; the report must count 1, not 2.
    quests->availableQuests.clear();
    quests->availableQuests.emplace_back(Quest("Q_Feed"));
    quests->availableQuests.emplace_back(nullptr);
    lines.clear();
    Vornel::LabSceneParts::ReportDayEnd(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "projects: 1 offered (Feed the dishes), 2 running") << "an empty offer shows no card";
    EXPECT_EQ(lines[1], "project Feed the dishes: Feed 2/5; 2 days left");
    EXPECT_EQ(lines[2], "project Skin bank: Develop 0/20, Feed 2/2") << "no limit; a freezer goal has no verb of its own";
    // The freezer goal follows the cells put in, without a tick in between, and meeting it
    // completes the project.
    freezer->AddToFreezer(Cell("Skin"), 20);
    lines.clear();
    Vornel::LabSceneParts::ReportDayEnd(lines);
    EXPECT_EQ(lines[2], "project Skin bank: Develop 20/20, Feed 2/2; complete, waiting to be claimed");
}

}  // namespace
}  // namespace QuestTests
