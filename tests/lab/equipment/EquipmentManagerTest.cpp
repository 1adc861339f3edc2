// The shop's catalogue, purchases, upgrades and the record of what the lab owns.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"

namespace EquipmentTests {
namespace {

using Shop = EquipmentFixture;

// A bare item is enough here, as the price depends on its two cost fields and the level passed in,
// with no shop or record involved.
TEST(EquipmentPrice, UpgradesCostTheirBaseAndALevelPartAboveLevelZero) {
    EquipmentBase item;
    item.upgradeCost = 100;
    item.equipmentUpgradeCostMultiplier = 50;
    // The level is the one the upgrade starts from. Level -1, which stands for an item not owned,
    // adds nothing instead of taking 50 off, so it costs 100 just as level 0 does.
    const std::pair<int, int> table[] = {{-1, 100}, {0, 100}, {1, 150}, {2, 200}, {3, 250}};
    for (auto [level, price] : table) EXPECT_EQ(item.GetUpgradeCost(level), price) << "level " << level;
}

TEST_F(Shop, AGrantEqualToThePriceBuysAndTheItemLeavesTheCatalogueForTheRecord) {
    MakeShop(All());
    // Exactly the price of the microscope, so this is the edge where a purchase is still allowed
    // and leaves nothing over.
    lab.grant->ForceSetValue(100.0f);
    int heard = 0;
    auto listen = microscope->onPurchase.Add([&] {
        ++heard;
        // Runs inside EquipmentPurchase, so a listener that asks the shop about the item at this
        // moment still gets the answer from before the purchase.
        EXPECT_FALSE(shop->HasPurchasedEquipment(microscope)) << "the listeners hear before the record knows";
    });

    EXPECT_TRUE(shop->CanAffordEquipment(microscope));
    EXPECT_TRUE(shop->EquipmentPurchase(microscope, false));
    EXPECT_EQ(heard, 1);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 0.0f);
    EXPECT_EQ(shop->GetUpgradeLevel(microscope), 1);
    ASSERT_EQ(record->PurchasedEquipment().size(), 1u);
    EXPECT_EQ(record->PurchasedEquipment()[0].equipmentName, "LAB_MicroScope") << "the key has no EQ_";
    // Five items were for sale and one has moved to the record.
    EXPECT_EQ(shop->RemainingEquipmentToPurchase(), 4);

    // Once owned it is no longer for sale: a second purchase changes nothing and still says yes.
    lab.grant->ForceSetValue(500.0f);
    EXPECT_TRUE(shop->EquipmentPurchase(microscope, false));
    EXPECT_FLOAT_EQ(lab.grant->Value(), 500.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(record->PurchasedEquipment().size(), 1u);
}

TEST_F(Shop, TooLittleGrantRefusesAndChangesNothing) {
    MakeShop(All());
    // One below the price of 100, the largest whole grant that must still be refused.
    lab.grant->ForceSetValue(99.0f);
    EXPECT_FALSE(shop->EquipmentPurchase(microscope, false));
    EXPECT_FALSE(shop->EquipmentPurchase(nullptr, false));
    EXPECT_FLOAT_EQ(lab.grant->Value(), 99.0f);
    // An item that is not owned has level -1, which keeps it apart from an owned one at level 1.
    EXPECT_EQ(shop->GetUpgradeLevel(microscope), -1);
    EXPECT_EQ(shop->RemainingEquipmentToPurchase(), 5);
}

TEST_F(Shop, AForcedPurchaseIsFreeButStillHeardAndCheersTheStaff) {
    lab.AddMember("Ada", 1);
    lab.Start();
    MakeShop(All());
    // Read before the purchase, since the check at the end is only that happiness has risen, not
    // by how much.
    const float before = lab.staff->labStaffMembers[0]->Happiness();
    int heard = 0;
    auto listen = coffee->onPurchase.Add([&] { ++heard; });
    // The grant is still zero from SetUp, so only the forced flag can let this purchase through.
    EXPECT_TRUE(shop->EquipmentPurchase(coffee, true));
    EXPECT_EQ(heard, 1);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 0.0f);
    EXPECT_EQ(shop->GetUpgradeLevel(coffee), 1);
    EXPECT_GT(lab.staff->labStaffMembers[0]->Happiness(), before);
}

TEST_F(Shop, UpgradesArePaidFromTheLevelTheyStartAtAndStopAtTheTop) {
    // The microscope starts at level 2, one below the top level of 3, so one upgrade succeeds and
    // the next has nowhere to go.
    MakeShop(All(), {SavedEquipment(microscope, 2)});
    lab.grant->ForceSetValue(1000.0f);
    bool upgraded = false;
    EXPECT_EQ(shop->UpgradeEquipment(microscope, upgraded), 3);
    EXPECT_TRUE(upgraded);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 800.0f) << "level 2 costs 100 + 2 x 50";

