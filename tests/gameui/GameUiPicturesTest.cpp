// Frames of the game's popups over a lab backdrop, drawn in software at the reference size and
// written as PNGs for a person to look at (into VORNEL_PICTURE_DIR, else ui-pictures/ beside the
// test program, in the build folder). The checks only make sure each frame shows what it must.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/VornelPopupManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "GameUiPictures.h"
#include "support/Pictures.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::UI;
using Engine::Node;
using Kit = GameUiKit;

using GameUiTesting::GameUiPictures;

TEST_F(GameUiPictures, GreyedLabWithAnAreYouSureQuestion) {
    Testing::ReportCapture reports;
    BGFadeMangager::instance->FadeToBlack();
    VornelPopupManager::instance->ShowAreYouSurePopup(
        [] {}, [] {}, "WOULD YOU LIKE TO FREEZE YOUR CELLS? \nTHIS WILL REMOVE ALL CELLS FROM THE DISH");
    tw.StepSeconds(1.0);
    Save("1_are_you_sure.png");
    // The screen's corner is greyed by the fade and the popup's block together.
    const Engine::Color corner = PixelAt(10, 10);
    EXPECT_LT(corner.r, Theme::kLabFloor.r * 0.5f);
    // The panel's face is white in the middle of the message's left margin.
    const Engine::Color face = PixelAt(540 - 440 + 20, 960 - 40);
    EXPECT_GT(face.r, 0.95f);
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(GameUiPictures, DialogueBetweenTwoSpeakers) {
    Testing::ReportCapture reports;
    auto* mira = Member("Mira", "Okafor");
    auto* theo = Member("Theo", "Lindqvist");
    VornelPopupManager::instance->ShowDialoguePopup({
        {mira, "Morning! The stem cells in dish two look hungry. Could you make some fresh medium before lunch?", false},
        {theo, "On it. I will take the medium station, and then we can split the dish this afternoon.", true},
    });
    tw.StepSeconds(14.0);
    Save("2a_dialogue_first_speaker.png");
    tw.Tap({540, 300});
    tw.StepSeconds(14.0);
    Save("2b_dialogue_second_speaker.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(GameUiPictures, OkPopupOverTheLab) {
    Testing::ReportCapture reports;
    VornelPopupManager::instance->ShowOkPopup({}, "YOU DON'T HAVE ENOUGH MEDIUM, TRY MAKING SOME AT THE MEDIUM STATION.");
    tw.StepSeconds(1.0);
    Save("3_ok_popup.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(GameUiPictures, ScorePopups) {
    Testing::ReportCapture reports;
    VornelPopupManager::instance->ShowScorePopup(true, "You fed every dish before it went hungry.");
    tw.StepSeconds(1.0);
    Save("4a_score_success.png");
    tw.Tap({540, 300});
    tw.StepSeconds(0.5);
    VornelPopupManager::instance->ShowScorePopup(false, "Two dishes ran out of medium. Try again!");
    tw.StepSeconds(1.0);
    Save("4b_score_fail.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

// The kit on one sheet: a menu panel with its title bar and close button, the three buttons
// normal and pressed, and the resource icons.
TEST_F(GameUiPictures, TheKit) {
    Testing::ReportCapture reports;
    Node* root = tw.World().CreateNode("Sheet");
    Engine::RectTransform::Of(*root);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = Theme::kReferenceResolution;
    canvas->sortingOrder = 20;
    Kit::Scrim(*root, "Scrim", Theme::kScrim, true);
    Kit::Panel panel = Kit::MakePanel(*root, "Menu", {984, 1500}, {0, -60});
    Node& body = panel.body->GetNode();
    Kit::TitleBar bar = Kit::MakeTitleBar(body, "Lab equipment", true);
    ASSERT_NE(bar.close, nullptr);
    const ButtonStyle styles[] = {ButtonStyle::Primary, ButtonStyle::Secondary, ButtonStyle::Danger};
    const char* captions[] = {"BUY", "CANCEL", "DISMISS"};
    for (int i = 0; i < 3; ++i) {
        const float y = 420.0f - 180.0f * static_cast<float>(i);
        Kit::MakeButton(body, "Normal", captions[i], styles[i], {400, Theme::kButtonHeight}, {-220, y});
        auto* pressed = Kit::MakeButton(body, "Pressed", captions[i], styles[i], {400, Theme::kButtonHeight}, {220, y});
        // Held in its pressed look.
        pressed->colors.normalColor = pressed->colors.pressedColor;
    }
    const struct {
        IconKind kind;
        const char* name;
    } icons[] = {{IconKind::Grant, "Grant"}, {IconKind::Reputation, "Reputation"}, {IconKind::Feed, "Medium"}, {IconKind::Cells, "Cells"}};
    for (int i = 0; i < 4; ++i) {
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        Kit::Icon(body, icons[i].kind, {x, -200}, Theme::kIconSize);
        Kit::Label(body, "Name", icons[i].name, TextStyle::Caption, Theme::kMutedText)
            ->GetRectTransform()
            .Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -290}, {210, 44});
    }
    Engine::Text* body1 = Kit::Label(body, "Body", "Body text sits in ink; notes and captions in the muted grey.",
                                     TextStyle::Body, Theme::kInk);
    body1->GetRectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -470}, {860, 140});
    Kit::Badge(body, "Badge", Theme::Art::kIconFlask, Theme::kPrimary, {0, -640}, 160);
    tw.StepSeconds(0.5);
    Save("5_kit.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

}  // namespace
