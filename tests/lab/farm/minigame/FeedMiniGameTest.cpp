// The feed mini-game: its phases, its score and what it feeds.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "lab/farm/minigame/FeedMiniGame.h"
#include "support/ConsoleCapture.h"
#include "support/MiniLab.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Farm;
using Phase = MiniGameBase::MiniGamePhase;

TEST(FeedGameScore, TheMarkersDistanceFromTheCentreWithinTheDifficulty) {
    struct Case {
        float marker;
        float difficulty;
        float score;
    };
    // The score is 1 - |marker| / difficulty and never goes below 0: 0.1 at 0.5 gives 0.8, and
    // -0.6 at 0.5 gives 0. Difficulty 0 can't be divided by, so only a marker exactly in the
    // centre scores 1 and anything else scores 0.
    for (const Case& c : {Case{0.1f, 0.5f, 0.8f}, Case{0.25f, 0.5f, 0.5f}, Case{0.5f, 0.5f, 0.0f}, Case{-0.6f, 0.5f, 0.0f},
                          Case{0.0f, 0.0f, 1.0f}, Case{0.01f, 0.0f, 0.0f}, Case{-1.0f, 1.0f, 0.0f}}) {
        const float score = FeedMiniGame::ScoreFor(c.marker, c.difficulty);
        EXPECT_FALSE(std::isnan(score));
        EXPECT_NEAR(score, c.score, 1e-6f) << c.marker << " at difficulty " << c.difficulty;
    }
    EXPECT_EQ(FeedMiniGame::ShownPercent(0.47f), 45);
    EXPECT_EQ(FeedMiniGame::ShownPercent(0.8f), 80);
    // Half of the width times the first argument, plus half of the 10: 250 + 5 = 255, and 0 + 5 =
    // 5.
    EXPECT_FLOAT_EQ(PositionFeedBackground::InsetFor(1.0f, 500.0f, 10.0f), 255.0f);
    EXPECT_FLOAT_EQ(PositionFeedBackground::InsetFor(0.0f, 500.0f, 10.0f), 5.0f);
    // Feed for the dish's need: its capacity share by the score, plus what its cells are short of.
    EXPECT_FLOAT_EQ(FeedMiniGame::CalculateFeedAmount(0.5f, 100.0f, -10.0f, 0.0f), 60.0f);
    // The score of 0.5 above gives 0.5 * 100 plus the shortage of 10, which is 60. A negative
    // score adds nothing for the capacity and covers only part of the shortage: -0.5 leaves 5 of
    // the 10. Without a shortage nothing is fed, and the amount does not go negative.
    EXPECT_FLOAT_EQ(FeedMiniGame::CalculateFeedAmount(-0.5f, 100.0f, -10.0f, 0.0f), 5.0f);
    EXPECT_FLOAT_EQ(FeedMiniGame::CalculateFeedAmount(-0.5f, 100.0f, 0.0f, 0.0f), 0.0f);
}

// Builds the game with its slider, syringe and cancel button but without a popup manager, so the
// intro and score popups can't appear. Tests go past the intro with Start, then press and release
// the plunger. The release stops the marker and sets the score, and the feeding follows a little
// later, so tests step the world before they look at the dish or the stock.
class FeedGame : public ::testing::Test {
protected:
    void SetUp() override {
        dish = lab.MakeFarm(20);
        // The dish starts without feed, so whatever it holds afterwards came from the game and can
        // be compared with what the stock lost.
        dish->dishFeedQuantity = 0.0f;
        dish->dishSimulationValues.feedLevel = 0.0f;
        lab.feed->ForceSetValue(200.0f);
        lab.clock->timeModifer = 1.0f;
        Engine::World& w = tw.World();
        // Activation is held until the game has its references, so that no component starts half
        // wired.
        w.HoldActivation();
        Engine::Node* canvas = w.CreateNode("Canvas");
        Engine::RectTransform::Of(*canvas);
        canvas->AddComponent<Engine::Canvas>();
        Engine::Node* root = canvas->AddChild("Game");
        Engine::RectTransform::Of(*root);
        Engine::Node* barNode = root->AddChild("Bar");
        Engine::RectTransform::Of(*barNode);
        slider = barNode->AddComponent<Engine::Slider>();
        // The range is symmetric, so the best position for the marker is 0 and the start at -1 is
        // as far from it as possible.
        slider->SetMinValue(-1.0f);
        slider->SetMaxValue(1.0f);
        Engine::Node* syringe = root->AddChild("Syringe");
        Engine::RectTransform::Of(*syringe);
        Engine::Node* plunger = syringe->AddChild("Plunger");
        Engine::RectTransform::Of(*plunger);
        grip = plunger->AddComponent<SyringePullBack>();
        cancel = root->AddChild("Cancel")->AddComponent<Engine::Button>();
        game = root->AddComponentWith<FeedMiniGame>([&](FeedMiniGame& g) {
            g.slider = slider;
            g.syringeGrip = grip;
            g.cancelButton = cancel;
            g.farmManager = lab.farm;
            g.dishUpgrade = lab.farm->currentCultureDishUpgrade;
            g.syringeObject = syringe;
            g.labFeed = lab.feed;
        });
        w.ReleaseActivation();
        lab.farm->displayCultureDish = dish;
        tw.Step();
    }
    void Press() {
        Engine::PointerEventData data;
        grip->OnButtonDown(data);
    }
    void Release() {
        Engine::PointerEventData data;
        grip->OnButtonUp(data);
    }
    // Into the game in progress, as the intro popup's close would.
    void Start() {
        game->Activate();
        tw.StepSeconds(1.0);
        // The second before this call lets the attempt to show the intro run out; nothing else
        // would start the game here.
        game->StartGame();
    }

