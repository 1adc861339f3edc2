// The lab's settings menu: its version line and consent switch, and the way back to the main menu,
// which saves and leaves no listener of the lab behind, however often it is taken.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/analytics/AnalyticsSettings.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/variables/FloatVariable.h"
#include "gameui/AreYouSurePopup.h"
#include "gameui/menus/InformationGlossary.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "shell/menu/LabSettingsMenuUI.h"
#include "shell/menu/PCApplicationQuit.h"
#include "shell/menu/ReturnToMenuUI.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::LabSettingsMenuUI;
using Vornel::SceneManagement::SceneManager;
namespace Names = Vornel::SceneNames;

// The switch must show the saved answer without raising its change event, because a listener would
// take that for a new choice by the player.
TEST(LabSettingsMenu, ShowsTheVersionAndTheSavedConsentWithoutStoringItAgain) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    // The analytics state is static, so it is cleared before the test and again at its end to keep
    // this consent away from other tests.
    Qev::Analytics::AnalyticsWrapper::ResetForTesting();
    Qev::Analytics::AnalyticsWrapper::Initilize();
    ASSERT_TRUE(Qev::Analytics::AnalyticsWrapper::settings);
    Qev::Analytics::AnalyticsWrapper::settings->canSend = true;

    Engine::Node* node = tw.World().CreateNode("Settings");
    auto* label = node->AddChild("Version")->AddComponent<Engine::Text>();
    auto* toggle = node->AddChild("Consent")->AddComponent<Engine::Toggle>();
    int stored = 0;
    // Counts change events from before the menu exists, so one raised while the menu sets itself
    // up would be seen.
    toggle->Keep(toggle->onValueChanged.Add([&](bool) { ++stored; }));
    auto* version = Engine::Assets::Create<Qev::Utils::VersionNumber>("Version");
    version->major = 1, version->minor = 2, version->bugFix = 0, version->buildNumber = 15;
    node->AddComponentWith<LabSettingsMenuUI>([&](LabSettingsMenuUI& m) {
        m.versionNumberText = label;
        m.versionNumber = version;
        m.GDPR_toggle = toggle;
    });
    tw.Step();
    EXPECT_EQ(label->GetText(), "VORNEL V1.2.0.15");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(stored, 0);
    // Unlike the set-up, this change counts as the player's, and the consent follows at once.
    toggle->SetIsOn(false);
    EXPECT_FALSE(Qev::Analytics::AnalyticsWrapper::settings->CanSend());
    Qev::Analytics::AnalyticsWrapper::ResetForTesting();
}

// The game from its first scene, to the lab through the scene loader.
class BackToTheMainMenu : public ::testing::Test {
protected:
    // Reaching the scene is not the end of the wait: one more second lets what starts with it
    // settle before a test presses or counts something.
    void StepUntilIdleIn(const std::string& scene) {
        ASSERT_TRUE(Testing::StepUntilLoaded(tw, scene)) << scene;
        tw.StepSeconds(1.0);
    }
    // Needs the scene manager, which the walk from the splash scene in SetUp provides. The opening
    // has to be passed each time, as the lab is loaded anew.
    void ToTheLab() {
        SceneManager::instance->LoadScene(Names::kLab);
        StepUntilIdleIn(Names::kLab);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
    }
    // The true argument also finds a menu whose node is inactive, as the settings are while
    // closed.
    LabSettingsMenuUI* Settings() { return tw.World().FindObjectOfType<LabSettingsMenuUI>(true); }
    // Every listener on the shared data assets that outlive the lab.
    static std::size_t Listeners() {
        // The actions and variables are data assets and not scene objects, so a listener left on
        // one of them would survive the lab and be called after its owner is gone.
        std::size_t n = 0;
        for (auto* action : Engine::Assets::LoadAll<Vornel::GeneratedAction>(Vornel::GeneratedAction::DATA_LOCATION))
            n += action->action.size() + action->nonFloatHostkitAction.size();
        return n + VariableListeners();
    }
    // Kept apart from the actions, because the test with the missing action manager can expect
    // only these to be cleared.
    static std::size_t VariableListeners() {
        std::size_t n = 0;
        for (auto* variable : Engine::Assets::LoadAll<Qev::Variables::FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON))
            n += variable->onChange.Count() + variable->onUpdate.Count() + variable->onAdd.Count();
        return n;
    }
    static Qev::Variables::FloatVariable* Grant() {
        return Engine::Assets::Load<Qev::Variables::FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_GRANT");
    }

    void SetUp() override {
        ASSERT_TRUE(tw.World().LoadScene(Names::kSplash));
        StepUntilIdleIn(Names::kMainMenu);
        ToTheLab();
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
};

TEST_F(BackToTheMainMenu, SavesAndLeavesNoListenerBehindVisitAfterVisit) {
    // The count after the first arrival is the measure for later visits. It must be above zero, or
    // finding zero in the main menu would prove nothing.
    const std::size_t inTheLab = Listeners();
    ASSERT_GT(inTheLab, 0u);
    // Two visits show a build-up that one might hide. The grant is 1000 on the first and 2000 on
    // the second, so the second check cannot pass on the first visit's save.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        Grant()->Value(1000.0f * static_cast<float>(visit));
        ASSERT_NE(Settings(), nullptr);
        Settings()->LoadMainMenu();
        StepUntilIdleIn(Names::kMainMenu);
        EXPECT_EQ(Listeners(), 0u) << "nothing of the lab hears the shared assets any more";
        ToTheLab();
        // A lab that registered on top of leftovers would give a larger number here, for instance
        // twice the first count.
        EXPECT_EQ(Listeners(), inTheLab) << "the lab once more, not twice";
        EXPECT_EQ(Grant()->Value(), 1000.0f * static_cast<float>(visit)) << "saved before it left";
    }
    EXPECT_EQ(console.Count("that step is skipped"), 0u);
}

