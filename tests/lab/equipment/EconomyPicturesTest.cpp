// The equipment shop and the suppliers' menu over the lab, and the rooms in their three looks,
// drawn in software at the reference size and written as PNGs for a person to look at (into
// VORNEL_PICTURE_DIR, else economy-pictures/ beside the test program). The checks only make sure
// each frame shows what it must.
#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/EquipmentPopupUI.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/minigame/FeedMiniGame.h"
#include "presentation/popups/PopupManager.h"
#include "lab/freezer/Freezer.h"
#include "lab/papers/ResearchPaperUI.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/ResearchPaperStation.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/camera/MainCameraPositionManager.h"
#include "shell/hud/LabUIManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Lab::Equipment;

// Loads the real lab scene for each test and takes it past its opening, so each picture starts
// from the same state. The shop and menu pointers refer to objects of that scene and are valid as
// long as the world is.
class EconomyPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // Swallows the console's output while the scene runs; TearDown puts the sink back.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        // Without a software renderer the tests are skipped and not failed, so a machine that
        // cannot draw still passes.
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        // Most stepped frames are there to let time pass and are not wanted as pictures, so they
        // go by undrawn.
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(3);
        // The scene gets a few frames first, so the opening exists before it is passed. The time
        // after it lets the screen settle.
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        shop = EquipmentManager::instance.Get();
        ASSERT_NE(shop, nullptr);
        menu = tw.World().Find("GameUICanvas/Menus/EquipmentMenu")->GetComponent<EquipmentPopupUI>();
        // A fixed grant, so the prices in the shop are shown against the same budget on each run.
        Vornel::SharedVariablesManager::instance->CurrentGrant()->ForceSetValue(2400.0f);
    }
    void TearDown() override { Engine::Console::SetSink({}); }
    void Save(const std::string& name) {
        ASSERT_TRUE(Testing::SavePicture(tw.World(), "economy-pictures", name));
    }
    // Sets the level directly on the player's own staff member. The shop is then told to update
    // its items, since writing the field does not do that by itself.
    void Career(::CareerLevel level) {
        Vornel::Staff::StaffManager::instance->userStaffMember->staffMember->careerLevel = level;
        shop->UpdateAllEquipmentItems();
    }

    Testing::TestWorld tw{};
    EquipmentManager* shop = nullptr;
    EquipmentPopupUI* menu = nullptr;
};

TEST_F(EconomyPictures, TheEquipmentShopsThreePages) {
    Career(::CareerLevel::PHDStudent);
    ASSERT_TRUE(shop->EquipmentPurchase(shop->GetEquipment("ROOM_StaffRoom"), true));
    ASSERT_TRUE(shop->EquipmentPurchase(shop->GetEquipment("STAFF_CoffeeMaker"), true));
    // Two raises after the purchase put the coffee maker at level 3, so the equipment page has an
    // item well past its first level.
    shop->IncrementEquipment(shop->GetEquipment("STAFF_CoffeeMaker"));
    shop->IncrementEquipment(shop->GetEquipment("STAFF_CoffeeMaker"));
    // Opens the shop through the lab's own menu, as a player would. The wait gives it time to come
    // in before the picture.
    Vornel::Lab::LabUIManager::instance->hamburgerUI->OpenEquipmentScreen();
    tw.StepSeconds(1.0);
    Save("shop_1_rooms.png");
    EXPECT_TRUE(menu->GetNode().IsActiveInHierarchy());
    menu->TabTwoPressed();
    tw.StepSeconds(0.5);
    Save("shop_2_equipment.png");
    menu->TabThreePressed();
    tw.StepSeconds(0.5);
    Save("shop_3_boosts.png");
}

TEST_F(EconomyPictures, TheSuppliersMenuWithItsOffers) {
    auto* suppliers = tw.World().Find("GameUICanvas/Menus/SupplierUIMenu")->GetComponent<Vornel::UI::SupplierUIMenu>();
    ASSERT_NE(suppliers, nullptr);
    suppliers->OpenMenu();
    tw.StepSeconds(1.0);
    Save("suppliers_1_budget.png");
    suppliers->TabThreePressed();
    tw.StepSeconds(0.5);
    Save("suppliers_2_premium.png");
}

