// A new game in the lab, as the player meets it: the tutorial's welcome story opens it, and the
// first lesson, carrying a lab member, follows once it has been read.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/story/StoryManager.h"
#include "progression/story/TwoStaffStoryBuilder.h"
#include "shell/scenes/SceneNames.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "gameui/drag/DishActionUI.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"
#include "tutorial/SavedTutorialManager.h"
#include "tutorial/TutorialManager.h"

namespace {

using Vornel::DaySimulator;
using Vornel::Story::StoryManager;
using Vornel::Tutorial::TutorialManager;

// Plays the opening of the game through real taps, then quits and starts again to see that the
// saved step is resumed. LoadTheLab runs once per start: it sets up the renderer, screen, event
// system and input, loads the lab scene and steps once, and only then are the managers read
// through their static instances. The console capture spans both starts, so a warning logged in
// either one fails the test at its end.
class WelcomeInTheLab : public ::testing::Test {
protected:
    void LoadTheLab() {
        // Renderer and screen get the same size before the scene loads, because the test taps at
        // fixed points: x 540 is the middle of a screen 1080 wide.
        Engine::RenderSystem::Of(tw.World()).SetRenderer(std::make_unique<Engine::NullRenderer>(glm::ivec2{1080, 1920}));
        Engine::Screen::SetSize(1080, 1920);
        Engine::EventSystem::Install(tw.World());
        tw.UseInput();
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step();
    }
    float Shared(const char* name) const { return Vornel::SharedVariablesManager::instance->Get(name)->Value(); }

    // Declared before the world, so it is built first and destroyed last, and is already there
    // when the world is constructed.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
};

TEST_F(WelcomeInTheLab, ANewGameOpensWithTheWelcomeAndTheDragStepFollowsItsReading) {
    LoadTheLab();
    ASSERT_TRUE(TutorialManager::Exist());
    TutorialManager& tutorial = *TutorialManager::instance;
    EXPECT_FALSE(tutorial.doNotDestoryOnLoad) << "it belongs to the lab";
    EXPECT_FALSE(tutorial.DEBUG_SkipMainTutorial) << "the game as shipped plays its tutorial";
    ASSERT_TRUE(StoryManager::Exist());
    ASSERT_TRUE(StoryManager::instance->IsStoryBeingPlayed());
    // The cast gives null for any other kind of story, so the assertion after it must come before
    // the first use of welcome.
    auto* welcome = dynamic_cast<Vornel::Story::TwoStaffStoryBuilder*>(StoryManager::instance->builder.Get());
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->loadedData.withPrincipalInvestigator);
    EXPECT_EQ(Shared("GRANT"), 0.0f);
    EXPECT_FLOAT_EQ(Shared("LAB_REPUTATION"), 0.1f);
    EXPECT_TRUE(DaySimulator::instance->IsPaused());
    EXPECT_FALSE(DaySimulator::instance->CanSkipDay());

    tw.StepSeconds(1.0);
    // Ten taps are a ceiling, not the expected number: the loop ends as soon as the story reports
    // completion, and a story that never does fails below rather than hanging.
    for (int tap = 0; tap < 10 && !welcome->hasBeenCompleted; ++tap) {
        tw.Tap({540.0f, 900.0f});
        tw.StepSeconds(0.3);
    }
    ASSERT_TRUE(welcome->hasBeenCompleted);
    EXPECT_FALSE(tutorial.IsMainTutorialComplete()) << "not until the story is closed";
    Engine::Node& next = *welcome->objectsToActivatePostStory[0];
    const auto corners = Engine::RectTransform::Of(next).GetWorldCorners();
    // Corners 0 and 2 are opposite, so half their sum is the centre: (100, 200) and (300, 260)
    // give (200, 230). Tap works in window points, hence the conversion.
    tw.Tap(Engine::Input::ToWindowPoint((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f));
    tw.StepSeconds(2.0);
    // Then the player is asked to carry someone: the drag step, with every station and dish action
    // still locked and the clock held.
    EXPECT_FALSE(tutorial.IsMainTutorialComplete());
    ASSERT_NE(tutorial.currentTutorialState.Get(), nullptr);
    EXPECT_EQ(tutorial.currentTutorialState->GetName(), "TUT_DragAndDropState");
    EXPECT_EQ(tutorial.SavedRecord()->currentTutorialState, 3);
    EXPECT_TRUE(StoryManager::instance->IsStoryBeingPlayed());
    EXPECT_TRUE(DaySimulator::instance->IsPaused());
    auto& dish = *Vornel::Farm::CultureDishSwapManager::instance;
    EXPECT_FALSE(dish.feedButton->IsUnlocked());
    EXPECT_FALSE(dish.freezeButton->IsUnlocked());

    // Saved as the app closes: the next start plays the drag step again.
    tw.World().SendAppQuit();
    // References taken above belong to the earlier run, so the checks that follow fetch the
    // managers through instance again.
    tw.Restart();
    LoadTheLab();
    EXPECT_FALSE(TutorialManager::instance->IsMainTutorialComplete());
    ASSERT_NE(TutorialManager::instance->currentTutorialState.Get(), nullptr);
    EXPECT_EQ(TutorialManager::instance->currentTutorialState->GetName(), "TUT_DragAndDropState");
    EXPECT_TRUE(StoryManager::instance->IsStoryBeingPlayed());
    EXPECT_TRUE(DaySimulator::instance->IsPaused());
    for (const auto& [kind, line] : console.lines)
        if (kind >= Engine::ConsoleEntry::Warning) ADD_FAILURE() << line;
}

}  // namespace
