/*
 * Checks the game's UI content as a whole: the files under UI load, the templates are registered,
 * and the full canvas builds without a warning or a log line. The later tests use the canvas from
 * GameUiTest to check how its layers are stacked and how two animations run, the block behind
 * popups and the opening and closing of menus. Loading comes first and the captured reports are
 * read last, so that one test covers everything in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameUiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "presentation/popups/ConsoleLines.h"
#include "support/ReportCapture.h"

namespace {

using GameUiTesting::GameUiTest;
using Vornel::UI::GameUiTemplates;
namespace Theme = Vornel::UI::Theme;

// Every picture, sprite and animation under Data/UI, and every template, made without one report.
TEST(GameUiContent, LoadsAndBuildsWithoutAWarning) {
    Testing::TestWorld tw;
    // Both captures are in place before the first file is loaded, so that complaints from loading
    // count as well as those from building the canvas.
    Testing::ReportCapture reports;
    PopupTesting::ConsoleLines console;

    for (const std::string& path : Engine::Assets::FindFiles("UI", {".svg"})) {
        SCOPED_TRACE(path);
        Engine::Sprite* sprite = Vornel::UI::GameUiKit::Art(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->GetTexture(), nullptr);
    }
    const auto assets = Engine::Assets::LoadAllUnder("UI");
    // The sum is 57. Adding or removing an asset under UI means changing the matching term here
    // and the message below.
    EXPECT_EQ(assets.size(), 5u + 4u + 4u + 7u + 37u)
        << "five sliced sprites, four icon sprites (the glossary's), four controllers, seven clips and 37 glossary entries";
    for (const char* sliced : {Theme::Art::kPanel, Theme::Art::kPanelShadow, Theme::Art::kButton, Theme::Art::kButtonOutline,
                               Theme::Art::kPill}) {
        SCOPED_TRACE(sliced);
        Engine::Sprite* sprite = Vornel::UI::GameUiKit::Art(sliced);
        ASSERT_NE(sprite, nullptr);
        // A border of zero on all four sides would make the sprite stretch as one piece, corners
        // included.
        EXPECT_NE(sprite->Border(), glm::vec4(0.0f)) << "nine-sliced";
        ASSERT_NE(sprite->GetTexture(), nullptr);
    }
    for (const char* kind : {Theme::Anim::kPopupBlock, Theme::Anim::kMenuPanel})
        EXPECT_NE(Engine::Assets::Load<Engine::AnimatorController>(kind), nullptr) << kind;

    for (const char* name : {GameUiTemplates::kScreenFade, GameUiTemplates::kPopupText, GameUiTemplates::kPopupOptionButton,
                             GameUiTemplates::kPopupScrollViewSelect, GameUiTemplates::kAreYouSurePopup,
                             GameUiTemplates::kScorePopup, GameUiTemplates::kDialoguePopup}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Engine::SceneRegistry::HasTemplate(name));
    }
    tw.World().Instantiate(GameUiTemplates::kGameUiCanvas);
    tw.Step(3);

    // Reports below a warning are let through, but each captured console line is a failure,
    // whatever it says.
    for (const auto& entry : reports.entries)
        if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << "engine report: " << entry.text;
    for (const auto& line : console.lines) ADD_FAILURE() << "logged: " << line;
}

using GameUiCanvas = GameUiTest;

TEST_F(GameUiCanvas, FadeMenusAndPopupsAreLayeredInThatOrder) {
    ASSERT_NE(ui, nullptr);
    const Engine::Node* fade = ui->FindChild(GameUiTemplates::kScreenFade);
    const Engine::Node* menus = ui->FindChild(GameUiTemplates::kMenuLayer);
    const Engine::Node* popups = ui->FindChild(GameUiTemplates::kPopupLayer);
    ASSERT_TRUE(fade && menus && popups);
    // A later sibling lies over an earlier one, so popups cover the menus and both stay above the
    // grey of the fade.
    EXPECT_LT(fade->SiblingIndex(), menus->SiblingIndex());
    EXPECT_LT(menus->SiblingIndex(), popups->SiblingIndex());
    ASSERT_TRUE(Vornel::UI::BGFadeMangager::Exist());
    EXPECT_EQ(&Vornel::UI::BGFadeMangager::instance->GetNode(), fade);
    EXPECT_FALSE(Vornel::UI::BGFadeMangager::instance->backgroundImage->raycastTarget);
    EXPECT_FLOAT_EQ(Vornel::UI::BGFadeMangager::instance->backgroundImage->color.a, 0.0f);
}

TEST_F(GameUiCanvas, ThePopupBlockFadesInEachTimeItComesUp) {
    Engine::Node& block = *manager->backgroundBlock;
    auto* group = block.GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // One round would also pass if the fade played just the first time, so the block is shown
    // twice. Each time its alpha must be low again after one frame and full after a further 0.2 s.
    for (int round = 0; round < 2; ++round) {
        facade->ShowOkPopup({}, "HELLO");
        Step();
        EXPECT_LT(group->alpha, 0.5f);
        StepSeconds(0.2);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        facade->areYouSure->okButton->Press();
        // No frame runs after the press, so the block has to go at once; the half second below
        // comes before the next round.
        EXPECT_FALSE(block.IsActiveSelf());
        StepSeconds(0.5);
    }
}

// The menus to come open and close through this controller's "OpenMenu" and "ClosedMenu".
TEST_F(GameUiCanvas, TheMenuAnimatorOpensAndHidesAMenu) {
    Engine::Node& menu = ui->FindChild(GameUiTemplates::kMenuLayer)->GetComponent<Engine::RectTransform>()->GetNode();
    Engine::Node* panel = menu.AddChild("Menu");
    Engine::RectTransform::Of(*panel).Stretch();
    // The open animation is judged by this group's alpha and by the panel's scale.
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    auto* animator = panel->AddComponent<Engine::Animator>();
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(Theme::Anim::kMenuPanel));
    Step();
    // The opposite trigger is cleared before one is set, so that a leftover request cannot compete
    // with the new one.
    animator->ResetTrigger("ClosedMenu");
    animator->SetTrigger("OpenMenu");
    Step();
    // One frame after the trigger the panel is still opening. The 0.3 s that follow are enough to
    // finish and move on to Shown, where alpha and scale must both be exactly 1.
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    StepSeconds(0.3);
    EXPECT_EQ(animator->GetCurrentStateName(), "Shown");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.0f);
    animator->ResetTrigger("OpenMenu");
    animator->SetTrigger("ClosedMenu");
    StepSeconds(0.3);
    EXPECT_FALSE(panel->IsActiveSelf()) << "hidden at the end of its close";

    // The close switched off the panel's own node, so a menu that is opened again must be
    // activated before its trigger is set.
    panel->SetActive(true);
    animator->SetTrigger("OpenMenu");
    StepSeconds(0.3);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

}  // namespace
