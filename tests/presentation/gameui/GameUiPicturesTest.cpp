// Frames of the game's popups over a lab backdrop, drawn in software at the reference size and
// written as PNGs for a person to look at (into VORNEL_PICTURE_DIR, else ui-pictures/ beside the
// tests). The checks only make sure each frame shows what it must.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "presentation/gameui/BGFadeMangager.h"
#include "presentation/gameui/GameUiKit.h"
#include "presentation/gameui/GameUiTemplates.h"
#include "presentation/gameui/Theme.h"
#include "presentation/gameui/VornelPopupManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::UI;
using Engine::Node;
using Kit = GameUiKit;

// An empty variable counts as unset. The folder is created when needed, and one that already
// exists is left as it is.
std::string PictureDir() {
    const char* set = std::getenv("VORNEL_PICTURE_DIR");
    const std::filesystem::path dir = set && *set ? std::filesystem::path(set) : std::filesystem::current_path() / "ui-pictures";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Sets up the backdrop and the popup canvas for each test. World steps do not draw, so a test
// advances time, calls Save to get a picture, and only then looks at pixels.
class GameUiPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is shared by the whole program, so console output stays silent until TearDown
        // takes it off again.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        // Only the pictures are drawn.
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
        BuildBackdrop();
        ui = tw.World().Instantiate(GameUiTemplates::kGameUiCanvas);
        tw.Step(2);
        // The tests go straight through the managers' instance pointers, so a missing one must end
        // the test here.
        ASSERT_TRUE(VornelPopupManager::Exist());
        ASSERT_TRUE(BGFadeMangager::Exist());
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    // A stand-in for the lab behind the popups: wall and floor, benches, and the HUD's counters.
    void BuildBackdrop() {
        Node* root = tw.World().CreateNode("Backdrop");
        Engine::RectTransform::Of(*root);
        // The backdrop uses the same reference size as the picture, so its coordinates correspond
        // to pixels one to one.
        root->AddComponent<Engine::Canvas>()->referenceResolution = Theme::kReferenceResolution;
        Kit::Scrim(*root, "Wall", Theme::kLabWall, false);
        Engine::Image* floor = Kit::Scrim(*root, "Floor", Theme::kLabFloor, false);
        // Anchored to the full width and the lower 45 percent of the height, with the wall showing
        // above.
        floor->GetRectTransform().Set({0, 0}, {1, 0.45f}, {0.5f, 0}, {0, 0}, {0, 0});
        Kit::MakePanel(*root, "BenchA", {460, 300}, {-250, 80}, Theme::kPanelAlt);
        Kit::MakePanel(*root, "BenchB", {460, 300}, {250, 80}, Theme::kPanelAlt);
        Kit::MakePanel(*root, "Freezer", {300, 520}, {-330, -520}, Theme::kPanel);
        Kit::Icon(*root, IconKind::Cells, {-250, 120}, 160);
        Kit::Icon(*root, IconKind::Feed, {250, 120}, 160);

        Kit::Panel bar = Kit::MakePanel(*root, "Hud", {984, 136}, {0, 840});
        struct Chip {
            IconKind icon;
            const char* value;
        };
        const Chip chips[] = {{IconKind::Grant, "12,500"}, {IconKind::Reputation, "34%"}, {IconKind::Feed, "18"},
                              {IconKind::Cells, "2.4k"}};
        // Four chips 246 apart, centred on the bar: x is -369, -123, 123 and 369. Four times 246
        // is 984, the width of the bar.
        float x = -369;
        for (const Chip& chip : chips) {
            Kit::Icon(bar.body->GetNode(), chip.icon, {x - 60, 0}, 80);
            Engine::Text* label = Kit::Label(bar.body->GetNode(), "Value", chip.value, TextStyle::Label, Theme::kInk,
                                             Engine::TextAlignment::MiddleLeft);
            label->fontStyle = Engine::FontStyle::Bold;
            // The pivot is on the left edge, so the text starts at x - 12. The icon, 80 wide
            // around x - 60, ends at x - 20, which leaves a gap of 8.
            label->GetRectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {x - 12, 0}, {150, 60});
            x += 246;
        }
    }

    // A failed write is fatal only to this helper; the calling test is marked as failed but
    // carries on.
    void Save(const std::string& name) {
        const std::string path = PictureDir() + "/" + name;
        ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).SaveScreenshot(path)) << path;
        std::cout << "[ picture  ] " << path << "\n";
    }

    // Reads what the renderer last drew. Stepping alone does not refresh it, so Save must come
    // first.
    Engine::Color PixelAt(int x, int y) {
        Engine::PixelImage frame;
        EXPECT_TRUE(Engine::RenderSystem::Of(tw.World()).GetRenderer().ReadPixels(frame));
        return frame.GetPixel(x, y);
    }

    // Makes a bare staff member that has only a name, which is all the dialogue test fills in.
    Vornel::Staff::StaffMemberDataAsset* Member(const std::string& forename, const std::string& surname) {
        auto* member = Engine::Assets::Create<Vornel::Staff::StaffMemberDataAsset>(forename);
        member->forename = forename;
        member->surname = surname;
        return member;
    }

    Testing::TestWorld tw{};
    Node* ui = nullptr;
};

TEST_F(GameUiPictures, GreyedLabWithAnAreYouSureQuestion) {
    // Created before the popups are opened, so that problems reported while they are being set up
    // count as well.
    Testing::ReportCapture reports;
    BGFadeMangager::instance->FadeToBlack();
    VornelPopupManager::instance->ShowAreYouSurePopup(
        [] {}, [] {}, "WOULD YOU LIKE TO FREEZE YOUR CELLS? \nTHIS WILL REMOVE ALL CELLS FROM THE DISH");
    // A second of game time lets the fade and the popup settle before the picture is taken.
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
    // Much longer than for the other popups, so the picture shows the speaker's line well after it
    // opened.
    tw.StepSeconds(14.0);
    Save("2a_dialogue_first_speaker.png");
    // The tap moves the dialogue on to the second speaker, who gets the same time before the next
    // picture.
    tw.Tap({540, 300});
    tw.StepSeconds(14.0);
    Save("2b_dialogue_second_speaker.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(GameUiPictures, OkPopupOverTheLab) {
    Testing::ReportCapture reports;
    // The empty first argument means there is nothing to call when the popup closes, and that must
    // not be reported as a problem.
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
    // Closes the success popup, and the half second after it gives it time to go before the next
    // one is asked for.
    tw.Tap({540, 300});
    tw.StepSeconds(0.5);
    // The first argument chooses between the success and the failure look, so both are pictured in
    // one test.
    VornelPopupManager::instance->ShowScorePopup(false, "Two dishes ran out of medium. Try again!");
    tw.StepSeconds(1.0);
    Save("4b_score_fail.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

}  // namespace