    // Members are built in this order and destroyed in reverse. The console comes first to capture
    // the output of everything after it, and the lab needs the world to exist already.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Testing::MiniLab lab{tw};
    CultureDish* dish = nullptr;
    Engine::Slider* slider = nullptr;
    SyringePullBack* grip = nullptr;
    Engine::Button* cancel = nullptr;
    FeedMiniGame* game = nullptr;
};

TEST_F(FeedGame, ActivationStopsTheClockAndWaitsForTheIntroThatCannotShowHere) {
    game->Activate();
    EXPECT_EQ(game->GamePhase(), Phase::PreGame);
    EXPECT_TRUE(lab.clock->IsPaused());
    EXPECT_TRUE(cancel->IsInteractable());
    game->Activate();
    EXPECT_EQ(game->GamePhase(), Phase::PreGame) << "a second activation changes nothing";
    tw.StepSeconds(1.0);
    EXPECT_EQ(game->GamePhase(), Phase::PreGame) << "without the popup manager the game stays before its start";
    EXPECT_TRUE(console.Has("Couldn't show pre-game popup"));
}

TEST_F(FeedGame, TheMarkerWaitsForThePressRunsAtItsSpeedAndTheReleaseEndsOnce) {
    Start();
    EXPECT_EQ(game->GamePhase(), Phase::InProgress);
    EXPECT_FALSE(cancel->IsInteractable());
    tw.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(slider->Value(), -1.0f) << "still until the plunger is pressed";
    // The plunger is at rest here. Pulled all the way to maxPullBack it gives 2 below, so pulling
    // further back slows the marker down.
    EXPECT_FLOAT_EQ(game->PullBackSpeed(), 5.0f);
    Press();
    tw.Step(3);
    EXPECT_GT(slider->Value(), -1.0f);
    grip->GetTransform().SetLocalPosition({grip->maxPullBack, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(game->PullBackSpeed(), 2.0f);
    Release();
    EXPECT_EQ(game->GamePhase(), Phase::PostGame);
    const float stopped = slider->Value();
    tw.Step(3);
    EXPECT_FLOAT_EQ(slider->Value(), stopped);
    // The game is already over, so a second release and a direct EndGame must both be ignored.
    Release();
    game->EndGame();
    EXPECT_EQ(game->GamePhase(), Phase::PostGame) << "no second stop, no second feed";
}

TEST_F(FeedGame, TheFeedTakesTheMediumOnceAndWithoutAScorePopupTheGameEnds) {
    // The clock stands still here, so no cell eats between the feed and the count.
    lab.clock->timeModifer = 0.0f;
    Start();
    Press();
    slider->SetValue(0.0f);
    // Stops the marker so that it is still exactly in the centre at the release, which makes the
    // score a full 1.
    game->shouldSliderMove = false;
    Release();
    EXPECT_FLOAT_EQ(game->Score(), 1.0f);
    // Long enough for the delayed feed and the end of the game, which follow the release.
    tw.StepSeconds(1.2);
    const float fed = dish->dishSimulationValues.feedLevel;
    EXPECT_GT(fed, 0.0f);
    EXPECT_NEAR(lab.feed->Value(), 200.0f - fed, 0.05f) << "the stock pays once, through the dish's feeding";
    EXPECT_EQ(game->GamePhase(), Phase::End) << "no popup to close: the game ends at once";
    EXPECT_FALSE(game->GetNode().IsActiveSelf());
    game->End();
    EXPECT_EQ(game->GamePhase(), Phase::End);
}

TEST_F(FeedGame, ACancelledGameNeverFeeds) {
    Start();
    Press();
    Release();
    // The cancel falls between the release and the feed that the release has scheduled. That
    // pending feed must be dropped; the 1.5 seconds below are longer than the 1.2 in which a
    // finished game feeds.
    game->Cancel();
    tw.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(dish->dishFeedQuantity, 0.0f);
    EXPECT_FLOAT_EQ(lab.feed->Value(), 200.0f);
    EXPECT_FALSE(game->HasActivated());
    // A new game starts afresh.
    game->Activate();
    EXPECT_EQ(game->GamePhase(), Phase::PreGame);
}

TEST_F(FeedGame, WithoutADishOnShowTheGameStillEnds) {
    // With no dish to feed, the feeding step has to be skipped without stopping the phases. The
    // game still reaches its end, and the stock keeps its full 200.
    lab.farm->displayCultureDish = nullptr;
    Start();
    Press();
    Release();
    tw.StepSeconds(1.2);
    EXPECT_EQ(game->GamePhase(), Phase::End);
    EXPECT_FLOAT_EQ(lab.feed->Value(), 200.0f);
}

}  // namespace
