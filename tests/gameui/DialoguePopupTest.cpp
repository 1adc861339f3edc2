/*
 * Plays dialogue through the popup facade and reads the two bubbles' labels frame by frame.
 * ShowDialoguePopup starts a showing, TypeOut steps until a label holds the full line, and Next
 * gives the tap that moves to the following line or, after the last, closes the popup. That tap
 * counts only when it is a new press made after the line is fully typed, so the tests keep to this
 * order. The side a speaker takes depends on who spoke before, even across two showings.
 */
#include "gameui/DialoguePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "gameui/LerpInTransition.h"
#include "presentation/popups/ConsoleLines.h"
#include "engine/services/AdsClient.h"
#include "engine/ui/RectTransform.h"

namespace {

using GameUiTesting::GameUiTest;
using Vornel::UI::DialoguePopup;
using Event = DialoguePopup::DialogueEvent;

class DialogueTest : public GameUiTest {
protected:
    Engine::Text& LeftText() { return *Dialogue().leftDialogue.dialogueText; }
    Engine::Text& RightText() { return *Dialogue().rightDialogue.dialogueText; }
    // Works only for a side whose transition is a LerpInTransition.
    Vornel::Util::LerpInTransition& Slide(const DialoguePopup::DialogueObjects& side) {
        return *dynamic_cast<Vornel::Util::LerpInTransition*>(side.transition.Get());
    }
    // Steps until the label shows the whole line (or a limit), then taps to go on.
    int TypeOut(Engine::Text& label, const std::string& full, int limit = 2000) {
        // The limit turns a line that never completes into a failed check instead of an endless
        // loop; 2000 frames of 1/60 s are about 33 s.
        int frames = 0;
        while (label.text != full && frames < limit) {
            Step();
            ++frames;
        }
        EXPECT_EQ(label.text, full);
        return frames;
    }
    // A bubble listens for the tap from the frame after its last character on.
    void Next() {
        Step(2);
        Tap({540, 1500});
    }
    // Which side shows the line: "left", "right" or "none".
    std::string SideShowing(const std::string& full) {
        if (LeftText().text == full) return "left";
        if (RightText().text == full) return "right";
        return "none";
    }
};

TEST_F(DialogueTest, BothBubblesKeepTheSizeThatFitsTheirCharacterLimit) {
    Step(2);
    EXPECT_TRUE(Dialogue().setAutoScaleSize);
    for (Engine::Text* label : {&LeftText(), &RightText()}) {
        // With bestFit off a label does not resize itself as characters arrive, so one size has to
        // serve from the first character to the last, and both sides must agree on it.
        EXPECT_FALSE(label->bestFit);
        EXPECT_GE(label->fontSize, label->minSize);
        EXPECT_LE(label->fontSize, label->maxSize);
    }
    EXPECT_EQ(LeftText().fontSize, RightText().fontSize);
}

TEST_F(DialogueTest, TypesEightCharactersASecondAndTwiceAsFastWhileHeld) {
    Step(2);
    const std::string line = "Sixteen letters.";
    ASSERT_NE(facade->ShowDialoguePopup(line, Member("Ada")), nullptr);
    EXPECT_FLOAT_EQ(Dialogue().timePerCharacter, 1.0f / 8.0f);
    // The prefix shows once the bubble is in; then a character every 8 frames of 1/60 s.
    int frames = 0;
    while (LeftText().text != "Ada: " && frames < 200) {
        Step();
        ++frames;
    }
    ASSERT_EQ(LeftText().text, "Ada: ");
    // Steps until the label's size changes and returns the frames that took. The size is in bytes,
    // which equals characters here because the line is plain ASCII.
    auto framesForNextCharacter = [&] {
        const std::size_t before = LeftText().text.size();
        int n = 0;
        while (LeftText().text.size() == before && n < 100) {
            Step();
            ++n;
        }
        EXPECT_EQ(LeftText().text.size(), before + 1) << "one character a frame at most";
        return n;
    };
    // This count is thrown away so that the next ones start right after a character and span a
    // whole interval. At 1/8 s, an interval is 7.5 frames, so the character comes on the eighth;
    // the spare half frame is not carried over, or two counts in a row could not both be 8.
    framesForNextCharacter();
    EXPECT_EQ(framesForNextCharacter(), 8);
    EXPECT_EQ(framesForNextCharacter(), 8);
    // The timer carries over a change of pace: the first character after it comes early.
    world_.InjectTouch(0, Engine::TouchPhase::Began, Engine::Input::ToWindowPoint({540, 1500}));
    // While held, an interval is 1/16 s or 3.75 frames, so a character comes on every fourth
    // frame.
    framesForNextCharacter();
    EXPECT_EQ(framesForNextCharacter(), 4);
    EXPECT_EQ(framesForNextCharacter(), 4);
    world_.InjectTouch(0, Engine::TouchPhase::Ended, Engine::Input::ToWindowPoint({540, 1500}));
    framesForNextCharacter();
    EXPECT_EQ(framesForNextCharacter(), 8);
}

TEST_F(DialogueTest, ANewSpeakerTakesTheOtherSideAndTheSameOneKeepsIt) {
    auto* ada = Member("Ada");
    auto* ben = Member("Ben");
    // Only the first line follows its asked side. Ada goes left, Ben goes right in spite of his
    // false, Ada returns to the left, and the true on her last line does not move her.
    ASSERT_NE(facade->ShowDialoguePopup(std::vector<Event>{{ada, "One", false}, {ben, "Two", false}, {ada, "Three", false},
                                                           {ada, "Four", true}}),
              nullptr);
    TypeOut(LeftText(), "Ada: One");
    EXPECT_TRUE(Dialogue().leftDialogue.namePlate->IsActiveSelf());
    EXPECT_EQ(Dialogue().leftDialogue.namePlateText->text, "Ada Tester");
    Next();
    TypeOut(RightText(), "Ben: Two");
    Next();
    TypeOut(LeftText(), "Ada: Three");
    Next();
    // Same speaker: the bubble goes out and comes back on the same side, whatever the event asked.
    bool wentOut = false;
    int frames = 0;
    // Stepped by hand instead of with TypeOut because the bubble's position is needed on each
    // frame; an x below zero shows that it slid out to the left.
    while (LeftText().text != "Ada: Four" && frames < 2000) {
        Step();
        ++frames;
        if (Slide(Dialogue().leftDialogue).CanvasPosition().x < 0.0f) wentOut = true;
    }
    EXPECT_EQ(LeftText().text, "Ada: Four");
    EXPECT_TRUE(wentOut);
    EXPECT_EQ(RightText().text, "Ben: Two") << "the other side is left alone";
    Next();
    StepSeconds(1.0);
    EXPECT_FALSE(manager->isPopupActive()) << "closed after the last line";
    EXPECT_FALSE(Dialogue().popupOpen);

    // The next showing places its first speaker against the last one of this.
    ASSERT_NE(facade->ShowDialoguePopup("Five", ben), nullptr);
    // Ada spoke last, on the left, so Ben opens on the right although no side was asked for.
    TypeOut(RightText(), "Ben: Five");
}

TEST_F(DialogueTest, AFirstShowingFollowsTheAskedSideAndALineWithoutASpeakerHasNoPlate) {
    ASSERT_NE(facade->ShowDialoguePopup("Nobody speaks", nullptr, true), nullptr);
    // Without a speaker the line also has no name prefix, so the label must equal the bare text.
    TypeOut(RightText(), "Nobody speaks");
    EXPECT_FALSE(Dialogue().rightDialogue.namePlate->IsActiveSelf());
}

TEST_F(DialogueTest, TheTapThatEndsALineMustBeANewPress) {
    ASSERT_NE(facade->ShowDialoguePopup("Hold on", Member("Cy")), nullptr);
    world_.InjectTouch(0, Engine::TouchPhase::Began, Engine::Input::ToWindowPoint({540, 1500}));
    TypeOut(LeftText(), "Cy: Hold on");
    StepSeconds(1.0);
    EXPECT_TRUE(Dialogue().popupOpen) << "a press held from the typing does not count";
    world_.InjectTouch(0, Engine::TouchPhase::Ended, Engine::Input::ToWindowPoint({540, 1500}));
    // Letting go is not a new press either, so the popup stays open until the tap in Next.
    Step();
    EXPECT_TRUE(Dialogue().popupOpen);
    Next();
    StepSeconds(0.6);
    EXPECT_FALSE(Dialogue().popupOpen);
}

TEST_F(DialogueTest, ALineOverTheLimitWarnsOnceAndIsShownWhole) {
    PopupTesting::ConsoleLines console;
    const std::string line(141, 'a');
    // Set before the showing starts. However high the speed, at most one character comes per
    // frame, so 141 characters take at least 141 frames, which fits in the 400 allowed below.
    Dialogue().defaultDialoguePlaybackSpeed = 1000.0f;
    ASSERT_NE(facade->ShowDialoguePopup(line, nullptr), nullptr);
    TypeOut(LeftText(), line, 400);
    EXPECT_EQ(console.Count("Current text is larger than the char limit and thus will not scale correctly"), 1u);
}

TEST_F(DialogueTest, CharactersAreWholeEvenBeyondAscii) {
    const std::string line = "Caf\xC3\xA9 \xE2\x9C\x93";
    ASSERT_NE(facade->ShowDialoguePopup(line, nullptr), nullptr);
    std::vector<std::string> seen;
    for (int i = 0; i < 200 && LeftText().text != line; ++i) {
        Step();
        // Only changed texts are kept, so waiting frames add nothing, while a letter that arrived
        // in pieces would leave an extra entry and break the comparison.
        if (seen.empty() || seen.back() != LeftText().text) seen.push_back(LeftText().text);
    }
    ASSERT_EQ(LeftText().text, line);
    // ..., "", C, Ca, Caf, Café, "Café ", "Café ✓": the two-byte and three-byte letters arrive whole.
    ASSERT_GE(seen.size(), 7u);
    // Just the last seven texts are compared, since what the label showed before the typing began
    // does not matter here.
    const std::vector<std::string> last(seen.end() - 7, seen.end());
    EXPECT_EQ(last, (std::vector<std::string>{"", "C", "Ca", "Caf", "Caf\xC3\xA9", "Caf\xC3\xA9 ", line}));
}

}  // namespace

