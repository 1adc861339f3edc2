// Every menu of the lab's menu bar and the shell's other lab screens as a player meets them, drawn
// in software at the reference size and written as PNGs for a person to look at (ui-pictures/,
// shell_menu_*.png): the settings and their credits, the glossary opened from them, the freezer's
// two pages, the sliding menu, the rate prompt, the stand-in advert, the empty-feed warning and,
// in debug mode, the developers' panel and menus. The checks only make sure each is the one meant.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AdsClient.h"
#include "foundation/ads/QevAdsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/variables/FloatVariable.h"
#include "gameui/RateTheGamePopup.h"
#include "lab/farm/BaseCellData.h"
#include "lab/freezer/Freezer.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/debug/DEBUG_Menu.h"
#include "shell/debug/DebugToolsPanel.h"
#include "shell/hud/HamburgerUI.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "shell/menu/LabSettingsMenuUI.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::NewHamburgerMenu;
using MenuButtons = NewHamburgerMenu::MenuButtons;

// The name is appended to DATA_LOCATION, so callers give just the asset's own name, such as
// CELL_Stem.
Vornel::Farm::BaseCellData* Cell(const std::string& name) {
    return Engine::Assets::Load<Vornel::Farm::BaseCellData>(Vornel::Farm::BaseCellData::DATA_LOCATION + name);
}

class MenuBarPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, but TearDown still runs, so what it resets
        // must be valid even when no lab was opened.
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        // The tests step through seconds of frames for each picture, and drawing all of those in
        // software would be wasted work.
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
    }
    // Puts back what lives outside the world: the log level, the ads wrapper's state and the ads
    // client. Otherwise a debug run or a shown advert could change how the next test behaves.
    void TearDown() override {
        Qev::ConsoleLog::BuildVerboseLevel = logLevel;
        Qev::Ads::QevAdsWrapper::ResetForTesting();
        Engine::AdsClient::Provide(nullptr);
    }
    // Fills in the bar pointer, so each test calls this before it touches a menu button. The debug
    // flag is handed on to the opening helper, and the debug panel's test is the one that sets it.
    void OpenLab(bool debug = false) {
        ASSERT_TRUE(Testing::OpenTheLab(tw, debug));
        bar = tw.World().FindObjectOfType<NewHamburgerMenu>();
        ASSERT_NE(bar, nullptr);
    }
    void Save(const std::string& name) { ASSERT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", name)) << name; }
    // The 0.6 s after the press let the menu finish opening or closing, so a picture saved right
    // after shows it at rest.
    void Press(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
        tw.StepSeconds(0.6);
    }

    // Read while the fixture is being constructed, before SetUp or OpenLab can change the level,
    // so TearDown has the earlier value to restore. The console capture is declared before the
    // world and is therefore destroyed after it.
    Qev::VerboseLevel logLevel = Qev::ConsoleLog::BuildVerboseLevel;
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    NewHamburgerMenu* bar = nullptr;
};

TEST_F(MenuBarPictures, TheSettingsTheirCreditsAndTheGlossary) {
    OpenLab();
    Save("shell_menu_0_lab.png");
    Press(bar->settingsButton.Get());
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::Settings);
    Save("shell_menu_1_settings.png");
    auto* settings = bar->settingMenu.Get();
    // The credits are the settings menu's second tab; the first is chosen again before the
    // glossary's button is pressed.
    settings->TabTwoPressed();
    tw.StepSeconds(0.3);
    Save("shell_menu_2_credits.png");
    settings->TabOnePressed();
    Press(settings->informationGlossaryButton.Get());
    EXPECT_TRUE(settings->informationGlossary->GetNode().IsActiveSelf());
    Save("shell_menu_3_glossary.png");
    settings->informationGlossary->CloseMenu();
    tw.StepSeconds(0.6);
    // The way back asks first.
    Press(bar->settingsButton.Get());
    // The question is left unanswered, so the test ends with it on screen and no scene change is
    // followed.
    Press(settings->mainMenuButton.Get());
    Save("shell_menu_4_back_to_the_menu.png");
}

