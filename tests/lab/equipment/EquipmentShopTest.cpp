// The equipment shop in the running lab: its cards, the approval stories below principal
// investigator, the rooms it adds and the camera that follows them.
#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "lab/equipment/EquipmentCard.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/EquipmentPopupUI.h"
#include "lab/equipment/RoomUpgradeCard.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/story/StoryManager.h"
#include "shell/camera/MainCameraPositionManager.h"
#include "shell/hud/LabUIManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Lab::Equipment;
using State = EquipmentCard::PurchaseButtonStates;
using Vornel::SharedVariablesManager;

// Runs against the real lab scene instead of a hand-built one, so shop, menu and grant point into
// the loaded world and are valid only until that world is restarted.
class EquipmentShop : public ::testing::Test {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, so the tests can use shop and
    // menu without checking them for null again.
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(2);
        // The shop and its menu are looked up only after the opening has been passed and the lab
        // has run on for a moment.
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        ASSERT_TRUE(EquipmentManager::Exist());
        shop = EquipmentManager::instance.Get();
        Engine::Node* node = tw.World().Find("GameUICanvas/Menus/EquipmentMenu");
        ASSERT_NE(node, nullptr);
        menu = node->GetComponent<EquipmentPopupUI>();
        ASSERT_NE(menu, nullptr);
        grant = SharedVariablesManager::instance->CurrentGrant();
    }
    // GoogleTest calls this even when SetUp stopped at a failed ASSERT, so the silent sink set
    // there does not stay on for later tests.
    void TearDown() override { Engine::Console::SetSink({}); }

    void Open() {
        // Goes through the menu bar as a player would, then gives the screen half a second to come
        // up.
        Vornel::Lab::LabUIManager::instance->hamburgerUI->OpenEquipmentScreen();
        tw.StepSeconds(0.5);
    }
    void Career(::CareerLevel level) {
        Vornel::Staff::StaffManager::instance->userStaffMember->staffMember->careerLevel = level;
        // The level is written straight into the staff member's field, so the items are asked to
        // look again here for cards already on screen to follow the change.
        shop->UpdateAllEquipmentItems();
    }
    EquipmentCard* CardOf(EquipmentBaseEnum which) {
        // A card may have no item linked, so the link is tested before its key is compared. The
        // result is null when no card shows the item.
        for (EquipmentCard* card : menu->GetNode().GetComponentsInChildren<EquipmentCard>(true))
            if (card->linkedEquipment && card->linkedEquipment->attachedEnum == which) return card;
        return nullptr;
    }
    bool StoryPlaying() const { return Vornel::Story::StoryManager::instance->IsStoryBeingPlayed(); }
    void FinishStory() {
        // Ends the story at once instead of playing it through; the time stepped afterwards lets
        // its outcome reach the shop.
        Vornel::Story::StoryManager::instance->CallTheFinishOnCurrentStory({});
        tw.StepSeconds(1.2);
    }
    bool Shaking(EquipmentCard* card) { return card->GetComponent<Engine::Animator>()->IsInState("Shake"); }
    // Counts the shakes the card's animator plays from now on.
    Engine::Subscription CountShakes(EquipmentCard* card, int& shakes) {
        // Counting state changes catches a shake that begins and ends between two checks. The
        // callback keeps a reference to shakes, so the counter must outlive the returned
        // subscription; callers declare it first for that reason.
        return card->GetComponent<Engine::Animator>()->StateChanged().Add([&shakes](const std::string& state) {
            if (state == "Shake") ++shakes;
        });
    }

    Testing::TestWorld tw{};
    EquipmentManager* shop = nullptr;
    EquipmentPopupUI* menu = nullptr;
    Qev::Variables::FloatVariable* grant = nullptr;
};

