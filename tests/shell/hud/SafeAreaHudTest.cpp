// The lab HUD inside the safe area: with insets in the settings (a simulated notch and home bar)
// its borders keep clear of them, drawn for a person to look at (hud_safe_area.png in ui-pictures/).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/data/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/widgets/CanvasHelper.h"
#include "shell/hud/GrantAndRepUI.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "shell/hud/SafeAreaSettings.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Shell::SafeAreaSettings;

// Heights in pixels of the 1920-pixel-high screen set up below: 120 / 1920 is 0.0625 of its height
// and 70 / 1920 about 0.0365.
constexpr float kTop = 120.0f;
constexpr float kBottom = 70.0f;

class SafeAreaHud : public ::testing::Test {
protected:
    // The insets and the screen watch are static state that outlives a test, so both are reset
    // here; otherwise the next test would start with this one's notch. The body runs before the
    // world member is destroyed.
    ~SafeAreaHud() override {
        Engine::Screen::SetSafeAreaInsets({});
        CanvasHelper::ResetScreenWatchForTesting();
    }
    // Insets go into the settings before this call, so that the HUD is built with them. A failed
    // assertion in here only returns from the helper and does not end the calling test.
    void OpenLab() {
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(3);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        ASSERT_TRUE(Vornel::Lab::LabUIManager::Exist());
    }
    Engine::RectTransform& Rect(const std::string& path) {
        Engine::Node* node = tw.World().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return Engine::RectTransform::Of(*node);
    }
    // The lowest and highest screen y of a panel.
    std::pair<float, float> Span(Engine::Node& node) {
        // One vertical edge is enough for the vertical extent, and taking min and max makes it
        // irrelevant which of the two corners is lower. Screen y grows upward, so the second value
        // is the top.
        const auto corners = Engine::RectTransform::Of(node).GetWorldCorners();
        return {std::min(corners[0].y, corners[1].y), std::max(corners[0].y, corners[1].y)};
    }

    // Declared before the world, so it is built first and destroyed last and is there for the
    // world's whole life.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
};

TEST_F(SafeAreaHud, TheStoredInsetsKeepTheBordersClearOfTheNotchAndTheHomeBar) {
    if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
    Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
    Engine::Settings::SetFloat(SafeAreaSettings::kTop, kTop);
    Engine::Settings::SetFloat(SafeAreaSettings::kBottom, kBottom);
    OpenLab();

    Engine::RectTransform& safe = Rect("LabHUD/SafeArea");
    // Anchors are fractions of the screen: the lower one should be about 0.0365 and the upper one
    // 1 - 0.0625 = 0.9375.
    EXPECT_NEAR(safe.AnchorMin().y, kBottom / 1920.0f, 1e-6f);
    EXPECT_NEAR(safe.AnchorMax().y, 1.0f - kTop / 1920.0f, 1e-6f);
    // Nothing was stored for left and right, so the sides stay at exactly 0 and 1.
    EXPECT_EQ(safe.AnchorMin().x, 0.0f);
    EXPECT_EQ(safe.AnchorMax().x, 1.0f);
    auto* manager = Vornel::Lab::LabUIManager::instance.Get();
    const auto [grantLow, grantHigh] = Span(manager->grantAndRepUI->GetNode());
    EXPECT_LE(grantHigh, 1920.0f - kTop);
    // Together with the line above this holds the panel's top edge between 1700 and 1800, so a
    // panel pushed far down the screen fails too.
    EXPECT_GT(grantHigh, 1920.0f - kTop - 100.0f) << "still at the top, just below the notch";
    const auto [barLow, barHigh] = Span(manager->hamburgerUI->GetNode());
    EXPECT_GE(barLow, kBottom);
    // The project boxes hanging from the top border came down with it.
    Engine::Node* tabs = tw.World().Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs");
    ASSERT_NE(tabs, nullptr);
    EXPECT_LE(Span(*tabs).second, Span(Rect("LabHUD/SafeArea/Top").GetNode()).first + 1.0f);

    // What a phone would cover: a black band with the notch at the top, the home bar's at the bottom.
    Engine::Node* device = tw.World().CreateNode("Device");
    Engine::RectTransform::Of(*device);
    auto* canvas = device->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = 500;
    // The same y serves as both anchors and as the pivot, so a band grows inward from its screen
    // edge: at 1 it covers 1920 down to 1800, at 0 it covers 0 up to 70. Of the anchor only y is
    // read; the width always spans the screen.
    auto band = [&](const std::string& name, glm::vec2 anchor, float height) {
        Engine::Node* node = device->AddChild(name);
        Engine::RectTransform::Of(*node).Set({0.0f, anchor.y}, {1.0f, anchor.y}, {0.5f, anchor.y}, {0.0f, 0.0f}, {0.0f, height});
        auto* image = node->AddComponent<Engine::Image>();
        image->color = {0.05f, 0.05f, 0.07f, 0.85f};
        image->raycastTarget = false;
    };
    band("Notch", {0.0f, 1.0f}, kTop);
    band("HomeBar", {0.0f, 0.0f}, kBottom);
    tw.Step(2);
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", "hud_safe_area.png"));
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(SafeAreaHud, WithoutInsetsTheHudFillsTheScreenAndBadValuesCountAsNone) {
    // Three kinds of bad value, one per side: negative, not a number, and text where a number
    // belongs. The bottom is left unset.
    Engine::Settings::SetFloat(SafeAreaSettings::kLeft, -40.0f);
    Engine::Settings::SetFloat(SafeAreaSettings::kRight, std::numeric_limits<float>::quiet_NaN());
    Engine::Settings::SetString(SafeAreaSettings::kTop, "a lot");
    // A NaN that slipped through would fail this comparison, since it equals nothing, itself
    // included.
    EXPECT_EQ(SafeAreaSettings::Read(), Engine::SafeAreaInsets{});
    OpenLab();
    Engine::RectTransform& safe = Rect("LabHUD/SafeArea");
    EXPECT_EQ(safe.AnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(safe.AnchorMax(), glm::vec2(1.0f));
}

}  // namespace
