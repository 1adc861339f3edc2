/*
 * Sets up a world that draws in software, with a lab backdrop and the game's UI canvas, for tests
 * that save frames as pictures. SetUp chooses the renderer first, then builds the backdrop and the
 * canvas and steps two frames, so a test can show a popup, step the world and call Save. Without a
 * software renderer the tests are skipped.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/VornelPopupManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/Pictures.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace GameUiTesting {

namespace Theme = Vornel::UI::Theme;
using Kit = Vornel::UI::GameUiKit;
using Vornel::UI::IconKind;
using Vornel::UI::TextStyle;

// Frames of the game's UI over a lab backdrop, drawn in software at the reference size for a
// person to look at (Testing::PictureDir).
class GameUiPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does.
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        // Only the pictures are drawn.
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
        BuildBackdrop();
        ui = tw.World().Instantiate(Vornel::UI::GameUiTemplates::kGameUiCanvas);
        tw.Step(2);
        // The tests use both instances without checking them; a fatal failure here keeps their
        // bodies from running.
        ASSERT_TRUE(Vornel::UI::VornelPopupManager::Exist());
        ASSERT_TRUE(Vornel::UI::BGFadeMangager::Exist());
    }
    // The sink is shared by the whole program, so the silent one from SetUp is taken out again for
    // later tests.
    void TearDown() override { Engine::Console::SetSink({}); }

    // A stand-in for the lab behind the popups: wall and floor, benches, and the HUD's counters.
    void BuildBackdrop() {
        Engine::Node* root = tw.World().CreateNode("Backdrop");
        Engine::RectTransform::Of(*root);
        root->AddComponent<Engine::Canvas>()->referenceResolution = Theme::kReferenceResolution;
        Kit::Scrim(*root, "Wall", Theme::kLabWall, false);
        Engine::Image* floor = Kit::Scrim(*root, "Floor", Theme::kLabFloor, false);
        // Anchored from (0, 0) to (1, 0.45), the floor has the full width and the lowest 45% of
        // the height, which is 864 of 1920 units.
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
        // With steps of 246 the four chips land at -369, -123, 123 and 369, evenly about the bar's
        // middle; 4 times 246 is the bar's width of 984.
        float x = -369;
        for (const Chip& chip : chips) {
            Kit::Icon(bar.body->GetNode(), chip.icon, {x - 60, 0}, 80);
            Engine::Text* label = Kit::Label(bar.body->GetNode(), "Value", chip.value, TextStyle::Label, Theme::kInk,
                                             Engine::TextAlignment::MiddleLeft);
            label->fontStyle = Engine::FontStyle::Bold;
            // The pivot is at the left edge, so the text starts at x - 12 and runs to the right.
            // The icon is 80 wide around x - 60 and ends at x - 20, which leaves a gap of 8.
            label->GetRectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {x - 12, 0}, {150, 60});
            x += 246;
        }
    }

    // A failed assertion leaves only this function: the test is marked as failed but still goes on
    // to its later pictures.
    void Save(const std::string& name) { ASSERT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", name)) << name; }

    Engine::Color PixelAt(int x, int y) { return Testing::FramePixel(tw.World(), x, y); }

    Vornel::Staff::StaffMemberDataAsset* Member(const std::string& forename, const std::string& surname) {
        // The asset is named by the forename alone, so speakers in one test should have different
        // forenames.
        auto* member = Engine::Assets::Create<Vornel::Staff::StaffMemberDataAsset>(forename);
        member->forename = forename;
        member->surname = surname;
        return member;
    }

    Testing::TestWorld tw{};
    Engine::Node* ui = nullptr;
};

}  // namespace GameUiTesting
