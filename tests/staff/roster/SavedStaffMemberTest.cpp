/*
 * Checks the saved record of a staff member: its starting values, the fields it writes, and how it
 * finds its definition again. A record built from a definition is complete at once, while one read
 * from JSON relies on Initialize. That looks for the player through StaffManager and for others by
 * id through StaffCollaborationManager, so these must exist first. The tests create the managers
 * themselves and tell them only the definitions that should be found.
 */
#include <gtest/gtest.h>

#include <string>

#include "StaffRosterFixture.h"
#include "engine/data/Fields.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"

namespace StaffRosterTests {
namespace {

using Vornel::Staff::SavedStaffMember;
using Vornel::Staff::StaffCollaborationManager;
using Vornel::Staff::StaffManager;

class SavedStaffMemberTest : public StaffRosterFixture {
protected:
    StaffMemberDataAsset* MakeDefinition(const std::string& name, int id, bool player = false) {
        auto* definition = Engine::Assets::Create<StaffMemberDataAsset>(name);
        definition->id = id;
        definition->isPlayerCharacter = player;
        definition->careerLevel = CareerLevel::PostDoc;
        // The four levels all differ, so a record that mixed up two of them would fail the checks.
        definition->startingEnergyLevel = 0.9f;
        definition->startingExperienceLevel = 0.45f;
        definition->startingHappinessLevel = 0.8f;
        definition->startingProductivityLevel = 0.07f;
        return definition;
    }
    StaffManager* MakeStaffManager(StaffMemberDataAsset* player) {
        return tw.World().CreateNode("StaffManager")->AddComponentWith<StaffManager>([&](StaffManager& m) {
            m.doNotDestoryOnLoad = false;
            m.userStaffCharacter = player;
        });
    }
    StaffCollaborationManager* MakeHiringManager(std::initializer_list<StaffMemberDataAsset*> known) {
        return tw.World().CreateNode("Hiring")->AddComponentWith<StaffCollaborationManager>([&](StaffCollaborationManager& m) {
            m.doNotDestoryOnLoad = false;
            // Keyed by id, as Initialize looks people up. If two definitions shared an id, the
            // later one would replace the earlier.
            for (StaffMemberDataAsset* d : known) m.allStaffMembers[d->id] = d;
        });
    }
};

TEST_F(SavedStaffMemberTest, ANewRecordStartsAtTheDefinitionsStartingValues) {
    SavedStaffMember record(MakeDefinition("STAFF_Kit", 12));
    EXPECT_EQ(record.id, 12);
    EXPECT_FALSE(record.isPlayerCharacter);
    EXPECT_EQ(record.StaffMember()->GetName(), "STAFF_Kit");
    // Built from its definition, the record counts as loaded without a call to Initialize.
    EXPECT_TRUE(record.IsLoaded());
    EXPECT_EQ(record.careerLevel, CareerLevel::PostDoc);
    EXPECT_FLOAT_EQ(record.currentEnergy, 0.9f);
    EXPECT_FLOAT_EQ(record.currentExperience, 0.45f);
    EXPECT_FLOAT_EQ(record.currentHappiness, 0.8f);
    EXPECT_FLOAT_EQ(record.currentProductivity, 0.07f);
}

TEST_F(SavedStaffMemberTest, ThePlayersRecordIsIdMinusOneWhateverTheDefinitionHolds) {
    SavedStaffMember record(MakeDefinition("STAFF_Me", 7, true));
    // The definition's 7 is ignored. The player is marked by -1, which keeps the record apart from
    // hired members whatever id the asset has.
    EXPECT_EQ(record.id, -1);
    EXPECT_TRUE(record.isPlayerCharacter);
    EXPECT_FLOAT_EQ(record.currentEnergy, 0.9f);
}

TEST_F(SavedStaffMemberTest, InitializeFindsTheDefinitionThroughTheManagersThatExist) {
    StaffMemberDataAsset* player = MakeDefinition("STAFF_Me", 7, true);
    StaffMemberDataAsset* kit = MakeDefinition("STAFF_Kit", 12);

    SavedStaffMember playerRecord(player);
    SavedStaffMember kitRecord(kit);
    // 55 is never given to the hiring manager, so this record stays unresolved even when both
    // managers exist.
    SavedStaffMember unknown(MakeDefinition("STAFF_Gone", 55));
    SavedStaffMember negative;
    negative.id = -3;
    // Takes away the references the constructor filled in, leaving the records with just their
    // saved data, as after a load.
    for (SavedStaffMember* r : {&playerRecord, &kitRecord, &unknown, &negative}) r->staffMember = nullptr;

    // No managers yet: nobody can be found.
    EXPECT_FALSE(playerRecord.Initialize());
    EXPECT_FALSE(kitRecord.Initialize());
    EXPECT_FALSE(negative.Initialize());

    // The same records are tried again from here on, so a failed Initialize must leave a record
    // fit for a later attempt.
    MakeStaffManager(player);
    MakeHiringManager({kit});
    EXPECT_TRUE(playerRecord.Initialize());
    EXPECT_EQ(playerRecord.StaffMember(), player);
    EXPECT_TRUE(kitRecord.Initialize());
    EXPECT_EQ(kitRecord.StaffMember(), kit);
    EXPECT_FALSE(unknown.Initialize());
    EXPECT_EQ(unknown.StaffMember(), nullptr);
    // A negative id is no one but the player, whatever managers exist.
    EXPECT_FALSE(negative.Initialize());
}

TEST_F(SavedStaffMemberTest, ASavedRecordWritesItsEightFieldsAndIsFoundAgainByItsId) {
    StaffMemberDataAsset* priya = Definition("STAFF_PriyaNatarajan");
    StaffMemberDataAsset* kwame = Definition("STAFF_KwameAsante");
    ASSERT_NE(priya, nullptr);
    ASSERT_NE(kwame, nullptr);
    SavedStaffMember record(priya);
    record.currentEnergy = 0.25f;
    const Engine::Json json = Engine::Fields::ToJsonValue(record);
    // The count and the key list work together: eight keys, all named below, leave no room for an
    // unexpected one. A new saved field has to be added to both.
    EXPECT_EQ(json.size(), 8u);
    for (const char* key : {"id", "isPlayerCharacter", "staffMember", "careerLevel", "currentEnergy",
                            "currentExperience", "currentProductivity", "currentHappiness"})
        EXPECT_TRUE(json.contains(key)) << key;

    // The reference in the file is not trusted: the id decides.
    Engine::Json edited = json;
    // The file now disagrees with itself: the id is still Priya's while the reference points to
    // Kwame.
    edited["staffMember"] = kwame->ResourcePath();
    SavedStaffMember read;
    EXPECT_TRUE(Engine::Fields::Overwrite(read, edited).empty());
    EXPECT_FLOAT_EQ(read.currentEnergy, 0.25f);
    // Created only after the record has been read, so reading the fields needs no manager; the
    // definition is settled later, in Initialize.
    MakeHiringManager({priya, kwame});
    EXPECT_TRUE(read.Initialize());
    EXPECT_EQ(read.StaffMember(), priya);
    EXPECT_EQ(Problems(), 0u);
}

}  // namespace
}  // namespace StaffRosterTests