TEST_F(BackToTheMainMenu, TheSettingsMenuAsksFirstAndNoChangesNothing) {
    auto* bar = tw.World().FindObjectOfType<Vornel::Lab::NewHamburgerMenu>(true);
    ASSERT_NE(bar, nullptr);
    bar->settingsButton->Press();
    tw.StepSeconds(0.5);
    EXPECT_EQ(bar->ActiveMenu(), Vornel::Lab::NewHamburgerMenu::MenuButtons::Settings);
    // Taken with the settings open and compared after the answer no: the question must come before
    // the clearing of listeners, or the lab would stay on screen but deaf.
    const std::size_t listeners = Listeners();
    Settings()->mainMenuButton->Press();
    tw.StepSeconds(0.5);
    auto* question = tw.World().FindObjectOfType<Vornel::UI::AreYouSurePopup>();
    ASSERT_NE(question, nullptr);
    question->noButton->Press();
    tw.StepSeconds(1.0);
    EXPECT_EQ(tw.World().ActiveSceneName(), Names::kLab);
    EXPECT_EQ(Listeners(), listeners);

    // The glossary opens from the settings; the bar counts the settings open until it closes.
    Settings()->informationGlossaryButton->Press();
    tw.StepSeconds(0.5);
    auto* glossary = Settings()->informationGlossary.Get();
    ASSERT_NE(glossary, nullptr);
    EXPECT_TRUE(glossary->GetNode().IsActiveSelf());
    EXPECT_EQ(bar->ActiveMenu(), Vornel::Lab::NewHamburgerMenu::MenuButtons::Settings);
    glossary->CloseMenu();
    tw.StepSeconds(0.5);
    EXPECT_EQ(bar->ActiveMenu(), Vornel::Lab::NewHamburgerMenu::MenuButtons::NULL_);
}

TEST_F(BackToTheMainMenu, AMissingManagerIsReportedAndOnlyItsStepIsSkipped) {
    // Taking the manager away makes exactly one step of the way out impossible.
    tw.World().Destroy(&Vornel::GeneratedActionManager::instance->GetNode());
    tw.Step();
    Grant()->Value(777.0f);
    Settings()->LoadMainMenu();
    EXPECT_EQ(console.Count("without a generated-action manager"), 1u);
    // Read right after the call, before the scene changes, so it is the way out that clears the
    // variables and not the lab's destruction. The actions are left out, as their step is the
    // skipped one.
    EXPECT_EQ(VariableListeners(), 0u);
    StepUntilIdleIn(Names::kMainMenu);
    ToTheLab();
    // The save is a step of its own and must have been made despite the missing manager.
    EXPECT_EQ(Grant()->Value(), 777.0f);
}

}  // namespace

namespace {

TEST(LabSettingsMenu, TheShippedVersionIsTheProgramsOwn) {
    Testing::TestWorld tw;
    const auto* version = Engine::Assets::Load<Qev::Utils::VersionNumber>("Data/Util/VersionNumber");
    ASSERT_NE(version, nullptr);
    // rfind with position 0 tests only the start of the text. The added dot closes the last
    // number: without it a program version 1.2.1 would also accept 1.2.10.3.
    EXPECT_EQ(version->ToString().rfind(Engine::Application::Version() + ".", 0), 0u)
        << version->ToString() << " against " << Engine::Application::Version();
}

}  // namespace

namespace {

TEST_F(BackToTheMainMenu, TheReturnButtonInTheLabTakesTheSettingsWayAndElsewhereJustLoads) {
    // Built by hand in the running lab, with only the target scene set, to show that the button
    // itself finds the way that saves and clears.
    Engine::Node* node = tw.World().CreateNode("Return");
    auto* button = node->AddComponent<Engine::Button>();
    node->AddComponentWith<ReturnToMenuUI>([](ReturnToMenuUI& r) { r.menuScene = Names::kMainMenu; });
    tw.Step();
    // Changed just before the press and not saved by the test; the last check finds it again only
    // if the button's way saved it.
    Grant()->Value(4321.0f);
    button->Press();
    StepUntilIdleIn(Names::kMainMenu);
    EXPECT_EQ(Listeners(), 0u) << "the lab's listeners were cleared on the way";
    SceneManager::instance->LoadScene(Names::kConcepts);
    StepUntilIdleIn(Names::kConcepts);
    // This is the concept scene's own button, reached without a lab, so there are no lab steps to
    // take and the call only loads the menu scene.
    ReturnToMenuUI* back = tw.World().FindObjectOfType<ReturnToMenuUI>();
    ASSERT_NE(back, nullptr);
    back->ReturnToMenu();
    StepUntilIdleIn(Names::kMainMenu);
    ToTheLab();
    EXPECT_EQ(Grant()->Value(), 4321.0f);
}

TEST(PCApplicationQuitTest, TheEscapeKeyEndsTheGame) {
    Testing::TestWorld tw;
    tw.World().CreateNode("Quit")->AddComponent<PCApplicationQuit>();
    tw.Step();
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    tw.PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // The quit request is static state, so it is taken back before the next test.
    Engine::Application::ClearQuitRequest();
}

}  // namespace