TEST_F(DialogueTest, TheTapThatClosesAnAdvertOverALineDoesNotEndTheLine) {
    Engine::AdsClient::Provide(nullptr);
    // The test needs the local client, whose panel it can find and tap; the cast to a reference
    // throws if Get returns another kind.
    auto& ads = dynamic_cast<Engine::LocalAdsClient&>(Engine::AdsClient::Get());
    ads.Initialize("test", true);
    ASSERT_NE(facade->ShowDialoguePopup("Wait for it", Member("Di")), nullptr);
    TypeOut(LeftText(), "Di: Wait for it");
    // The bubble must already be listening when the advert opens; otherwise a tap that leaked
    // through would be ignored and the test would pass for the wrong reason.
    Step(2);
    bool ended = false;
    ads.Show(Engine::AdContent{"video", true}, [&](Engine::AdShowResult) { ended = true; });
    Engine::Node* close = World().Find(Engine::LocalAdsClient::kPanelName + "/Card/Close");
    ASSERT_NE(close, nullptr);
    Step();
    const auto corners = Engine::RectTransform::Of(*close).GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle of the close
    // button.
    Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
    Step();
    ASSERT_TRUE(ended) << "the advert's close was not tapped";
    EXPECT_FALSE(ads.IsShowing());
    StepSeconds(1.0);
    EXPECT_TRUE(Dialogue().popupOpen) << "the close reached the story under the advert";
    EXPECT_EQ(LeftText().text, "Di: Wait for it");
    // A tap of the line's own still ends it, which shows that the advert did not leave the bubble
    // deaf.
    Next();
    StepSeconds(0.6);
    EXPECT_FALSE(Dialogue().popupOpen);
}