TEST_F(EconomyPictures, TheResearchPaperScreensPages) {
    auto* desk = Vornel::Lab::Station::LabStationManager::instance->ResearchPaperStation();
    auto* screen = tw.World().Find("GameUICanvas/Menus/ResearchPaperUI")->GetComponent<Vornel::Lab::Station::ResearchPaperUI>();
    ASSERT_NE(screen, nullptr);
    // The freezer is filled before the screen opens, so the first page has two kinds of cells to
    // list. The 40 stem cells are also what the paper below is started with.
    Vornel::Shared::Freezer::instance->AddToFreezer(Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem), 40);
    Vornel::Shared::Freezer::instance->AddToFreezer(Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Neuron), 12);
    screen->OpenMenu();
    tw.StepSeconds(1.0);
    Save("paper_1_cells.png");
    screen->CloseMenu();
    tw.StepSeconds(0.5);
    ASSERT_TRUE(desk->StartNewResearchPaper(Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem), 40));
    // Marks the paper as finished by hand instead of letting the station work through it. The
    // rating and the lab's reputation are also set before the screen opens again, so the journals
    // are drawn from these values.
    desk->SavedResearchPaper()->stationCompleted = true;
    desk->SavedResearchPaper()->peerReviewRating = 0.7f;
    Vornel::SharedVariablesManager::instance->LabReputation()->ForceSetValue(0.35f);
    screen->OpenMenu();
    tw.StepSeconds(1.0);
    Save("paper_2_journals.png");
    screen->JournalSelected(screen->mediumJournal.Get());
    // Longer than the other waits, so that the review screen is up and has had time to fill.
    tw.StepSeconds(3.0);
    Save("paper_3_review.png");
    EXPECT_TRUE(screen->reviewScreen->IsActiveInHierarchy());
}

TEST_F(EconomyPictures, TheFeedMiniGameOverTheDish) {
    Vornel::Lab::LabUIManager::instance->hamburgerUI->OpenCultureDish();
    tw.StepSeconds(1.0);
    auto* game = tw.World().Find("GameUICanvas/Menus/FeedMiniGame")->GetComponent<Vornel::Farm::FeedMiniGame>();
    ASSERT_NE(game, nullptr);
    game->Activate();
    tw.StepSeconds(1.5);
    Save("minigame_1_intro.png");
    // Closing the intro popup is what lets the game go on, and after a short wait it must be in
    // progress. Exist is asked first because the instance is used without a check.
    if (Qev::UI::PopupManager::Exist()) Qev::UI::PopupManager::instance->CloseAllPopups();
    tw.StepSeconds(0.6);
    EXPECT_EQ(game->GamePhase(), Vornel::Farm::MiniGameBase::MiniGamePhase::InProgress);
    // Puts the grip at 60% of its longest pull by hand, as no finger moves it here.
    game->syringeGrip->GetTransform().SetLocalPosition({game->syringeGrip->maxPullBack * 0.6f, 0.0f, 0.0f});
    game->syringeGrip->PullTowards({0.0f, 0.0f}, 0.0f);
    game->slider->SetValue(0.12f);
    // A single frame, so the picture catches the pull and the slider before the game has had time
    // to move them on.
    tw.Step();
    Save("minigame_2_pulling.png");
}

// Each room at level 1, 2 and 3: old, modern and futuristic, seen whole.
TEST_F(EconomyPictures, TheRoomsInEachOfTheirThreeLooks) {
    // The rooms are bought before the rest, because equipment can need its room first. Each room
    // purchase has to succeed, while the results for the other items are not checked.
    for (const char* room : {"ROOM_Lab", "ROOM_StaffRoom", "ROOM_ResearchStudy"}) ASSERT_TRUE(shop->EquipmentPurchase(shop->GetEquipment(room), true));
    for (EquipmentBase* item : EquipmentManager::LoadAllEquipmentItems())
        if (!item->isRoom) shop->EquipmentPurchase(item, true);
    shop->UpgradeManager()->UnlockStaffRoom(true);
    shop->UpgradeManager()->UnlockOffice(true);
    tw.StepSeconds(1.5);
    const char* names[] = {"rooms_1_old.png", "rooms_2_modern.png", "rooms_3_future.png"};
    for (int level = 1; level <= 3; ++level) {
        // Level 1 is the state just after the purchase, so the first picture is taken without an
        // upgrade. The next two rounds raise each room by one level.
        if (level > 1)
            for (const char* room : {"ROOM_Lab", "ROOM_StaffRoom", "ROOM_ResearchStudy"}) {
                EquipmentBase* item = shop->GetEquipment(room);
                shop->IncrementEquipment(item);
                // Raised after the increment, so the listeners that change the room's look find
                // the new level already in place.
                item->onUpgrade.Raise();
            }
        tw.StepSeconds(0.3);
        Save(names[level - 1]);
        // The office stands for all three rooms: level 1 shows Old, level 2 Modern and level 3
        // Future.
        EXPECT_TRUE(tw.World().Find(std::string("LabBackground/Rooms/Office/") + (level == 1 ? "Old" : level == 2 ? "Modern" : "Future"))
                        ->IsActiveSelf());
    }
}

}  // namespace