TEST_F(EquipmentShop, TheMenuBarOpensTheShopWithTheLabOwnedAndTheRestForSale) {
    Open();
    EXPECT_TRUE(menu->GetNode().IsActiveSelf());
    EquipmentCard* labCard = CardOf(EquipmentBaseEnum::EQ_ROOM_Lab);
    ASSERT_NE(labCard, nullptr);
    EXPECT_EQ(shop->GetUpgradeLevel(labCard->linkedEquipment.Get()), 1) << "the lab comes with the lab";
    EXPECT_EQ(labCard->CardState(), State::Upgraded);
    EXPECT_EQ(labCard->buttonText->text, "UPGRADE");
    // The price shown is that of the next step, worked out from the level the lab has now, which
    // is 1.
    EXPECT_EQ(labCard->costText->text, std::to_string(labCard->linkedEquipment->GetUpgradeCost(1)));
    // One star is lit for each level owned: at level 1 the first is lit and the second is not.
    EXPECT_EQ(labCard->stars[0]->color, labCard->litStarColor);
    EXPECT_EQ(labCard->stars[1]->color, labCard->unlitStarColor);

    EquipmentCard* staffRoom = CardOf(EquipmentBaseEnum::EQ_ROOM_StaffRoom);
    EXPECT_EQ(staffRoom->CardState(), State::CanPurchase);
    EXPECT_EQ(staffRoom->buttonText->text, "REQUEST") << "an undergraduate asks first";
    EXPECT_EQ(staffRoom->costText->text, std::to_string(staffRoom->linkedEquipment->InitialPrice()));
    // Not owned yet, so not a single star is lit and the cost shown is the buying price instead of
    // an upgrade price.
    for (const auto& star : staffRoom->stars) EXPECT_EQ(star->color, staffRoom->unlitStarColor);

    menu->TabTwoPressed();
    tw.StepSeconds(0.5);
    EquipmentCard* cleaning = CardOf(EquipmentBaseEnum::EQ_LAB_CleaningArea);
    EXPECT_EQ(cleaning->CardState(), State::Locked) << "the cleaning area waits for a PhD student";
    EXPECT_TRUE(cleaning->unlockOverlay->IsActiveSelf());
    EXPECT_TRUE(cleaning->careerLevelNeededImage->IsActiveSelf());
}

TEST_F(EquipmentShop, ADeniedRequestTellsWhyThenTheCardShakes) {
    Open();
    EquipmentCard* staffRoom = CardOf(EquipmentBaseEnum::EQ_ROOM_StaffRoom);
    // Without any grant the request is bound to be denied.
    grant->ForceSetValue(0.0f);
    int shakes = 0;
    auto counting = CountShakes(staffRoom, shakes);
    staffRoom->OnButtonPressed();
    tw.Step(2);
    EXPECT_TRUE(StoryPlaying());
    // The refusal is already settled, but the shake has to wait until the story has told the
    // reason and the card can be seen again.
    EXPECT_EQ(shakes, 0);
    FinishStory();
    EXPECT_TRUE(menu->GetNode().IsActiveSelf()) << "the shop opens again after the story";
    EXPECT_EQ(shakes, 1);
    EXPECT_FALSE(shop->HasPurchasedEquipment(staffRoom->linkedEquipment.Get()));
}

