/*
 * Checks that the player's name and look are kept per save slot and fall back to the authored ones
 * when nothing usable was saved. A test changes the player's definition, writes it through
 * SavePlayerStaffSettings or the manager's SaveGame, then switches slot or restarts and reads it
 * again. One definition object serves every slot in turn, so after LoadGame the tests call
 * InitPlayerSaveData to refill it before they compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "StaffRosterFixture.h"
#include "staff/character/CharacterBuilder.h"

namespace StaffRosterTests {
namespace {

using Vornel::Staff::CharacterCustomization::CharacterBuilder;

class PlayerCustomization : public StaffRosterFixture {
protected:
    StaffMemberDataAsset* Player() {
        StaffMemberDataAsset* player = Definition("STAFF_Player");
        // EXPECT and not ASSERT, because Google Test's fatal assertions can only be used in
        // functions that return void.
        EXPECT_NE(player, nullptr);
        EXPECT_TRUE(player->isPlayerCharacter);
        return player;
    }
    const Look kChosen{3, 4, 1, 2, 5, 3, Look::Gender::NotSet};
};

TEST_F(PlayerCustomization, EachSlotShowsItsOwnSavedNameAndLookOrTheAuthoredOnes) {
    auto* manager = StartSaveManager(1);
    StaffMemberDataAsset* player = Player();
    // Copied before the edits below, which overwrite the definition itself.
    const std::string authoredName = player->FullName();
    const Look authoredLook = player->characterCustomizationCombination;
    EXPECT_EQ(Logged("Creating player save data"), 1u);
    ASSERT_TRUE(player->playerSaveData);
    EXPECT_EQ(player->playerSaveData->GetName(), "PlayerCustomization");

    player->Forename("Ada");
    player->Surname("Lovell");
    player->characterCustomizationCombination = kChosen;
    player->SavePlayerStaffSettings();

    // Slot 2 has no record yet. The names and look still in memory from slot 1 must give way to
    // the authored ones.
    manager->LoadGame(2);
    player->InitPlayerSaveData();
    EXPECT_EQ(player->FullName(), authoredName);
    EXPECT_EQ(player->characterCustomizationCombination, authoredLook);

    manager->LoadGame(1);
    player->InitPlayerSaveData();
    EXPECT_EQ(player->FullName(), "Ada Lovell");
    EXPECT_EQ(player->characterCustomizationCombination, kChosen);
    // NotSet is a value to be kept, so reading must not replace it with a gender.
    EXPECT_EQ(player->characterCustomizationCombination.genderID, Look::Gender::NotSet);

    // The next run of the app, on the slot played last.
    tw.Restart();
    // Manager and definition are fetched again after the restart, not reused. InitPlayerSaveData
    // is not called this time, so loading the definition has to read the record by itself.
    manager = StartSaveManager(1);
    player = Player();
    EXPECT_EQ(player->FullName(), "Ada Lovell");
    EXPECT_EQ(player->characterCustomizationCombination, kChosen);
    EXPECT_EQ(Problems(), 0u);
}

TEST_F(PlayerCustomization, InDebugModeTheNamesInMemoryStay) {
    auto* manager = StartSaveManager(3);
    StaffMemberDataAsset* player = Player();
    // Switched on after the definition has loaded normally. "Zed" is never saved, so an ordinary
    // read would replace it with the slot's name.
    manager->isDebugMode = true;
    player->Forename("Zed");
    player->InitPlayerSaveData();
    EXPECT_EQ(player->Forename(), "Zed");
}

TEST_F(PlayerCustomization, ASavedLookBeyondTheCatalogueIsClampedWhenItIsRead) {
    StartSaveManager(1);
    StaffMemberDataAsset* player = Player();
    // The head number is saved as it stands; the limit is applied on reading, where 90 becomes the
    // last valid index. The expected value comes from the catalogue, so the test holds for any
    // catalogue of up to 90 heads.
    player->characterCustomizationCombination = Look{90, 0, 0, 0, 0, 0};
    player->SavePlayerStaffSettings();
    player->InitPlayerSaveData();
    EXPECT_EQ(player->characterCustomizationCombination.headID, CharacterBuilder::Load()->CharacterHeadCount() - 1);
    EXPECT_EQ(Logged("the saved player look", Engine::ConsoleEntry::Warning), 1u);
}

// A lab played without character creation (a headless days run) once saved the player's record
// with no names, and the next run read them back blank.
TEST_F(PlayerCustomization, ALabNeverCustomizedSavesAndReadsBackTheAuthoredNameAndLook) {
    auto* manager = StartSaveManager(1);
    StaffMemberDataAsset* player = Player();
    const std::string authoredName = player->FullName();
    const Look authoredLook = player->characterCustomizationCombination;
    // Uses the whole-game save, without any call to SavePlayerStaffSettings, so the names must
    // reach the record by this route too.
    ASSERT_TRUE(manager->SaveGame());
    tw.Restart();
    StartSaveManager(1);
    player = Player();
    EXPECT_EQ(player->FullName(), authoredName);
    EXPECT_EQ(player->characterCustomizationCombination, authoredLook);

    // A record saved blank by that fault reads as the authored name too.
    player->playerSaveData->forename.clear();
    player->playerSaveData->surname.clear();
    // Saves the record directly, because saving through the definition would write its names back
    // over the blanks.
    player->playerSaveData->SaveObj();
    tw.Restart();
    StartSaveManager(1);
    EXPECT_EQ(Player()->FullName(), authoredName);
}

TEST_F(PlayerCustomization, OnlyThePlayersDefinitionKeepsARecord) {
    StartSaveManager(1);
    StaffMemberDataAsset* priya = Definition("STAFF_PriyaNatarajan");
    // Both calls are harmless on anyone else's definition and must not create a record.
    priya->InitPlayerSaveData();
    priya->SavePlayerStaffSettings();
    EXPECT_FALSE(priya->playerSaveData);
}

}  // namespace
}  // namespace StaffRosterTests
