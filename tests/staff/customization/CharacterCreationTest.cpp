/*
 * Checks character creation from splitting a typed name to saving the finished player and entering
 * the lab. The name test needs only a bare CharacterVisualUI, while the others load a save and the
 * customization scene and then drive the screen through its manager and its visual UI. Choices
 * made there end up in the combination of the screen's CharacterVisual, which the assertions read
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/customization/CharacterCustomizationUIManager.h"
#include "staff/customization/CharacterVisualUI.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace Vornel::Staff::CharacterCustomization;
using Vornel::SceneManagement::SceneManager;

TEST(CharacterName, EmptyWordsAreDroppedAndTheLastWordIsTheSurname) {
    CharacterVisualUI ui;
    // One entry in each list leaves a single possible fallback, so the expected names are fixed
    // however an entry is picked.
    ui.forenames = {"Kofi"};
    ui.surnames = {"Marsh"};
    struct Case {
        const char* typed;
        const char* forename;
        const char* surname;
    };
    // With two or more words the last is the surname and the others are rejoined with single
    // spaces. A lone word is a forename: "ada" gives Ada, with Marsh taken from the list. ASCII
    // first letters are raised, while the two-byte é stays as typed.
    const Case cases[] = {{"ada lovelace", "Ada", "Lovelace"},
                          {"  ada   lovelace ", "Ada", "Lovelace"},
                          {"ada mary ann lovelace", "Ada Mary Ann", "Lovelace"},
                          {"ada", "Ada", "Marsh"},
                          {"", "Kofi", "Marsh"},
                          {"    ", "Kofi", "Marsh"},
                          {"élodie dubois", "élodie", "Dubois"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        const CharacterVisualUI::Name name = ui.NameFrom(c.typed);
        EXPECT_EQ(name.forename, c.forename);
        EXPECT_EQ(name.surname, c.surname);
    }
    EXPECT_EQ(CharacterVisualUI::SlotTitle("Ada", "Lovelace"), "Ada L.");
    EXPECT_EQ(CharacterVisualUI::SlotTitle("Ada", "Ørsted"), "Ada Ø.") << "a letter of two bytes stays whole";
}

class CharacterCreation : public ::testing::Test {
protected:
    // The save is loaded before the scene, so its data is in place when the screen's components
    // start. A failed ASSERT in here keeps the test body from running, which is why the tests use
    // screen and ui without null checks.
    void SetUp() override {
        manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        manager->OnStart();
        manager->LoadGame(1);
        Engine::Node* loader = tw.World().CreateNode("Loader");
        loader->AddComponent<SceneManager>();
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kCustomization));
        tw.Step(2);
        screen = tw.World().FindObjectOfType<CharacterCustomizationUIManager>();
        ASSERT_NE(screen, nullptr);
        ui = screen->characterVisualUI.Get();
        ASSERT_NE(ui, nullptr);
    }
    // Returns a copy: a test that edits it must hand it back through Combination(look) before the
    // character changes.
    CharacterCustomizationCombination Look() const { return screen->characterVisual->Combination(); }

    // Declared before the world, so the capture is already running while the world is built and
    // outlives it.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Qev::SaveLoad::SaveLoadManager* manager = nullptr;
    CharacterCustomizationUIManager* screen = nullptr;
    CharacterVisualUI* ui = nullptr;
};

TEST_F(CharacterCreation, HairStepsWrapAndKeepTheColourWithinTheNewStyle) {
    const int styles = ui->characterBuilder->CharacterHairCount();
    auto look = Look();
    // Starts on the last style, so one step forward has to wrap to 0 and one step back from there
    // has to return to styles - 1.
    look.hairID = styles - 1;
    look.hairColorID = 1;
    screen->characterVisual->Combination(look);
    ui->IncrementHairID();
    EXPECT_EQ(Look().hairID, 0);
    EXPECT_EQ(Look().hairColorID, 1) << "a colour within range stays";
    ui->DecrementHairID();
    EXPECT_EQ(Look().hairID, styles - 1);

    // The number of colours belongs to the style, and valid indices run from 0 to colours - 1.
    // Passing the count itself is therefore one too far: it logs an error and leaves the look as
    // it was.
    const int colours = ui->characterBuilder->GetHairColorCount(Look().hairID);
    ui->SetHairColorID(colours);
    EXPECT_TRUE(console.Has("Attempt to access out of range hair color ID", Engine::ConsoleEntry::Error));
    EXPECT_EQ(Look().hairColorID, 1);
    ui->SetHairColorID(colours - 1);
    // Stepping on from the last colour wraps to 0, where setting an index past the end directly is
    // refused.
    ui->IncrementHairColorID();
    EXPECT_EQ(Look().hairColorID, 0);
}

TEST_F(CharacterCreation, AtMostOnePickerIsOpenAndTheMarkersFollowTheLook) {
    screen->ToggleHairColorPicker();
    EXPECT_TRUE(screen->IsHairColorPickerOpen());
    // The hair picker is still open here, so opening the skin picker has to close it.
    screen->ToggleSkinColorPicker();
    EXPECT_TRUE(screen->IsSkinColorPickerOpen());
    EXPECT_FALSE(screen->IsHairColorPickerOpen());

    ui->SetSkinColorID(3);
    // The markers and the skin image are read after an explicit refresh, which brings them in line
    // with skin colour 3.
    screen->RefreshUIElements();
    for (std::size_t i = 0; i < screen->skinColorSelectedObjects.size(); ++i)
        EXPECT_EQ(screen->skinColorSelectedObjects[i]->IsActiveSelf(), i == 3) << i;
    EXPECT_EQ(screen->skinColorImage->sprite.Get(), screen->skinColorSprites[3].Get());
}

TEST_F(CharacterCreation, ConfirmingSavesTheNameTitlesTheSlotAndLoadsTheLabWithATutorialPresent) {
    auto* tutorial = tw.World().CreateNode("Tutorial")->AddComponent<Vornel::Tutorial::TutorialManager>();
    // The step lets the tutorial manager come up before the confirmation, so the lab is loaded
    // with it already there.
    tw.Step();
    ASSERT_TRUE(Vornel::Tutorial::TutorialManager::Exist());
    // The double space is deliberate: the empty word between the two must not end up in the saved
    // name.
    screen->characterNameInputField->SetText("grace  hopper");
    screen->SetName();
    ui->ConfirmCharacter();
    Vornel::Staff::StaffMemberDataAsset* player = screen->characterVisual->StaffMember();
    EXPECT_EQ(player->Forename(), "Grace");
    EXPECT_EQ(player->Surname(), "Hopper");
    EXPECT_EQ(manager->CurrentSaveSlot()->saveTitle, "Grace H.");
    // Loading takes several steps. The limit of 600 lets a load that never ends fail on the scene
    // name below instead of hanging the run.
    for (int i = 0; i < 600 && SceneManager::instance->IsLoading(); ++i) tw.Step();
    EXPECT_EQ(tw.World().ActiveSceneName(), Vornel::SceneNames::kLab);
    EXPECT_TRUE(console.Has("Character confirmed", Engine::ConsoleEntry::Log));
    (void)tutorial;
}

}  // namespace
