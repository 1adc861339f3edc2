// The rooms the lab shows and the look each one wears by its room's level.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"

namespace EquipmentTests {
namespace {

using Rooms = EquipmentFixture;
using Style = RoomVisualStyleChanger::VisualType;
using Overview = UpgradeEventManager::Overview;

bool Shown(Engine::Node* node) { return node->IsActiveSelf(); }

TEST(RoomStyle, LevelsTwoAndThreeAreModernAndFutureAndEverythingElseOld) {
    // Runs one past each end of the real levels: -1 for a room not owned and 4 above the top both
    // fall back to the old look.
    const std::pair<int, Style> table[] = {{-1, Style::OLD}, {0, Style::OLD}, {1, Style::OLD},
                                           {2, Style::MODERN}, {3, Style::FUTURE}, {4, Style::OLD}};
    for (auto [level, style] : table) EXPECT_EQ(RoomVisualStyleChanger::StyleForLevel(level), style) << "level " << level;
}

// Nothing is owned in the record, so the lab and its old look must come from the starting state
// alone.
TEST_F(Rooms, ANewLabShowsOnlyTheLabInItsOldLook) {
    MakeShop(All());
    // The rooms are checked only after the lab has started, with the shop already in place.
    lab.Start();
    EXPECT_TRUE(Shown(labRoom.node));
    EXPECT_FALSE(Shown(staffRoom.node));
    EXPECT_FALSE(Shown(office.node));
    EXPECT_TRUE(Shown(labRoom.styles[0]));
    EXPECT_FALSE(Shown(labRoom.styles[1]));
    EXPECT_FALSE(Shown(labRoom.styles[2]));
    EXPECT_FALSE(staffRoomStation->HasBeenUnlocked());
}

TEST_F(Rooms, BuyingTheRoomsShowsThemAndWidensTheOverview) {
    MakeShop(All());
    lab.Start();
    // Keeps each request in order together with its force flag, so both the number of changes and
    // the last one can be checked.
    std::vector<std::pair<Overview, bool>> asked;
    auto listen = rooms->onOverviewChange.Add([&](Overview o, bool force) { asked.emplace_back(o, force); });
    // Enough for both rooms at 100 each, as these purchases are paid and not forced.
    lab.grant->ForceSetValue(500.0f);

    ASSERT_TRUE(shop->EquipmentPurchase(staffRoomItem, false));
    EXPECT_TRUE(Shown(staffRoom.node));
    EXPECT_TRUE(staffRoomStation->HasBeenUnlocked());
    ASSERT_EQ(asked.size(), 1u);
    // A purchase during play passes false, while a lab that loads with its rooms passes true and
    // snaps to the view.
    EXPECT_EQ(asked[0], std::make_pair(Overview::LabAndStaffRoom, false));

    ASSERT_TRUE(shop->EquipmentPurchase(officeItem, false));
    EXPECT_TRUE(Shown(office.node));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], std::make_pair(Overview::Full, false));
}

TEST_F(Rooms, ALoadedLabShowsItsRoomsAtOnceInTheirLooks) {
    std::vector<std::pair<Overview, bool>> asked;
    // The three levels differ so that each room has to end in a look of its own: 3 gives future, 2
    // modern and 1 old.
    MakeShop(All(), {SavedEquipment(staffRoomItem, 3), SavedEquipment(officeItem, 2), SavedEquipment(labItem, 1)});
    // Added after MakeShop, so the list holds only what is announced from here on, and the load
    // must still announce its view during Start.
    auto listen = rooms->onOverviewChange.Add([&](Overview o, bool force) { asked.emplace_back(o, force); });
    lab.Start();
    EXPECT_TRUE(Shown(staffRoom.node));
    EXPECT_TRUE(Shown(office.node));
    ASSERT_FALSE(asked.empty());
    // Only the last request counts, since the view may be announced more than once while the rooms
    // are brought in.
    EXPECT_EQ(asked.back(), std::make_pair(Overview::Full, true)) << "snapped";
    EXPECT_EQ(styles->CurrentStyle(RoomVisualStyleChanger::RoomType::STAFFROOM), Style::FUTURE);
    EXPECT_TRUE(Shown(staffRoom.styles[2]));
    EXPECT_FALSE(Shown(staffRoom.styles[0]));
    EXPECT_EQ(styles->CurrentStyle(RoomVisualStyleChanger::RoomType::STUDY), Style::MODERN);
    EXPECT_EQ(styles->CurrentStyle(RoomVisualStyleChanger::RoomType::LAB), Style::OLD);
}

TEST_F(Rooms, UpgradingARoomChangesItsLookAndNoOtherUpgradeDoes) {
    MakeShop(All(), {SavedEquipment(labItem, 1), SavedEquipment(microscope, 1)});
    lab.Start();
    lab.grant->ForceSetValue(10000.0f);
    // Takes the microscope to level 2, a level that would mean modern for a room, so a mix-up of
    // items would show in the lab's look.
    shop->UpgradeEquipment(microscope);
    EXPECT_EQ(styles->CurrentStyle(RoomVisualStyleChanger::RoomType::LAB), Style::OLD);
    shop->UpgradeEquipment(labItem);
    EXPECT_EQ(styles->CurrentStyle(RoomVisualStyleChanger::RoomType::LAB), Style::MODERN);
    EXPECT_TRUE(Shown(labRoom.styles[1]));
    EXPECT_FALSE(Shown(labRoom.styles[0]));
    // From level 2 to 3. The modern node must go dark as the future one lights up, so that one
    // look is shown at a time.
    shop->UpgradeEquipment(labItem);
    EXPECT_EQ(styles->CurrentStyle(RoomVisualStyleChanger::RoomType::LAB), Style::FUTURE);
    EXPECT_TRUE(Shown(labRoom.styles[2]));
    EXPECT_FALSE(Shown(labRoom.styles[1]));
}

// Needs no shop or fixture, since UpdateVisuals works on the changer's own list of nodes.
TEST(RoomStyleNodes, AMissingStyleNodeIsPassedOverAndTheOthersStillSwitch) {
    Testing::TestWorld tw;
    Engine::Node* oldNode = tw.World().CreateNode("Old");
    Engine::Node* future = tw.World().CreateNode("Future");
    auto* changer = tw.World().CreateNode("Styles")->AddComponent<RoomVisualStyleChanger>();
    changer->LabSceneNodesToSwap.push_back({oldNode, nullptr, future});
    // Asks for the very look whose node is null: the other two are still switched off, which
    // leaves this set with nothing shown.
    changer->UpdateVisuals(Style::MODERN, RoomVisualStyleChanger::RoomType::LAB);
    EXPECT_FALSE(oldNode->IsActiveSelf());
    EXPECT_FALSE(future->IsActiveSelf());
    // The same set works again for a look that has its node, so the gap did no lasting harm.
    changer->UpdateVisuals(Style::FUTURE, RoomVisualStyleChanger::RoomType::LAB);
    EXPECT_TRUE(future->IsActiveSelf());
}

}  // namespace
}  // namespace EquipmentTests
