// Frames of the research-project screens over a lab backdrop, drawn in software at the reference
// size and written as PNGs for a person to look at. Every step is a tap where a player would tap.
#include <gtest/gtest.h>

#include "ProjectScreensFixture.h"

namespace ProjectScreenTests {
namespace {

using Vornel::UI::GameUiKit;
using Vornel::UI::IconKind;
using Vornel::UI::TextStyle;
namespace Theme = Vornel::UI::Theme;

class ProjectPictures : public ProjectScreens {
protected:
    void SetUp() override {
        // Replaces the base SetUp instead of adding to it, since that one would open the lab
        // without pictures.
        Start(true);
        // A skip inside Start only leaves Start, so without this check the stepping below would
        // still run.
        if (IsSkipped()) return;
        tw.Step(2);
    }

    // The menu is opened directly and not through the menu bar, so the backdrop is darkened by
    // hand here and has to be cleared by hand once the menu is closed.
    void OpenMenuGreyed() {
        Vornel::UI::BGFadeMangager::instance->FadeToBlack();
        menu->OpenMenu();
        tw.StepSeconds(1.0);
    }
};

// The pictures tell one continuous story, and each tap relies on the screen that the step before
// it left open.
TEST_F(ProjectPictures, FromTheOfferToTheReward) {
    ASSERT_EQ(quests->availableQuests.size(), 3u);
    OpenMenuGreyed();
    Save("projects_1_offers.png");

    TapOn(MenuPart("Panel/Body/OfferedPage/Card1"), 1.5);
    Save("projects_2_details.png");
    TapOn(MenuPart("Panel/Body/OfferedPage/Details/Information/Buttons/Accept"));
    Save("projects_3_are_you_sure.png");
    TapOn(Vornel::UI::VornelPopupManager::instance->areYouSure->yesButton->GetNode(), 1.0);
    ASSERT_EQ(Running().size(), 1u);
    Save("projects_4_running.png");
    // No tap on the Running tab is needed: accepting a project has already turned the menu to that
    // page.
    TapOn(MenuPart("Panel/Body/RunningPage/Card0"), 1.5);
    Save("projects_4b_running_details.png");

    TapOn(MenuPart("Panel/Body/TitleBar/Close"));
    Vornel::UI::BGFadeMangager::instance->FadeToClear();
    tw.StepSeconds(0.5);
    // Tabs are numbered from 1 and cards from 0, so Tab1 belongs to the project on Card0.
    TapOn(Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs/Strip/Tab1"), 1.0);
    // A counter at 0 with a goal of 10 goes to 4 here, and the later Advance(1.0f) adds the other
    // 6.
    Advance(0.4f);
    tw.StepSeconds(2.5);
    Save("projects_5_hud.png");

    Advance(1.0f);
    tw.StepSeconds(2.0);
    ASSERT_TRUE(Running()[0].IsCompleted());
    Save("projects_6_claim.png");

    // The wait is kept short because the popup closes by itself, and the picture has to catch it
    // while it is open.
    TapOn(box->questCompleteButton->GetNode(), 0.45);
    Save("projects_7_reward.png");
    // A claim logs its own warning, by design; nothing else may warn.
    EXPECT_EQ(console.Problems(), console.Count("COMPLETE QUEST function not complete implement"));
}

// The demo plays the projects by taps at fixed places on the 1080 x 1920 screen: they stay here.
TEST_F(ProjectPictures, TheControlsSitWhereTheDemoTapsThem) {
    // Centre gives the very point that TapOn would press. Two pixels of slack absorb rounding, and
    // the node's path names the control that moved.
    const auto expect = [&](const Engine::Node& node, float x, float y) {
        const glm::vec2 at = Centre(node);
        EXPECT_NEAR(at.x, x, 2.0f) << node.Path();
        EXPECT_NEAR(at.y, y, 2.0f) << node.Path();
    };
    // The tabs are 208 apart, which puts their centres at x = 152, 360 and 568. They are measured
    // before the menu is opened.
    for (int i = 1; i <= 3; ++i)
        expect(Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs/Strip/Tab" + std::to_string(i)), 152.0f + 208.0f * float(i - 1), 584.0f);
    menu->OpenMenu();
    tw.StepSeconds(0.5);
    expect(MenuPart("Panel/Body/TitleBar/Close"), 948, 272);
    expect(MenuPart("Panel/Body/Tabs/Offered"), 318, 416);
    expect(MenuPart("Panel/Body/Tabs/Running"), 762, 416);
    // The cards are 332 apart, with centres at y = 658, 990 and 1322.
    for (int i = 0; i < 3; ++i) expect(MenuPart("Panel/Body/OfferedPage/Card" + std::to_string(i)), 540, 658.0f + 332.0f * float(i));
    // The wait lets the details finish opening, since the checks below measure where the buttons
    // are at that moment.
    TapOn(MenuPart("Panel/Body/OfferedPage/Card0"), 1.5);
    expect(MenuPart("Panel/Body/OfferedPage/Details/Information/Buttons/Back"), 256, 1704);
    expect(MenuPart("Panel/Body/OfferedPage/Details/Information/Buttons/Accept"), 702, 1704);
    TapOn(MenuPart("Panel/Body/OfferedPage/Details/Information/Buttons/Accept"));
    expect(Vornel::UI::VornelPopupManager::instance->areYouSure->noButton->GetNode(), 348, 1218);
    expect(Vornel::UI::VornelPopupManager::instance->areYouSure->yesButton->GetNode(), 732, 1218);
    TapOn(Vornel::UI::VornelPopupManager::instance->areYouSure->yesButton->GetNode(), 1.0);
    TapOn(MenuPart("Panel/Body/RunningPage/Card0"), 1.5);
    expect(MenuPart("Panel/Body/RunningPage/Details/Information/Buttons/Back"), 216, 1704);
    expect(MenuPart("Panel/Body/RunningPage/Details/Information/Buttons/Abort"), 516, 1704);
    TapOn(MenuPart("Panel/Body/TitleBar/Close"));
    TapOn(Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs/Strip/Tab1"), 1.0);
    // The button sits below the requirement rows, so its height depends on the project that was
    // accepted: two rows give 660 + 16 + 208 + 36 = 920, three give 1024.
    const float rows = static_cast<float>(Running()[0].RequirementProgressions().size());
    expect(box->questInformationButton->GetNode(), 328, 660.0f + 16.0f + rows * 104.0f + 36.0f);
}

}  // namespace
}  // namespace ProjectScreenTests