TEST_F(EquipmentShop, AnApprovedRequestBuysTheStaffRoomWhichAppearsAndWidensTheView) {
    Open();
    EquipmentCard* staffRoom = CardOf(EquipmentBaseEnum::EQ_ROOM_StaffRoom);
    const int price = staffRoom->linkedEquipment->InitialPrice();
    // Just enough for the staff room, so the grant must end at zero once the request is approved.
    grant->ForceSetValue(static_cast<float>(price));
    Engine::Node* room = tw.World().Find("LabBackground/Rooms/StaffRoom");
    ASSERT_NE(room, nullptr);
    // Checked beforehand so that the room being shown later can only come from the purchase.
    EXPECT_FALSE(room->IsActiveSelf());
    auto* camera = Vornel::Util::MainCameraPositionManager::instance.Get();
    // Taken before the button is pressed; a larger orthographic size means that more of the lab
    // fits in the picture.
    const float before = camera->labCamera->orthographicSize;

    staffRoom->OnButtonPressed();
    tw.Step(2);
    EXPECT_TRUE(StoryPlaying());
    // Pressing the button only starts the story below principal investigator. Neither the item nor
    // the grant may change hands until the story ends.
    EXPECT_FALSE(shop->HasPurchasedEquipment(staffRoom->linkedEquipment.Get())) << "not before the head says yes";
    FinishStory();
    EXPECT_TRUE(shop->HasPurchasedEquipment(staffRoom->linkedEquipment.Get()));
    EXPECT_FLOAT_EQ(grant->Value(), 0.0f);
    EXPECT_EQ(staffRoom->CardState(), State::Upgraded);
    EXPECT_TRUE(room->IsActiveSelf());
    EXPECT_TRUE(Vornel::Lab::Station::LabStationManager::instance->staffRoomStation->HasBeenUnlocked());
    // The camera is given a second and a half to settle on its wider view before its size is
    // compared.
    tw.StepSeconds(1.5);
    EXPECT_GT(camera->labCamera->orthographicSize, before) << "two rooms in view";

    // The coffee machine waited for the staff room and is for sale now.
    menu->TabTwoPressed();
    // No call to refresh the items is made here: the purchase of the staff room has to bring the
    // waiting card up to date by itself.
    tw.Step(2);
    EXPECT_EQ(CardOf(EquipmentBaseEnum::EQ_STAFF_CoffeeMaker)->CardState(), State::CanPurchase);
}

TEST_F(EquipmentShop, APrincipalInvestigatorBuysAtOnceAndTheTopLevelEndsTheCard) {
    // Set before the shop opens, so the card reads PURCHASE instead of REQUEST from the start.
    Career(::CareerLevel::PI);
    Open();
    EquipmentCard* staffRoom = CardOf(EquipmentBaseEnum::EQ_ROOM_StaffRoom);
    EXPECT_EQ(staffRoom->buttonText->text, "PURCHASE");
    grant->ForceSetValue(100000.0f);
    staffRoom->OnButtonPressed();
    // Checked straight after the press with no step in between, so the purchase has to be complete
    // when OnButtonPressed returns.
    EXPECT_FALSE(StoryPlaying());
    EXPECT_EQ(shop->GetUpgradeLevel(staffRoom->linkedEquipment.Get()), 1);
    // The same button upgrades once the item is owned: the first press bought level 1 and these
    // two take it to levels 2 and 3, the top.
    staffRoom->OnButtonPressed();
    staffRoom->OnButtonPressed();
    EXPECT_EQ(shop->GetUpgradeLevel(staffRoom->linkedEquipment.Get()), 3);
    EXPECT_EQ(staffRoom->CardState(), State::FullyUgraded);
    EXPECT_FALSE(staffRoom->button->IsInteractable());
    EXPECT_EQ(staffRoom->buttonText->text, "");
    EXPECT_FALSE(staffRoom->costHoldingUI->IsActiveSelf());
    for (const auto& star : staffRoom->stars) EXPECT_EQ(star->color, staffRoom->litStarColor);
    // Despite its name this holds the grant that is left, not the sum paid out.
    const float spent = grant->Value();
    // Calls the handler directly, past the button that can no longer be pressed, so the handler
    // itself has to refuse at the top level.
    staffRoom->OnButtonPressed();
    EXPECT_FLOAT_EQ(grant->Value(), spent);

    // A room look-again keeps a finished card finished.
    Career(::CareerLevel::Professor);
    EXPECT_EQ(staffRoom->CardState(), State::FullyUgraded);
}

