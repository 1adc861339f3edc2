// The shell's small helpers: the career panel, the empty-feed warning and the feedback test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/variables/FloatVariable.h"
#include "progression/story/MainStoryManager.h"
#include "shell/hud/CareerLevelUI.h"
#include "shell/hud/TempFeedBack.h"
#include "shell/hud/TempFeedWarning.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Story::MainStoryManager;

// The panel is added to a lab that already runs, so its start finds the story manager at once.
TEST(CareerLevelUITest, NamesThePlayersStageAndStopsListeningWhenItGoes) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step(3);
    Testing::PassTheOpening();
    ASSERT_TRUE(MainStoryManager::Exist());
    // The lab's own parts may listen to these events as well, so the test compares against counts
    // taken before the panel exists and not against zero.
    const std::size_t xpListeners = MainStoryManager::instance->onXPChange.Count();
    const std::size_t careerListeners = MainStoryManager::instance->onCareerProgressChange.Count();

    Engine::Node* node = tw.World().CreateNode("Career");
    auto* label = node->AddChild("Stage")->AddComponent<Engine::Text>();
    node->AddComponentWith<CareerLevelUI>([&](CareerLevelUI& c) { c.careerLevelText = label; });
    tw.Step();
    EXPECT_EQ(label->GetText(), "Undergraduate");
    EXPECT_EQ(MainStoryManager::instance->onXPChange.Count(), xpListeners + 1);
    // Blanking the label first proves that the event itself rewrites the text; otherwise the stage
    // written at start would satisfy the check.
    label->SetText("");
    MainStoryManager::instance->onCareerProgressChange.Raise();
    EXPECT_EQ(label->GetText(), "Undergraduate");

    // The main story's manager may outlive the panel.
    tw.World().Destroy(node);
    // The counts are read one step after the destruction and must be back at the earlier numbers,
    // or the manager would go on calling a panel that is gone.
    tw.Step();
    EXPECT_EQ(MainStoryManager::instance->onXPChange.Count(), xpListeners);
    EXPECT_EQ(MainStoryManager::instance->onCareerProgressChange.Count(), careerListeners);
}

// No scene is loaded here, so there is no story manager. The panel must log one error and leave
// the label's text alone.
TEST(CareerLevelUITest, WithoutAPlayerItSaysSoAndListensToNothing) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    auto* label = tw.World().CreateNode("Stage")->AddComponent<Engine::Text>();
    label->SetText("kept");
    tw.World().CreateNode("Career")->AddComponentWith<CareerLevelUI>([&](CareerLevelUI& c) { c.careerLevelText = label; });
    tw.Step();
    EXPECT_EQ(console.Count("player not found", Engine::ConsoleEntry::Error), 1u);
    EXPECT_EQ(label->GetText(), "kept");
}

TEST(TempFeedWarningTest, SaysFeedEmptyAtNoMediumAndNothingOtherwise) {
    Testing::TestWorld tw;
    auto* feed = Engine::Assets::Create<Qev::Variables::FloatVariable>("VAR_TEST_FEED");
    feed->Value(3.0f);
    Engine::Node* node = tw.World().CreateNode("Warning");
    auto* label = node->AddComponent<Engine::Text>();
    // Only the feed level is handed over; the label that gets switched is the one on the warning's
    // own node.
    node->AddComponentWith<TempFeedWarning>([&](TempFeedWarning& w) { w.feedlevel = feed; });
    tw.Step();
    EXPECT_FALSE(label->IsEnabled());
    // Zero is already empty, and a level below zero counts the same. With 3 before and 0.5 after,
    // the boundary is pinned between 0 and 0.5.
    for (float level : {0.0f, -2.0f}) {
        feed->Value(level);
        tw.Step();
        EXPECT_TRUE(label->IsEnabled()) << level;
        EXPECT_EQ(label->GetText(), "FEED EMPTY");
    }
    feed->Value(0.5f);
    tw.Step();
    EXPECT_FALSE(label->IsEnabled());
}

// Registered during static initialisation, before a test runs; the feedback test then refers to it
// by this name. The image is there to receive the sprite.
const Engine::TemplateRegistrar feedbackTemplate("TempFeedBackTest_Thing", [](Engine::Node& root) {
    root.AddComponent<Engine::Image>();
});

TEST(TempFeedBackTest, DropsACopyAlongItsNodeShowingTheSpriteAsked) {
    Testing::TestWorld tw;
    auto* feedback = tw.World().CreateNode("Feedback")->AddComponent<TempFeedBack>();
    tw.Step();
    EXPECT_EQ(feedback->CreateThing(), nullptr) << "no template to copy";
    feedback->feedbackObject = "TempFeedBackTest_Thing";
    feedback->cellSprite = Engine::Assets::Create<Engine::Sprite>("TestCellSprite");
    // Forty copies sample the position, which must lie in the half-open range from -300 up to but
    // not including 300.
    for (int i = 0; i < 40; ++i) {
        Engine::Node* thing = feedback->CreateThing();
        ASSERT_NE(thing, nullptr);
        const float x = thing->GetTransform().LocalPosition().x;
        EXPECT_GE(x, -300.0f);
        EXPECT_LT(x, 300.0f);
        // The cast to int drops a fraction, so 12.5 would be compared with 12 and fail.
        EXPECT_EQ(x, static_cast<float>(static_cast<int>(x))) << "a whole number";
        EXPECT_EQ(thing->Parent(), &feedback->GetNode());
    }
    // The new copy is appended as the node's last child, which is how the next line finds it among
    // the forty earlier ones.
    feedback->CellSpriteMade();
    EXPECT_EQ(feedback->GetNode().Children().back()->GetComponent<Engine::Image>()->sprite.Get(), feedback->cellSprite.Get());
}

}  // namespace
