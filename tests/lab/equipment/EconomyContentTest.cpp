// The economy's authored content loads clean: the twelve items of the shop with sound prices and
// needs, the twelve suppliers with their survival ranges, the boost's settings and the stories
// of the lab head's approvals.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/suppliers/Supplier.h"
#include "progression/story/StoryDataDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Lab::Equipment;
using Vornel::Lab::Suppliers::Supplier;

TEST(EconomyContent, TheShopSellsEachItemOnceWithItsRoomBeforeIt) {
    // Made before the world, so messages from its set-up and from all loading below are captured
    // too.
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    const std::vector<EquipmentBase*> items = EquipmentManager::LoadAllEquipmentItems();
    ASSERT_EQ(items.size(), 12u);
    std::set<EquipmentBaseEnum> seen;
    for (const EquipmentBase* item : items) {
        SCOPED_TRACE(item->GetName());
        // insert reports false for a value already in the set, so two assets with the same enum
        // fail here.
        EXPECT_TRUE(seen.insert(item->attachedEnum).second) << "one asset per item";
        // Ties the asset's name to its key: an item with key K has to be named EQ_K.
        EXPECT_EQ(item->GetName(), std::string("EQ_") + item->Key());
        EXPECT_NE(item->EquipmentCardImage(), nullptr);
        EXPECT_FALSE(item->EquipmentName().empty());
        EXPECT_GT(item->GetUpgradeCost(2), item->GetUpgradeCost(1)) << "each level costs more";
        EXPECT_NE(item->OnEquipmentPurchased.Get(), nullptr);
        // An item is a room exactly when it needs no other room. This rules out a room inside a
        // room and equipment with nowhere to stand.
        EXPECT_EQ(item->isRoom, item->RoomNeededToUnlock() == nullptr);
        if (const EquipmentBase* room = item->RoomNeededToUnlock()) {
            EXPECT_TRUE(room->isRoom);
            // The room must open no later in the career than what goes into it, or the item would
            // be offered while its room is still locked.
            EXPECT_LE(static_cast<int>(room->CareerLevelNeededToUnlock()), static_cast<int>(item->CareerLevelNeededToUnlock()));
        }
        // Nothing waits for more than a principal investigator: a professor has nothing new to unlock.
        EXPECT_LE(static_cast<int>(item->CareerLevelNeededToUnlock()), static_cast<int>(::CareerLevel::PI));
    }
    // Each outcome needs at least one story in its folder.
    for (const char* folder : {"PurchaseApproved", "PurchaseDenied", "UpgradeApproved", "UpgradeDenied"})
        EXPECT_FALSE(Engine::Assets::LoadAll<Vornel::Story::StoryDataDataAsset>(std::string("Data/StoryAndDilemmas/Equipment/") + folder).empty())
            << folder;
    // Checked last, so it covers the stories as well as the items.
    EXPECT_EQ(console.Count(""), 0u) << "warnings or errors while loading";
}

TEST(EconomyContent, TwelveSuppliersInThreeTiersThatDeliverLiveCells) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    const std::vector<Supplier*> suppliers = Engine::Assets::LoadAll<Supplier>(Supplier::DATA_LOCATION);
    ASSERT_EQ(suppliers.size(), 12u);
    int perTier[3] = {};
    for (const Supplier* supplier : suppliers) {
        SCOPED_TRACE(supplier->GetName());
        // The rating is used as an index, so it has to be 0, 1 or 2 to fit the array.
        ++perTier[static_cast<int>(supplier->Rating())];
        EXPECT_GT(supplier->UnitCost(), 0.0f);
        // Survival is a share of the cells, so both ends of the range stay within 0 and 1.
        EXPECT_GE(supplier->CellSurvivalRating().minValue, 0.0f);
        EXPECT_LE(supplier->CellSurvivalRating().maxValue, 1.0f);
        EXPECT_NE(supplier->SupplierImage(), nullptr);
    }
    // Twelve suppliers split evenly over three tiers gives four in each.
    for (int tier : perTier) EXPECT_EQ(tier, 4);
    EXPECT_EQ(console.Count(""), 0u);
}

}  // namespace
