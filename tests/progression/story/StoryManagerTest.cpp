/*
 * Follows stories from request to callback: whether one plays at once, waits for its time or waits
 * behind another, whom it names and portrays, and what it does to the grey, the clock, the menus
 * and the music. A test asks with InitStory, steps until the view is up, reads the screen and ends
 * the story, after which its callback is due and the next waiting story can start. Both kinds of
 * waiting story sit in the same queuedStories list. The grey, the music filter and the queue carry
 * over between the cases of a loop, so each case finishes its story before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "progression/story/MainStoryManager.h"

namespace {

using namespace StoryTesting;
using Vornel::Story::MainStoryManager;

class StoryManagerTest : public StoryTest {
protected:
    // Raises the event without moving the time, so a test sets currentTime first when the time
    // matters.
    void Tick() { clock->onUpdateTime.Raise(); }
    // Finishes whatever shows and steps until its view has gone.
    void CloseTheStory() {
        // The action handed over is empty; the story's own callback still runs. If another story
        // is waiting it comes up by itself, so the stepping below may go on to its limit with that
        // one on screen.
        stories->CallTheFinishOnCurrentStory({});
        StepUntilNoStory();
    }
    float Lowpass() const {
        float value = 0.0f;
        Engine::AudioMixer::Default()->GetFloat("Lowpass", value);
        return value;
    }
    // The top of the range is the music without any muffling.
    float ClearLowpass() const { return Vornel::BackingTrackManager::instance->lowpassRange.maxValue; }
    Vornel::GeneratedAction::PlainListener Counter(int& count) {
        // The listener holds a reference to the caller's count, so it must be removed before that
        // variable goes out of scope.
        return Vornel::GeneratedAction::PlainListener("Count", [&count] { ++count; });
    }
};

TEST_F(StoryManagerTest, ADelayedStoryWaitsForTheFirstDayTickAtItsTimeAndNeverPlaysAtNight) {
    // The screen is made grey beforehand so that the lifting can be seen; otherwise the check
    // below would pass without proving anything.
    Vornel::UI::BGFadeMangager::instance->FadeToBlack();
    tw.StepSeconds(0.3);
    int done = 0;
    const float asked = Now();
    stories->InitStory(Story(StoryType::Solo, {"Later, please."}), false, [&] { ++done; }, 0.5f);
    tw.StepSeconds(0.3);
    EXPECT_FALSE(stories->IsStoryBeingPlayed());
    EXPECT_FALSE(IsGrey()) << "a story that waits lifts the grey";
    ASSERT_EQ(stories->queuedStories.size(), 1u);
    // The due time is the day time at the request plus the delay, so a request at 2.30 with a
    // delay of 0.5 is due at 2.80.
    EXPECT_NEAR(stories->queuedStories[0].playAfter, asked + 0.5f, 1e-4f);

    // Just short of the due time, a tick must leave the story waiting.
    clock->currentTime = stories->queuedStories[0].playAfter - 0.01f;
    Tick();
    EXPECT_FALSE(stories->IsStoryBeingPlayed()) << "not yet due";

    // Due, but the day ends first: the night's ticks leave it be and the next day's first one plays it.
    clock->SkipToEndOfDay();
    // Both loops have a frame limit, so a clock that never reaches night or morning fails a check
    // and does not hang the test.
    for (int frame = 0; frame < 30 && !clock->IsNightTime(); ++frame) tw.Step();
    ASSERT_TRUE(clock->IsNightTime());
    Tick();
    EXPECT_FALSE(stories->IsStoryBeingPlayed());
    for (int frame = 0; frame < 600 && !stories->IsStoryBeingPlayed(); ++frame) tw.Step();
    EXPECT_TRUE(stories->IsStoryBeingPlayed());
    EXPECT_FALSE(clock->IsNightTime());
    CloseTheStory();
    // Exactly one call: the ticks that left the story waiting must not have run its callback.
    EXPECT_EQ(done, 1);
}

TEST_F(StoryManagerTest, StoriesAskedForDuringAnotherPlayAfterItTheLatestFirstAndKeepItsGrey) {
    std::vector<std::string> order;
    stories->InitStory(Story(StoryType::Solo, {"first"}), false, [&] { order.push_back("first"); }, 0.0f);
    // Time for the grey to come in, so that the later check has something to lose.
    tw.StepSeconds(0.5);
    ASSERT_TRUE(IsGrey());
    stories->InitStory(Story(StoryType::Solo, {"second"}), false, [&] { order.push_back("second"); }, 0.0f);
    stories->InitStory(Story(StoryType::Solo, {"third"}), false, [&] { order.push_back("third"); }, 0.0f);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(IsGrey()) << "queuing behind a story leaves that story's grey alone";
    EXPECT_EQ(stories->queuedStories.size(), 2u);

    CloseTheStory();
    ASSERT_TRUE(stories->IsStoryBeingPlayed()) << "the next one plays as soon as the first has gone";
    tw.StepSeconds(1.0);
    // Third was asked for last and plays first, while second keeps waiting.
    EXPECT_EQ(ShownLines(), std::vector<std::string>{"third"});
    // The first call ends "third" and lets "second" come up; the second call ends that one.
    CloseTheStory();
    CloseTheStory();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "second"}));
}

TEST_F(StoryManagerTest, NamesAreFilledInFromWhoWillBeOnScreen) {
    auto* kwame = Member("STAFF_KwameAsante");
    struct Case {
        std::string line;
        Vornel::Staff::StaffMemberDataAsset* person;
        bool withPrincipalInvestigator;
        std::string shown;
    };
    // <NAME> stands for the story's own person or, when the flag is set, for the principal
    // investigator. With neither it stays in the text as it is, while <NPC_NAME> falls back on the
    // investigator: "Ask <NPC_NAME>." becomes "Ask Ingrid.". Every occurrence in a line is
    // replaced, as the two <USER_NAME> show.
    const std::vector<Case> cases = {
        {"<NAME> made the medium.", kwame, false, "Kwame made the medium."},
        {"<NPC_NAME> and <NAME> agree.", kwame, false, "Kwame and Kwame agree."},
        // The principal investigator is the person before the names go in.
        {"<NAME> runs this lab.", nullptr, true, "Ingrid runs this lab."},
        {"Ask <NPC_NAME>.", nullptr, false, "Ask Ingrid."},
        {"Well done, <USER_NAME> <USER_LAST_NAME>! Well done, <USER_NAME>!", nullptr, false,
         "Well done, Robin Ashdown! Well done, Robin!"},
        {"<NAME> has no one to stand for.", nullptr, false, "<NAME> has no one to stand for."},
    };
    for (const Case& c : cases) {
        StoryData story = Story(StoryType::Solo, {c.line});
        story.requiredStaffMember = c.person;
        story.withPrincipalInvestigator = c.withPrincipalInvestigator;
        stories->InitStory(story, false, {}, 0.0f);
        tw.StepSeconds(1.0);
        EXPECT_EQ(ShownLines(), std::vector<std::string>{c.shown}) << c.line;
        // The caller's story keeps its placeholders, so one story can be played again with another
        // person.
        EXPECT_EQ(story.storyText[0], c.line) << "the story played is a copy";
        CloseTheStory();
    }
}

TEST_F(StoryManagerTest, ThePortraitsShowThePlayerAndTheStorysPerson) {
    auto* kwame = Member("STAFF_KwameAsante");
    using Who = Vornel::Staff::StaffMemberDataAsset*;
    struct Case {
        const char* name;
        StoryType type;
        bool requiresStaffMember;
        bool withPrincipalInvestigator;
        Who person;
        Who a;
        Who b;
    };
    // The last two columns are the expected portraits. In a dialogue the player takes the first
    // place and the other person the second. A solo with the investigator puts her first and
    // leaves the second empty, and a person shown on screen or making an offer fills both.
    const Case cases[] = {
        // Nobody else in the lab: the principal investigator stands in.
        {"two staff, anyone", StoryType::TwoStaff, true, false, nullptr, player, pi},
        {"two staff, alone", StoryType::TwoStaff, false, false, nullptr, player, nullptr},
        {"solo with the investigator", StoryType::Solo, false, true, nullptr, pi, nullptr},
        {"news with the investigator", StoryType::TwoStaff, false, true, nullptr, player, pi},
        {"on screen, a member", StoryType::OnScreenSolo, true, false, kwame, kwame, kwame},
        {"collaboration offer", StoryType::CollaborationOffer, true, false, kwame, kwame, kwame},
    };
    for (const Case& c : cases) {
        StoryData story = Story(c.type, {"Hello."});
        story.requiresStaffMember = c.requiresStaffMember;
        story.withPrincipalInvestigator = c.withPrincipalInvestigator;
        story.requiredStaffMember = c.person;
        stories->InitStory(story, false, {}, 0.0f);
        tw.Step();
        ASSERT_TRUE(stories->staffDialogueRenderer) << c.name;
        EXPECT_EQ(stories->staffDialogueRenderer->CharacterA(), c.a) << c.name;
        EXPECT_EQ(stories->staffDialogueRenderer->CharacterB(), c.b) << c.name;
        // A Ref turns false once its node is destroyed, so it can be asked after the story closes,
        // where a raw pointer would dangle.
        Engine::Ref<Engine::Node> renderer = &stories->staffDialogueRenderer->GetNode();
        CloseTheStory();
        EXPECT_FALSE(renderer) << "the portraits go with the view";
    }
}

TEST_F(StoryManagerTest, AStoryTakesTheScreenAndGivesItBack) {
    struct Case {
        const char* name;
        StoryType type;
        bool isDilemma;
        bool queued;
        bool greys;
        bool closesMenus;
        // The dilemma screen clears the grey of its own stories.
        bool clearsAtItsEnd;
    };
    const Case cases[] = {
        {"ordinary", StoryType::TwoStaff, false, false, true, true, true},
        // The dilemma screen keeps its own grey...
        {"a dilemma's", StoryType::TwoStaff, true, false, false, true, true},
        // ...and a box over the running lab needs none...
        {"on screen", StoryType::OnScreenSolo, false, false, false, false, true},
        // ...but a story that waited its turn greys the screen whatever its kind.
        {"a dilemma's, queued", StoryType::TwoStaff, true, true, true, true, false},
        {"on screen, queued", StoryType::OnScreenSolo, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int menusClosed = 0;
        int done = 0;
        auto counter = Counter(menusClosed);
        closeMenu->Add(counter);
        // The queued cases put a plain story in front and hand over by finishing it. The count of
        // closed menus is reset just before, so it covers the tested story and not the one ahead
        // of it.
        if (c.queued) {
            stories->InitStory(Story(StoryType::Solo, {"Before."}), false, {}, 0.0f);
            stories->InitStory(Story(c.type, {"Hello.", "Hi."}), c.isDilemma, [&] { ++done; }, 0.0f);
            tw.StepSeconds(0.5);
            menusClosed = 0;
            stories->CallTheFinishOnCurrentStory({});
            tw.StepSeconds(1.2);
        } else {
            stories->InitStory(Story(c.type, {"Hello.", "Hi."}), c.isDilemma, [&] { ++done; }, 0.0f);
        }
        // Lets the fade and the music filter settle, so that the checks read a steady state and
        // not a moment of change.
        tw.StepSeconds(1.5);
        ASSERT_TRUE(stories->IsStoryBeingPlayed());
        EXPECT_EQ(IsGrey(), c.greys);
        // One expected value serves for both, since a story that leaves the screen ungreyed must
        // also leave the clock running.
        EXPECT_EQ(clock->IsPaused(), c.greys) << "the grey holds the clock";
        EXPECT_EQ(menusClosed > 0, c.closesMenus);
        // Dilemma stories and boxes over the running lab leave the music alone, queued or not.
        const bool muffled = !c.isDilemma && c.type != StoryType::OnScreenSolo;
        // Half the clear value leaves a wide margin, so the test does not depend on the exact
        // muffled setting.
        EXPECT_EQ(Lowpass() < 0.5f * ClearLowpass(), muffled);

        CloseTheStory();
        tw.StepSeconds(1.5);
        EXPECT_EQ(done, 1);
        // This holds for the unqueued dilemma too, as it made no grey. The queued one did, and its
        // grey is still there after the end.
        EXPECT_EQ(IsGrey(), !c.clearsAtItsEnd) << "the end clears the grey its start made";
        EXPECT_FALSE(clock->IsPaused()) << "the clock runs on as the story ends";
        // Clears what the queued dilemma left behind, so the next case starts without grey.
        Vornel::UI::BGFadeMangager::instance->FadeToClear();
        EXPECT_FLOAT_EQ(Lowpass(), ClearLowpass()) << "the music is clear again";
        // The counter refers to menusClosed of this round, so it has to leave the shared action
        // before the round ends.
        closeMenu->Remove(counter);
    }
}

TEST_F(StoryManagerTest, AStoryThatCannotBeShownIsOverAtOnceAndWhatWaitsGoesOn) {
    std::vector<std::string> order;
    stories->InitStory(Story(StoryType::Solo, {"Playing."}), false, [&] { order.push_back("playing"); }, 0.0f);
    stories->InitStory(Story(StoryType::Solo, {"After."}), false, [&] { order.push_back("after"); }, 0.0f);
    // Queued last, so it comes first.
    stories->InitStory(Story(StoryType::NOT_SET, {"Lost?"}), false, [&] { order.push_back("not set"); }, 0.0f);
    tw.Step();
    CloseTheStory();
    // Ending the first story brings up the one without a kind, which ends at once and makes way
    // for "After.". That last story is still on screen, so its name is not in the list yet.
    EXPECT_EQ(order, (std::vector<std::string>{"playing", "not set"})) << "its callback ran, so nothing waits on it";
    EXPECT_EQ(console.Count("Not story Type set"), 1u);
    tw.StepSeconds(1.0);
    EXPECT_EQ(ShownLines(), std::vector<std::string>{"After."}) << "the queue went on past it";
    CloseTheStory();
    EXPECT_FALSE(IsGrey());
}

TEST_F(StoryManagerTest, AStoryWaitingForALingeringViewIsQueuedNotDropped) {
    stories->InitStory(Story(StoryType::Solo, {"Lingering."}), false, {}, 0.0f);
    tw.Step();
    int done = 0;
    // Starts the waiting routine directly while the first view is still up. The flag is already
    // set on the next line, so the routine runs up to its first wait inside this call.
    stories->StartRoutine(stories->QueueNextStory(Story(StoryType::Solo, {"Patient."}), false, [&] { ++done; }));
    EXPECT_TRUE(stories->storyQueueIsActive);
    // Goes just past the limit while the view stays, so the routine gives up and its story moves
    // into the ordinary queue.
    tw.StepSeconds(StoryManager::QUEUE_WAIT_LIMIT + 0.2);
    EXPECT_FALSE(stories->storyQueueIsActive);
    EXPECT_EQ(console.Count("Previous Story taking too long to go away!"), 1u);
    ASSERT_EQ(stories->queuedStories.size(), 1u);
    // From the queue the story follows the normal path: it plays once the view has gone, and its
    // callback runs once.
    CloseTheStory();
    tw.StepSeconds(1.0);
    EXPECT_EQ(ShownLines(), std::vector<std::string>{"Patient."});
    CloseTheStory();
    EXPECT_EQ(done, 1);
}

TEST_F(StoryManagerTest, FinishingTheCurrentStoryWhenNoneShowsRunsTheActionAtOnce) {
    int done = 0;
    stories->CallTheFinishOnCurrentStory([&] { ++done; });
    EXPECT_EQ(done, 1);
    stories->InitStory(Story(StoryType::Solo, {"Hello."}), false, {}, 0.0f);
    tw.Step();
    // With a view up, the action is held until the view has gone, so the count stays at 1 here and
    // reaches 2 after the stepping.
    stories->CallTheFinishOnCurrentStory([&] { ++done; });
    EXPECT_EQ(done, 1) << "with a story on screen, once it has gone";
    StepUntilNoStory();
    EXPECT_EQ(done, 2);
}

TEST_F(StoryManagerTest, QueuedEventsAreKeptClearOfAStartingStory) {
    // The fixture has no main story manager, so this test adds the one whose due time is to be
    // moved.
    auto* main = tw.World().CreateNode("MainStory")->AddComponentWith<MainStoryManager>([](MainStoryManager& m) {
        m.doNotDestoryOnLoad = false;
    });
    tw.Step();
    struct Case {
        float dueIn;
        float movedTo;
    };
    // Due within 0.1 day: moved to 0.1 day from now; later, or not set: left.
    const Case cases[] = {{0.05f, 0.1f}, {0.0f, 0.1f}, {0.3f, 0.3f}};
    for (const Case& c : cases) {
        main->timeToPlayNextStoryAt = Now() + c.dueIn;
        // Called twice on purpose: the due time is moved to a fixed distance from now and not
        // pushed further each time. From 0.05 both calls give 0.1; adding up would give more.
        stories->AddTimeToQueuedEvents();
        stories->AddTimeToQueuedEvents();
        EXPECT_NEAR(main->timeToPlayNextStoryAt - Now(), c.movedTo, 1e-4f) << c.dueIn;
    }
    // A value of -1 means that nothing is scheduled. It lies before now, yet it must not be
    // treated as overdue and moved, or a group would be given a time it never had.
    main->timeToPlayNextStoryAt = -1.0f;
    stories->AddTimeToQueuedEvents();
    EXPECT_EQ(main->timeToPlayNextStoryAt, -1.0f);
}

}  // namespace
