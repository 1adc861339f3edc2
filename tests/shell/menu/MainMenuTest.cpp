/*
 * Plays the main menu as a player meets it: consent, then opening, deleting and recovering save
 * slots, with the move on to character creation or the lab. The larger tests boot from the splash
 * scene and step until the scene manager is idle; a slot's record then decides where opening it
 * leads. Progress passes from one run to the next through the files in the test world's data
 * folder, so objects and assets are looked up again after a restart. The last tests skip the boot
 * and build only the components they need.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/ui/Button.h"
#include "foundation/analytics/AnalyticsSettings.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/DateTime.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/menu/GDPRRequest.h"
#include "shell/menu/MainMenuController.h"
#include "shell/menu/SaveSlotUI.h"
#include "shell/menu/ScrollThroughImages.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Menu;
using Qev::SaveLoad::SaveLoadManager;
using Qev::SaveLoad::SaveSlotData;
using Vornel::SceneManagement::SceneManager;
namespace Names = Vornel::SceneNames;

// Looked up on each call instead of being kept, since tests restart the world in between.
SaveLoadManager* Manager() { return Engine::Assets::Load<SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath); }
Qev::Variables::FloatVariable* Grant() {
    return Engine::Assets::Load<Qev::Variables::FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_GRANT");
}

// The game from its first scene, as a player starts it.
class BootRoad : public ::testing::Test {
protected:
    void Boot() {
        ASSERT_TRUE(tw.World().LoadScene(Names::kSplash));
        StepUntilIdleIn(Names::kMainMenu);
    }
    void StepUntilIdleIn(const std::string& scene) {
        // The scene's name alone is not enough, because the manager may still be loading when it
        // already matches. The limit of 600 steps keeps a scene that never arrives from hanging
        // the run.
        for (int i = 0; i < 600 && !(tw.World().ActiveSceneName() == scene && SceneManager::Exist() &&
                                     !SceneManager::instance->IsLoading());
             ++i)
            tw.Step();
        ASSERT_EQ(tw.World().ActiveSceneName(), scene);
    }
    // Inactive nodes are included, because the panel still exists but is switched off once the
    // question has been answered.
    GDPRRequest* Consent() { return tw.World().FindObjectOfType<GDPRRequest>(true); }
    SaveSlotUI* Slot(int number) {
        // Slots are matched by the number in their record and not by their order in the scene. A
        // slot without a record is passed over, and null comes back when no number fits.
        for (SaveSlotUI* slot : tw.World().FindObjectsOfType<SaveSlotUI>(true))
            if (slot->slotData && slot->slotData->slotNumber == number) return slot;
        return nullptr;
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
};

TEST_F(BootRoad, TheSplashHandsOverToTheMenuWhichAsksForConsentOnceWhateverTheAnswer) {
    // Both answers must be remembered as answers: after a refusal the panel stays away just as
    // after a yes, and only CanSend differs.
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        Boot();
        GDPRRequest* consent = Consent();
        ASSERT_NE(consent, nullptr);
        EXPECT_TRUE(consent->GetNode().IsActiveSelf());
        EXPECT_TRUE(consent->blockerLayer->IsActiveSelf());
        (accept ? consent->confirmationButton : consent->rejetButton)->Press();
        // Checked without a step in between, so the press itself lifts the blocker and locks the
        // button against a second answer.
        EXPECT_FALSE(consent->blockerLayer->IsActiveSelf());
        EXPECT_FALSE(consent->confirmationButton->IsInteractable());
        EXPECT_EQ(consent->settings->CanSend(), accept);

        // The restart keeps the data folder, so the second boot has to learn the answer from disk.
        tw.Restart();
        Boot();
        consent = Consent();
        ASSERT_NE(consent, nullptr);
        EXPECT_FALSE(consent->GetNode().IsActiveSelf()) << "answered once, never asked again";
        EXPECT_FALSE(consent->blockerLayer->IsActiveSelf());
        EXPECT_EQ(consent->settings->CanSend(), accept);
        // The next round starts from a fresh install.
        tw.Restart();
        // With the stored answer deleted between two restarts, the last one begins with nothing
        // saved and the other answer meets an unanswered question.
        std::filesystem::remove_all(tw.DataDir() + "/saveData");
        tw.Restart();
    }
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(BootRoad, AnEmptySlotGoesToCharacterCreationWithFreshVariablesAndTwoTapsStartOneGame) {
    Boot();
    Qev::Variables::FloatVariable* grant = Grant();
    const float fresh = grant->DefaultValue;
    // The variable is a shared asset that keeps its value between games. If opening the empty slot
    // did not reset it, the new game would begin with 999 too much.
    grant->ForceSetValue(fresh + 999.0f);  // what a game played before this one left behind
    SaveSlotUI* slot = Slot(1);
    ASSERT_NE(slot, nullptr);
    slot->OpenSave();
    tw.Step(2);
    // The second tap lands two steps after the first, while the load is under way; the single log
    // entry below shows that it started nothing.
    slot->OpenSave();
    StepUntilIdleIn(Names::kCustomization);
    EXPECT_EQ(console.CountOf("Loading Customization Async", Engine::ConsoleEntry::Log), 1u);
    EXPECT_FLOAT_EQ(grant->Value(), fresh);
    EXPECT_FALSE(Manager()->CurrentSaveSlot()->isEmpty);

    // What the new slot's first save wrote is the fresh value too.
    tw.Restart();
    // The restarted world has no scene, so the manager is started by hand before it reads slot 1
    // from disk.
    Manager()->OnStart();
    Manager()->LoadGame(1);
    EXPECT_FLOAT_EQ(Grant()->Value(), fresh);
}

TEST_F(BootRoad, AUsedSlotGoesStraightToTheLab) {
    Boot();
    // Marking the record as used is enough to choose the way to the lab; no game data has to exist
    // in the slot.
    SaveSlotData* record = Slot(2)->slotData.Get();
    record->isEmpty = false;
    record->SaveObj();
    Slot(2)->OpenSave();
    StepUntilIdleIn(Names::kLab);
    EXPECT_EQ(Manager()->CurrentSaveSlotNumber(), 2);
}

TEST_F(BootRoad, DeletingASlotAsksFirstThenEmptiesIt) {
    Boot();
    // Opening the empty slot is the quick way to a used one, as its first save is made on the way
    // to character creation.
    Slot(1)->OpenSave();
    StepUntilIdleIn(Names::kCustomization);
    ASSERT_FALSE(Manager()->CurrentSaveSlot()->isEmpty);
    SceneManager::instance->LoadScene(Names::kMainMenu);
    StepUntilIdleIn(Names::kMainMenu);
    tw.World().FindObjectOfType<MainMenuController>()->ShowSaveLoadMenu();
    tw.Step(2);
    SaveSlotUI* slot = Slot(1);
    EXPECT_TRUE(slot->deleteSaveBtn->IsInteractable());
    EXPECT_NE(slot->saveDateText->text, "Empty");
    slot->deleteSaveBtn->Press();
    // The bin only swaps the slot's normal view for the question. Nothing is deleted until
    // DeleteSave, so cancelling leaves the record as it was.
    EXPECT_TRUE(slot->clearGameContainer->IsActiveSelf());
    EXPECT_FALSE(slot->saveGameContainer->IsActiveSelf());
    slot->CancleDeleteSave();
    EXPECT_FALSE(slot->slotData->isEmpty) << "no is no";
    slot->RequestToDelete();
    slot->DeleteSave();
    EXPECT_TRUE(slot->slotData->isEmpty);
    EXPECT_EQ(slot->saveDateText->text, "Empty");
    EXPECT_TRUE(slot->saveGameContainer->IsActiveSelf());
    // Either outcome will do: the slot's folder is gone, or it is still there with nothing in it.
    EXPECT_FALSE(std::filesystem::exists(tw.DataDir() + "/saveData/1") && !std::filesystem::is_empty(tw.DataDir() + "/saveData/1"));
}

// A slot whose record is lost (unreadable, or gone) while its folder still holds the lab: the
// menu once offered it as empty and its opening made a new lab over the saved one.
TEST_F(BootRoad, ASlotWhoseRecordIsDamagedOpensAsTheSavedLab) {
    Boot();
    Slot(1)->OpenSave();
    StepUntilIdleIn(Names::kCustomization);
    SceneManager::instance->LoadScene(Names::kLab);
    StepUntilIdleIn(Names::kLab);
    Testing::PassTheOpening();
    tw.Step(2);
    Vornel::DaySimulator& clock = *Vornel::DaySimulator::instance;
    clock.SkipToEndOfDay();
    // Waiting the whole night and two seconds more brings the clock into the next day, so at least
    // one day has passed and the saved lab can be told from a new one.
    tw.StepSeconds(clock.lengthOfNight + 2.0);
    const int days = clock.DaysPassed();
    ASSERT_GE(days, 1);
    // Raised after the night, so the value differs from what an earlier save of that night could
    // hold.
    Grant()->Value(Grant()->Value() + 321.0f);
    const float grant = Grant()->Value();
    // The grant's new value reaches the disk with this quit; the checks after the restart depend
    // on it.
    tw.World().SendAppQuit();

    // The record's file name depends on whether saves are encrypted, so it is asked for and not
    // spelled out here.
    const auto recordFile = [&](SaveSlotData& record) {
        return Qev::SaveLoad::SaveToDisk::ConstFolder() +
               *Qev::SaveLoad::SaveToDisk::FileName(record.SaveName(), Manager()->ShouldEncrypt());
    };
    // The order matters: the first round must leave a proper record behind again, since the second
    // one asserts that the file exists before removing it.
    for (const bool unreadable : {true, false}) {
        SCOPED_TRACE(unreadable ? "unreadable record" : "no record");
        const std::string file = recordFile(*Manager()->CurrentSaveSlot());
        ASSERT_TRUE(std::filesystem::exists(file));
        if (unreadable)
            ASSERT_TRUE(Engine::Files::WriteAtomic(file, "\x01\x02 not a record"));
        else
            std::filesystem::remove(file);
        tw.Restart();
        Boot();
        SaveSlotUI* slot = Slot(1);
        ASSERT_NE(slot, nullptr);
        // The record cannot say that the slot is used, so this has to come from the lab data still
        // in the slot's folder.
        EXPECT_FALSE(slot->slotData->isEmpty);
        EXPECT_NE(slot->saveDateText->text, "Empty");
        EXPECT_TRUE(slot->deleteSaveBtn->IsInteractable());
        // Only damage has to be reported; for a missing record no message is demanded.
        if (unreadable) EXPECT_TRUE(console.Has("slot 1")) << "the damage is told";
        slot->OpenSave();
        StepUntilIdleIn(Names::kLab);
        tw.Step(2);
        // Days and grant are compared with the values from before the damage. A new lab would have
        // no days passed, while at least one is asserted above.
        EXPECT_EQ(Vornel::DaySimulator::instance->DaysPassed(), days) << "the saved lab, not a new one";
        EXPECT_FLOAT_EQ(Grant()->Value(), grant);
        tw.World().SendAppQuit();
    }
}

TEST(SaveSlotLabels, ReadDebugEmptyOrTheDayMonthAndYearOfTheLastSave) {
    Testing::TestWorld tw;
    struct Case {
        const char* name;
        bool debug;
        bool empty;
        std::string title;
        const char* wantTitle;
        const char* wantDate;
        bool deletable;
    };
    // The empty slot has a title of its own to show that it is ignored. The debug row expects the
    // date label to keep the text it had before the call.
    const Case cases[] = {{"used", false, false, "Ada L.", "Ada L.", "5/3/2020", true},
                          {"used untitled", false, false, "", "Slot 2", "5/3/2020", true},
                          {"empty", false, true, "My lab", "Empty slot", "Empty", false},
                          {"debug", true, false, "Ada L.", "DEBUG", "(kept)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* manager = Engine::Assets::Create<SaveLoadManager>(std::string("Manager ") + c.name);
        manager->isDebugMode = c.debug;
        auto* record = Engine::Assets::Create<SaveSlotData>(std::string("Slot ") + c.name);
        record->slotNumber = 2;
        record->isEmpty = c.empty;
        record->saveTitle = c.title;
        // The parts go in as year, month, day, and the label turns them round: 2020, 3, 5 reads
        // 5/3/2020, without leading zeros.
        record->lastModified.Set(Qev::Variables::Serialized::DateTime::FromParts(2020, 3, 5, 14, 30, 0,
                                                                                  Qev::Variables::Serialized::DateTimeKind::Local));
        Engine::Node* node = tw.World().CreateNode(c.name);
        auto* ui = node->AddComponent<SaveSlotUI>();
        ui->slotData = record;
        ui->saveLoadManager = manager;
        ui->saveTitleText = node->AddChild("Title")->AddComponent<Engine::Text>();
        ui->saveDateText = node->AddChild("Date")->AddComponent<Engine::Text>();
        ui->saveDateText->SetText("(kept)");
        ui->deleteSaveBtn = node->AddChild("Delete")->AddComponent<Engine::Button>();
        ui->SetTitleText();
        EXPECT_EQ(ui->saveTitleText->text, c.wantTitle);
        EXPECT_EQ(ui->saveDateText->text, c.wantDate);
        EXPECT_EQ(ui->deleteSaveBtn->IsInteractable(), c.deletable);
        // The bin is hidden only for an empty slot. In debug mode it stays visible but cannot be
        // pressed.
        EXPECT_EQ(ui->deleteSaveBtn->GetNode().IsActiveSelf(), !c.empty) << "an empty slot shows no bin";
    }
}

TEST(MenuFailures, AreLoggedAndNeverCrash) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Menu");
    auto* menu = node->AddComponent<MainMenuController>();
    auto* slot = node->AddComponent<SaveSlotUI>();
    tw.Step();
    // Neither component was given anything to work with and no scene manager exists, so each call
    // must end in a logged error and not in a null access.
    menu->LoadGame(true);
    menu->LoadCurrentGame();
    slot->OpenSave();
    EXPECT_TRUE(console.Has("The main menu has no save manager", Engine::ConsoleEntry::Error));
    EXPECT_TRUE(console.Has("No record for the current save slot", Engine::ConsoleEntry::Error));
    EXPECT_TRUE(console.Has("No scene manager to open save slot", Engine::ConsoleEntry::Error));

    // A manager whose current slot has no record.
    auto* manager = Engine::Assets::Create<SaveLoadManager>("NoSlots");
    menu->saveManager = manager;
    menu->LoadGame(false);
    EXPECT_TRUE(console.Has("no game was started", Engine::ConsoleEntry::Error));
    // The empty name shows that none of the failed calls loaded a scene.
    EXPECT_EQ(tw.World().ActiveSceneName(), "");
}

TEST(ConceptGallery, ATapShowsTheNextPictureAndWrapsAround) {
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Gallery");
    auto* image = node->AddComponent<Engine::Image>();
    std::vector<Engine::Sprite*> pictures;
    for (const char* path : {"Shell/Concepts/ConceptLabBench", "Shell/Concepts/ConceptCells", "Shell/Concepts/ConceptStaff"})
        pictures.push_back(Engine::Sprite::Load(path));
    node->AddComponentWith<ScrollThroughImages>([&](ScrollThroughImages& s) {
        for (Engine::Sprite* p : pictures) s.images.emplace_back(p);
    });
    tw.Step();
    auto* gallery = node->GetComponent<ScrollThroughImages>();
    std::vector<int> shown{gallery->currentImage};
    // Three taps on three pictures go one past the end, from 0 through 1 and 2 back to 0. The
    // sprite is checked on each tap, so index and picture cannot drift apart.
    for (int tap = 0; tap < 3; ++tap) {
        gallery->ShowNext();
        shown.push_back(gallery->currentImage);
        EXPECT_EQ(image->sprite.Get(), pictures[static_cast<std::size_t>(gallery->currentImage)]);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

}  // namespace
