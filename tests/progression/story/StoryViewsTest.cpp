/*
 * Plays each kind of story through the manager with scripted taps and time, and checks what the
 * player sees and when the story ends. A test starts a story, steps the world, then inspects the
 * view or the lines shown. Dialogues and on-screen boxes advance by taps, pages close only by
 * their button, and a story that must stay open is ended through the manager. Tests that run
 * several cases drain each story before starting the next, because the manager and its current
 * story are shared by the whole test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/core/UnattendedRun.h"
#include "engine/services/AdsClient.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/story/CharcterTalking.h"
#include "progression/story/NewspaperStoryBuilder.h"
#include "progression/story/OnScreenSoloStoryBuilder.h"

namespace {

using namespace StoryTesting;
using Vornel::Story::CharcterTalking;
using Vornel::Story::NewspaperStoryBuilder;
using Vornel::Story::OnScreenSoloStoryBuilder;

class StoryViewsTest : public StoryTest {
protected:
    // One step after InitStory is enough for the view to exist. The cast gives null when the story
    // opened a different kind of view, so callers assert on the result before using it.
    template <class V>
    V* Play(StoryData story, StoryManager::Callback done = {}) {
        stories->InitStory(story, false, std::move(done), 0.0f);
        tw.Step();
        return dynamic_cast<V*>(View());
    }
    // The finger stays down for the whole time, unlike a tap. The last step lets the release be
    // processed before the caller checks anything.
    void Hold(double seconds) {
        tw.InjectTouch(0, Engine::TouchPhase::Began, {540.0f, 1200.0f});
        tw.StepSeconds(seconds);
        tw.InjectTouch(0, Engine::TouchPhase::Ended, {540.0f, 1200.0f});
        tw.Step();
    }
};

TEST_F(StoryViewsTest, EachLineTakesTheSideOfItsPlaceAndABlankLineMakesNoBubble) {
    struct Case {
        StoryType type;
        std::vector<CharcterTalking> sides;
    };
    // Sides go by a line's place in the story, blanks included. With two staff the places
    // alternate left, right, left, right; the blank third line drops out but still uses up its
    // left, so "Four." is on the right and the order is Left, Right, Right. A solo speaker stays
    // on the left.
    const Case cases[] = {
        {StoryType::TwoStaff, {CharcterTalking::Left, CharcterTalking::Right, CharcterTalking::Right}},
        {StoryType::Solo, {CharcterTalking::Left, CharcterTalking::Left, CharcterTalking::Left}},
    };
    for (const Case& c : cases) {
        auto* view = Play<Vornel::Story::TwoStaffStoryBuilder>(Story(c.type, {"One.", "Two.", "  ", "Four."}));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->totalDialogueNumber, 3);
        EXPECT_EQ(view->talkingOrder, c.sides);
        // Ending the story and waiting for it to go lets the next case start with none playing.
        stories->CallTheFinishOnCurrentStory({});
        StepUntilNoStory();
    }
}

TEST_F(StoryViewsTest, TapsShowTheLinesInTurnAndTheContinueButtonClosesTheStory) {
    int done = 0;
    auto* view = Play<Vornel::Story::TwoStaffStoryBuilder>(
        Story(StoryType::TwoStaff, {"One.", "Two.", "Three.", "Four.", "Five.", "Six."}), [&] { ++done; });
    ASSERT_NE(view, nullptr);
    // This tap comes too early and must be dropped, not saved up: about 0.9 s later only the first
    // line is showing, not two.
    Tap();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(ShownLines().empty()) << "nothing before the view is ready, taps included";
    tw.StepSeconds(0.4);
    EXPECT_EQ(ShownLines(), std::vector<std::string>{"One."});
    Tap();
    EXPECT_EQ(ShownLines().size(), 2u);
    // A held touch goes on one line every clickRate, not every frame.
    tw.StepSeconds(0.3);
    // Two of the six lines are up, so the hold has to bring the other four within 0.9 s.
    Hold(0.9);
    EXPECT_EQ(ShownLines().size(), 6u);
    EXPECT_TRUE(view->hasBeenCompleted);

    ASSERT_EQ(view->objectsToActivatePostStory.size(), 1u);
    Engine::Node* next = view->objectsToActivatePostStory[0].Get();
    ASSERT_TRUE(next->IsActiveSelf());
    // These references turn false once their object is destroyed, which a plain pointer could not
    // show. They are taken while the view is still alive.
    Engine::Ref<Engine::Node> renderer = &stories->staffDialogueRenderer->GetNode();
    Engine::Ref<Engine::Node> viewNode = &view->GetNode();
    TapOn(*next);
    ASSERT_TRUE(view->IsFinishing());
    tw.StepSeconds(0.8);
    EXPECT_TRUE(viewNode && renderer) << "the close animation plays first";
    // The button goes out with the portraits it sits under, not after the view.
    float shown = 1.0f;
    for (Engine::Node* n = next; n != nullptr; n = n->Parent())
        if (auto* group = n->GetComponent<Engine::CanvasGroup>()) shown *= group->alpha;
    EXPECT_FLOAT_EQ(shown, 0.0f);
    EXPECT_EQ(done, 0);
    // Closing ends between 0.8 s and 1.2 s after the tap. The callback must not come during the
    // animation, and by the end it has come exactly once.
    tw.StepSeconds(0.4);
    EXPECT_FALSE(viewNode || renderer);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(stories->IsStoryBeingPlayed());
}

TEST_F(StoryViewsTest, TheTapThatClosesAnAdvertOverTheStoryShowsNoLine) {
    auto* view = Play<Vornel::Story::TwoStaffStoryBuilder>(Story(StoryType::TwoStaff, {"One.", "Two.", "Three."}));
    ASSERT_NE(view, nullptr);
    tw.StepSeconds(1.0);
    ASSERT_EQ(ShownLines().size(), 1u);
    // Clearing the provided client makes Get fall back to the local one, whose panel can be
    // tapped. The reference cast throws if any other client comes back.
    Engine::AdsClient::Provide(nullptr);
    auto& ads = dynamic_cast<Engine::LocalAdsClient&>(Engine::AdsClient::Get());
    ads.Initialize("test", true);
    bool ended = false;
    ads.Show(Engine::AdContent{"video", true}, [&](Engine::AdShowResult) { ended = true; });
    Engine::Node* close = tw.World().Find(Engine::LocalAdsClient::kPanelName + "/Card/Close");
    ASSERT_NE(close, nullptr);
    tw.Step();
    TapOn(*close);
    ASSERT_TRUE(ended);
    // The wait gives a line that is set off late by the closing tap time to appear.
    tw.StepSeconds(0.5);
    EXPECT_EQ(ShownLines().size(), 1u) << "the close went through to the story";
    // This tap shows that the story still listens, so the line missing above was held back on
    // purpose and not lost to a stuck view.
    Tap();
    EXPECT_EQ(ShownLines().size(), 2u);
}

TEST_F(StoryViewsTest, ADialogueOfBlankLinesIsOverAtOnce) {
    int done = 0;
    // No tap is sent: with no line left to show, the story has to end by itself, still call back
    // once and leave the screen without its grey.
    stories->InitStory(Story(StoryType::TwoStaff, {"", "   "}), false, [&] { ++done; }, 0.0f);
    StepUntilNoStory();
    EXPECT_EQ(done, 1);
    tw.StepSeconds(0.5);
    EXPECT_FALSE(IsGrey());
}

TEST_F(StoryViewsTest, APageShowsItsLinesAndClosesOnlyThroughItsButton) {
    struct Case {
        const char* name;
        StoryType type;
        std::vector<std::string> lines;
        std::string article;
        bool quoted;
        std::size_t errors;
    };
    const Case cases[] = {
        {"news", StoryType::News, {"Cells thrive", "The lab's dishes have never looked better.", "Feed them first."},
         "The lab's dishes have never looked better.", true, 0},
        {"journal", StoryType::Journal, {"A gentler recipe", "More stem cells become liver cells."},
         "More stem cells become liver cells.", false, 0},
        // A newspaper needs its quote.
        {"short news", StoryType::News, {"Cells thrive", "The dishes look better."}, "", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The console's count keeps growing over the cases, so only the difference belongs to this
        // one.
        const std::size_t before = console.Count("Not enough story elements provided from this story");
        auto* page = Play<NewspaperStoryBuilder>(Story(c.type, c.lines));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(console.Count("Not enough story elements provided from this story") - before, c.errors);
        // The short newspaper logs its error and leaves the article empty, yet the page still
        // opens with its quote box and can be closed like the others.
        EXPECT_EQ(page->mainBodyText->text, c.article);
        EXPECT_EQ(page->quoteBox->IsActiveSelf(), c.quoted);
        EXPECT_FALSE(page->newsPaperTitles.empty());
        if (c.errors == 0) {
            const auto& titles = page->newsPaperTitles;
            // The masthead is one of several titles, so any of them is accepted.
            EXPECT_NE(std::find(titles.begin(), titles.end(), page->titleText->text), titles.end()) << page->titleText->text;
        }
        Tap();
        tw.StepSeconds(2.0);
        EXPECT_TRUE(stories->IsStoryBeingPlayed()) << "taps do nothing on a page";
        TapOn(*page->GetNode().Find("Page/Body/Close"));
        StepUntilNoStory();
        EXPECT_FALSE(stories->IsStoryBeingPlayed());
    }
}

TEST_F(StoryViewsTest, TheBoxOverTheLabShowsALinePerTapAndClosesAfterTheLastUnlessToldToStay) {
    // Both runs go through the same taps and differ only in what the tap after the last line does.
    for (const bool stay : {false, true}) {
        SCOPED_TRACE(stay ? "stays open" : "closes");
        StoryData story = Story(StoryType::OnScreenSolo, {"One.", "Two.", "Three."});
        story.forceRemainOpen = stay;
        auto* box = Play<OnScreenSoloStoryBuilder>(story);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->boxText->text, "One.") << "the first line at once";
        tw.StepSeconds(0.6);
        Tap();
        tw.StepSeconds(0.3);
        EXPECT_EQ(box->boxText->text, "Two.");
        // The flashing button is a sign that more lines follow: it is on at "Two." and off at
        // "Three.".
        EXPECT_TRUE(box->flashingButton->IsActiveSelf());
        Tap();
        tw.StepSeconds(0.3);
        EXPECT_EQ(box->boxText->text, "Three.");
        EXPECT_FALSE(box->flashingButton->IsActiveSelf()) << "no more to come";
        Tap();
        tw.StepSeconds(0.3);
        EXPECT_EQ(box->IsFinishing(), !stay);
        if (stay) {
            tw.StepSeconds(2.0);
            EXPECT_TRUE(stories->IsStoryBeingPlayed()) << "it waits for its caller";
            // No tap can close a box that was told to stay, so the manager has to end it or the
            // wait below would not finish.
            stories->CallTheFinishOnCurrentStory({});
        }
        StepUntilNoStory();
        EXPECT_FALSE(stories->IsStoryBeingPlayed());
    }
}

TEST_F(StoryViewsTest, InARunNobodyWatchesAStoryWaitingForATapGoesOnByItself) {
    // Marked before any story starts, so that every case plays as unattended. No taps are sent in
    // this test.
    Engine::UnattendedRun::Mark(tw.World());
    struct Case {
        StoryType type;
        bool stay;
        bool goesOn;
    };
    // A box told to stay open waits for its caller, who is not the player.
    const Case cases[] = {{StoryType::TwoStaff, false, true}, {StoryType::News, false, true},
                          {StoryType::OnScreenSolo, false, true}, {StoryType::OnScreenSolo, true, false}};
    for (const Case& c : cases) {
        StoryData story = Story(c.type, {"One.", "Two.", "Three."});
        story.forceRemainOpen = c.stay;
        int done = 0;
        stories->InitStory(story, false, [&] { ++done; }, 0.0f);
        tw.StepSeconds(1.5);
        EXPECT_EQ(done, c.goesOn ? 1 : 0) << static_cast<int>(c.type);
        // Only the box that stays open still needs ending here. The story must be gone before the
        // iteration ends, because its callback writes to the local counter.
        stories->CallTheFinishOnCurrentStory({});
        StepUntilNoStory();
    }
}

}  // namespace