    // At the highest level, say after a story approved the upgrade too late: no charge, no level.
    EXPECT_EQ(shop->UpgradeEquipment(microscope, upgraded), 3);
    // The flag was left true by the first call, so reading false here shows that a refused upgrade
    // writes it too and does not leave the old answer standing.
    EXPECT_FALSE(upgraded);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 800.0f);

    // The return value tells the refusals apart: 0 for an item not owned, -1 for null.
    // GetUpgradeLevel differs in giving -1 for an item not owned.
    EXPECT_EQ(shop->UpgradeEquipment(coffee, upgraded), 0) << "not owned";
    EXPECT_EQ(shop->UpgradeEquipment(nullptr, upgraded), -1);
    EXPECT_FALSE(upgraded);

    lab.grant->ForceSetValue(10.0f);
    EXPECT_TRUE(shop->EquipmentPurchase(coffee, true));
    // From level 1 the upgrade costs 100 + 1 x 50 = 150, far above the grant of 10, which the
    // forced purchase just before left untouched.
    EXPECT_EQ(shop->UpgradeEquipment(coffee, upgraded), 1) << "too little grant leaves the level";
    EXPECT_FALSE(upgraded);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 10.0f);
}

TEST_F(Shop, WhatIsLeftToBuyAndToUpgrade) {
    auto flag = [](const char* name) {
        auto* v = Engine::Assets::Create<Qev::Variables::BoolVariable>(name);
        v->needSaving = false;
        return v;
    };
    auto* toBuy = flag("StillToBuy");
    auto* toUpgrade = flag("StillToUpgrade");
    auto* office = flag("Office");
    MakeShop(All());
    // The flags are attached after MakeShop, so they hold nothing useful until the refresh below
    // works them out.
    shop->StillEquipmentToPurchase = toBuy;
    shop->StillEquipmentToUpgrade = toUpgrade;
    shop->unlockedOffice = office;
    shop->RefreshEquipmentPrerequisites();
    EXPECT_TRUE(toBuy->Value()) << "5 left";
    // With a top level of 3 each item counts 2, which makes 10 for the five.
    EXPECT_EQ(shop->RemainingEquipmentToUpgrade(), 5 * 2) << "each item for sale counts max - 1";

    shop->EquipmentPurchase(officeItem, true);
    EXPECT_FALSE(toBuy->Value()) << "4 left";
    EXPECT_TRUE(office->Value());
    EXPECT_EQ(shop->RemainingEquipmentToUpgrade(), 4 * 2 + 1) << "the office at level 1 counts 1";
    // Raises the level with the grant at zero, so no payment is involved, unlike UpgradeEquipment.
    shop->IncrementEquipment(officeItem);
    shop->IncrementEquipment(officeItem);
    EXPECT_EQ(shop->RemainingEquipmentToUpgrade(), 4 * 2) << "at level 3 it counts 0";
    EXPECT_TRUE(toUpgrade->Value());
}

TEST_F(Shop, TheRoomsOwnedAreTheLabAndTheBoughtOnes) {
    MakeShop(All());
    // The lab counts although the record is still empty, so the number starts at 1 and not at 0.
    EXPECT_EQ(shop->NumberOfStationedOwned(), 1);
    shop->EquipmentPurchase(staffRoomItem, true);
    EXPECT_EQ(shop->NumberOfStationedOwned(), 2);
    shop->EquipmentPurchase(officeItem, true);
    EXPECT_EQ(shop->NumberOfStationedOwned(), 3);
}

TEST_F(Shop, OnLoadTheRecordKeepsWhatTheGameStillHasAndTheCatalogueLosesIt) {
    // Names an item that no asset in this fixture carries, as a save would after the item had been
    // dropped from the game.
    SavedEquipment gone;
    gone.equipmentName = "LAB_Centrifuge";
    gone.upgradeLevel = 2;
    SavedEquipment nameless;
    // Three saved entries go in and only the coffee machine may stay: one of the others has an
    // unknown name and the other has no name at all.
    MakeShop(All(), {SavedEquipment(coffee, 2), gone, nameless});
    ASSERT_EQ(record->PurchasedEquipment().size(), 1u);
    EXPECT_EQ(record->PurchasedEquipment()[0].Equipment(), coffee);
    EXPECT_EQ(shop->GetUpgradeLevel(coffee), 2);
    EXPECT_EQ(shop->RemainingEquipmentToPurchase(), 4) << "the owned coffee machine is not for sale";
    EXPECT_EQ(shop->GetEquipment("STAFF_CoffeeMaker"), coffee);
    EXPECT_EQ(shop->GetEquipment("LAB_Centrifuge"), nullptr);
}

TEST_F(Shop, GivingBackMakesAnItemForSaleAgain) {
    MakeShop(All());
    // The item has to be owned first, because giving back something that is not owned returns
    // false, as the last line checks.
    shop->EquipmentPurchase(staffRoomItem, true);
    int heard = 0;
    auto listen = staffRoomItem->onUnPurchase.Add([&] { ++heard; });
    EXPECT_TRUE(shop->EquipmentUnPurchase(staffRoomItem));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(shop->HasPurchasedEquipment(staffRoomItem));
    // Back to the full five, so the item has returned to the catalogue as well as left the record.
    EXPECT_EQ(shop->RemainingEquipmentToPurchase(), 5);
    EXPECT_FALSE(shop->EquipmentUnPurchase(staffRoomItem)) << "not owned any more";
}

TEST_F(Shop, EveryItemForSaleIsAskedToLookAgainUntilTheListenersAreCleared) {
    MakeShop(All());
    int asked = 0;
    auto listen = microscope->onUpdate.Add([&] { ++asked; });
    shop->UpdateAllEquipmentItems();
    EXPECT_EQ(asked, 1);
    // The subscription is still held in listen, yet the listener is dropped: clearing works from
    // the item's side, whatever its subscribers keep.
    shop->ClearEquipmentInvokes();
    shop->UpdateAllEquipmentItems();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace EquipmentTests