TEST_F(MenuBarPictures, TheFreezersStockAndDiscoveries) {
    OpenLab();
    Vornel::Shared::Freezer& freezer = *Vornel::Shared::Freezer::instance;
    // The amounts have three, two and four digits (240, 36 and 1250), so the stock picture shows
    // how numbers of different widths fit. They go in before the menu is opened.
    freezer.AddToFreezer(Cell("CELL_Stem"), 240);
    freezer.AddToFreezer(Cell("CELL_Neuron"), 36);
    freezer.AddToFreezer(Cell("CELL_Blood"), 1250);
    Press(bar->freezerButton.Get());
    // Together with the wait inside Press this gives the freezer 2.1 s before its picture.
    tw.StepSeconds(1.5);
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::FreezerButton);
    Save("shell_menu_5_freezer_stock.png");
    bar->freezerMenu->TabTwoPressed();
    tw.StepSeconds(0.3);
    Save("shell_menu_6_freezer_discovered.png");
}

TEST_F(MenuBarPictures, TheSlidingMenuTheRatePromptTheAdvertAndTheEmptyFeed) {
    OpenLab();
    auto* sliding = tw.World().FindObjectOfType<Vornel::Lab::HamburgerUI>();
    ASSERT_NE(sliding, nullptr);
    Press(sliding->menuButton.Get());
    Save("shell_menu_7_sliding_menu.png");
    // Each screen in this test is closed before the next is asked for, so that no picture shows
    // two of them at once.
    sliding->ClickedAway();
    tw.StepSeconds(0.6);

    // Permission comes first, then the request; the prompt is shown by the request and not by a
    // button of the lab.
    Vornel::Util::RateTheGamePopup::AllowRateGamePopup();
    Vornel::Util::RateTheGamePopup::RequestToRate();
    tw.StepSeconds(0.8);
    Save("shell_menu_8_rate_prompt.png");
    Press(Vornel::Util::RateTheGamePopup::instance->remindMeLaterButton.Get());

    Qev::Ads::QevAdsWrapper::ShowAds(Qev::Ads::QevAdsWrapper::AdType::Video);
    tw.StepSeconds(1.6);
    Save("shell_menu_9_advert.png");
    ASSERT_NE(tw.World().Find(Engine::LocalAdsClient::kPanelName), nullptr);
    // The fixture holds no pointer to the advert, so its close button is found by node path under
    // the panel's name. The assertion above makes sure the panel is there before the longer path
    // is followed.
    tw.World().Find(std::string(Engine::LocalAdsClient::kPanelName) + "/Card/Close")->GetComponent<Engine::Button>()->Press();
    tw.StepSeconds(0.3);

    // No button leads to this warning: setting the shared feed count to zero is what brings it up.
    Vornel::SharedVariablesManager::instance->Get("FEED_COUNT")->Value(0.0f);
    tw.StepSeconds(0.3);
    Save("shell_menu_10_feed_empty.png");
}

TEST_F(MenuBarPictures, InDebugModeThePanelAndItsMenus) {
    OpenLab(true);
    auto* panel = tw.World().FindObjectOfType<Vornel::DebugToolsPanel>();
    ASSERT_NE(panel, nullptr);
    Save("shell_menu_11_debug_panel.png");
    Press(panel->openDebugVarMenuButton.Get());
    auto* menu = panel->openDebugVarMenu->GetComponent<Vornel::DebugMenu::DEBUG_Menu>();
    ASSERT_NE(menu, nullptr);
    Save("shell_menu_12_debug_actions.png");
    // The actions picture was taken without choosing a tab, so entry 0 is the one shown on
    // opening; entries 1 and 2 are the variables and the lab.
    Press(menu->debugMenus[1].tab.Get());
    Save("shell_menu_13_debug_variables.png");
    Press(menu->debugMenus[2].tab.Get());
    Save("shell_menu_14_debug_lab.png");
    // The variables menu is closed first, so the dilemma menu is pictured without it.
    Press(panel->openDebugVarMenuCloseButton.Get());
    Press(panel->dilemmaMenuButton.Get());
    Save("shell_menu_15_debug_dilemmas.png");
}

}  // namespace