TEST_F(EquipmentShop, ALockedCardLooksAgainOnceForEachChangeItWaitsOn) {
    Open();
    menu->TabTwoPressed();
    tw.StepSeconds(0.5);
    EquipmentCard* cleaning = CardOf(EquipmentBaseEnum::EQ_LAB_CleaningArea);
    // Counted once the card is on show, when it has already set up its own listening, so any
    // growth below would come from repeated checks.
    const std::size_t listeners = cleaning->linkedEquipment->onUpdate.Count();
    for (int i = 0; i < 3; ++i) cleaning->CheckRequirmentNeeds();
    EXPECT_EQ(cleaning->linkedEquipment->onUpdate.Count(), listeners) << "each check replaces its own listener";
    // This level is all the card was waiting for. The change reaches it through the item's
    // onUpdate, the event whose listeners were counted above.
    Career(::CareerLevel::PHDStudent);
    EXPECT_EQ(cleaning->CardState(), State::CanPurchase);
    EXPECT_FALSE(cleaning->unlockOverlay->IsActiveSelf());
}

TEST_F(EquipmentShop, AForceLockedCardShakesOnEveryPressAndBuysNothing) {
    // Career level and grant are both ample, so the lock alone can stand in the way of a purchase.
    Career(::CareerLevel::PI);
    Open();
    // Puts the force lock on the cards; EnableTutorialObjects further down lifts it from the staff
    // room again.
    menu->DisableTutorialObjects();
    EquipmentCard* staffRoom = CardOf(EquipmentBaseEnum::EQ_ROOM_StaffRoom);
    grant->ForceSetValue(100000.0f);
    int shakes = 0;
    auto counting = CountShakes(staffRoom, shakes);
    staffRoom->OnButtonPressed();
    tw.Step(2);
    // Only two steps after the first press, and it must still enter the shake state anew, so the
    // count comes to 2 and not 1.
    staffRoom->OnButtonPressed();
    tw.StepSeconds(0.6);
    EXPECT_EQ(shakes, 2);
    EXPECT_FALSE(shop->HasPurchasedEquipment(staffRoom->linkedEquipment.Get()));
    menu->EnableTutorialObjects();
    EXPECT_FALSE(staffRoom->ForceLock()) << "the tutorial's own step opens the staff room";
    EXPECT_TRUE(menu->tutorialRays->IsActiveSelf());
    // Hides the rays that EnableTutorialObjects switched on, so the tutorial's pointers do not
    // stay on the menu.
    menu->ResetFollowingTutorial();
    EXPECT_FALSE(menu->tutorialRays->IsActiveSelf());
}

TEST_F(EquipmentShop, WhatWasBoughtIsThereAfterARestart) {
    Career(::CareerLevel::PI);
    // Covers both purchases below, the staff room and one upgrade of the lab.
    grant->ForceSetValue(100000.0f);
    Open();
    CardOf(EquipmentBaseEnum::EQ_ROOM_StaffRoom)->OnButtonPressed();
    // The lab is owned from the start, so this press upgrades it from level 1 to 2, while the one
    // before buys the staff room at level 1.
    CardOf(EquipmentBaseEnum::EQ_ROOM_Lab)->OnButtonPressed();
    Vornel::SaveLoad::SavedEquipmentManager* record = shop->SavedRecord();
    ASSERT_NE(record, nullptr);
    // The record is written out before the restart; what is read back afterwards has to come from
    // this save.
    record->SaveObject();

    tw.Restart();
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step(3);
    ASSERT_TRUE(EquipmentManager::Exist());
    // Fetched anew because the fixture's own shop pointer was taken before the restart and must
    // not be used after it.
    EquipmentManager& again = *EquipmentManager::instance;
    EXPECT_EQ(again.GetUpgradeLevel(again.GetEquipment("ROOM_StaffRoom")), 1);
    EXPECT_EQ(again.GetUpgradeLevel(again.GetEquipment("ROOM_Lab")), 2);
    EXPECT_TRUE(tw.World().Find("LabBackground/Rooms/StaffRoom")->IsActiveSelf());
    // Level 2 is the modern look, so this shows that the loaded level has reached the room's nodes
    // as well as the record.
    EXPECT_TRUE(tw.World().Find("LabBackground/Rooms/Lab/Modern")->IsActiveSelf());
    EXPECT_FALSE(tw.World().Find("LabBackground/Rooms/Lab/Old")->IsActiveSelf());
}

}  // namespace
