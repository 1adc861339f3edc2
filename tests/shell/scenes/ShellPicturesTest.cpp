// The shell's screens as a player meets them, drawn in software at the reference size and written
// as PNGs for a person to look at (into VORNEL_PICTURE_DIR, else ui-pictures/ beside the test
// program, in the build folder): splash, consent, menu, save slots, character creation, the lab by
// day and by night, the concept gallery. The checks only make sure each screen is the one meant.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "lab/clock/DaySimulator.h"
#include "shell/menu/GDPRRequest.h"
#include "shell/menu/MainMenuController.h"
#include "shell/menu/SaveSlotUI.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace {

namespace Names = Vornel::SceneNames;
using Vornel::SceneManagement::SceneManager;


class ShellPictures : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
    }
    void Save(const std::string& name) { ASSERT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", name)) << name; }
    void StepUntilIdleIn(const std::string& scene) {
        for (int i = 0; i < 900 && !(tw.World().ActiveSceneName() == scene && SceneManager::Exist() &&
                                     !SceneManager::instance->IsLoading());
             ++i)
            tw.Step();
        ASSERT_EQ(tw.World().ActiveSceneName(), scene);
        tw.StepSeconds(0.4);  // panels in, hovering cells settled into their first bob
    }
    Engine::Color PixelAt(int x, int y) {
        Engine::PixelImage frame;
        EXPECT_TRUE(Engine::RenderSystem::Of(tw.World()).GetRenderer().ReadPixels(frame));
        return frame.GetPixel(x, y);
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
};

TEST_F(ShellPictures, FromTheSplashToTheLabByDayAndByNight) {
    ASSERT_TRUE(tw.World().LoadScene(Names::kSplash));
    // Before its first frame: from then on the transition to the menu covers it.
    Save("shell_1_splash.png");
    EXPECT_EQ(PixelAt(20, 20), Engine::Color::White());

    StepUntilIdleIn(Names::kMainMenu);
    Save("shell_2_consent.png");
    auto* consent = tw.World().FindObjectOfType<Vornel::Menu::GDPRRequest>();
    ASSERT_NE(consent, nullptr);
    consent->RejectTracking();
    tw.StepSeconds(0.5);
    Save("shell_3_menu.png");
    auto* menu = tw.World().FindObjectOfType<Vornel::Menu::MainMenuController>();
    menu->ShowSaveLoadMenu();
    tw.StepSeconds(0.5);
    Save("shell_4_save_slots.png");
    menu->ShowAboutScreen();
    tw.StepSeconds(0.5);
    Save("shell_5_about.png");

    for (auto* slot : tw.World().FindObjectsOfType<Vornel::Menu::SaveSlotUI>(true))
        if (slot->slotData && slot->slotData->slotNumber == 1) slot->OpenSave();
    StepUntilIdleIn(Names::kCustomization);
    Save("shell_6_character_creation.png");

    ASSERT_TRUE(SceneManager::Exist());
    SceneManager::instance->LoadScene(Names::kLab);
    StepUntilIdleIn(Names::kLab);
    // A new lab opens with the tutorial's welcome; the pictures are of the lab at work after it.
    Testing::PassTheOpening();
    tw.StepSeconds(1.5);
    Vornel::DaySimulator::instance->currentTime = 0.4f;
    tw.Step(2);
    Save("shell_7_lab_day.png");
    Vornel::DaySimulator::instance->SkipToEndOfDay();
    tw.StepSeconds(1.5);
    Save("shell_8_lab_night.png");
    EXPECT_TRUE(Vornel::DaySimulator::instance->IsNightTime());

    tw.StepSeconds(4.0);
    SceneManager::instance->LoadScene(Names::kConcepts);
    StepUntilIdleIn(Names::kConcepts);
    Save("shell_9_concepts.png");
}

}  // namespace
