/*
 * Covers the staff definition by itself: the texts of the career levels, the values a new
 * definition starts with, and what happens to a look when data is read into it. The first two need
 * no world, while the clamping test uses the roster fixture for the real part catalogue and the
 * captured console. Its limits are computed from that catalogue, so adding parts doesn't change
 * the expectations.
 */
#include <gtest/gtest.h>

#include <string>

#include "StaffRosterFixture.h"
#include "engine/data/Fields.h"
#include "staff/character/CharacterBuilder.h"
#include "staff/roster/CareerLevel.h"

namespace StaffRosterTests {
namespace {

using Vornel::Staff::CharacterCustomization::CharacterBuilder;

TEST(CareerLevelText, EveryLevelHasItsTextAndAnythingElseIsAnError) {
    struct Case {
        int level;
        const char* text;
        const char* name;
    };
    // The values run from NOT_SET at -1 to Professor at 4. The last two rows, 5 and -2, lie just
    // outside on either side and must give "ERROR" from both functions.
    for (Case c : {Case{-1, "NOT SET", "NOT_SET"}, Case{0, "Undergraduate", "Undergraduate"},
                   Case{1, "PHD Student", "PHDStudent"}, Case{2, "Post Doc", "PostDoc"},
                   Case{3, "Principal Investigator", "PI"}, Case{4, "Professor", "Professor"},
                   Case{5, "ERROR", "ERROR"}, Case{-2, "ERROR", "ERROR"}}) {
        SCOPED_TRACE(c.level);
        const auto level = static_cast<CareerLevel>(c.level);
        EXPECT_EQ(StaffMemberDataAsset::GetCareerLevelAsString(level), c.text);
        // The name is compared by its characters; a plain equality could end up comparing two
        // pointers.
        EXPECT_STREQ(CareerLevelName(level), c.name);
    }
    StaffMemberDataAsset definition;
    // The form without an argument reads the definition's own level.
    definition.careerLevel = CareerLevel::PostDoc;
    EXPECT_EQ(definition.GetCareerLevelAsString(), "Post Doc");
}

TEST(StaffDefinition, ANewDefinitionHasTheAuthoringDefaults) {
    StaffMemberDataAsset definition;
    EXPECT_FLOAT_EQ(definition.maxProductivityLevel, 0.2f);
    EXPECT_FLOAT_EQ(definition.startingProductivityLevel, 0.05f);
    EXPECT_FLOAT_EQ(definition.startingExperienceLevel, 1.0f);
    EXPECT_EQ(definition.careerLevel, CareerLevel::Undergraduate);
    EXPECT_EQ(definition.FullName(), "First Name Second Name");
    EXPECT_EQ(definition.characterCustomizationCombination, Look::DefaultCombination());
    EXPECT_EQ(definition.characterCustomizationCombination.genderID, Look::Gender::Female);
    // Only the forename is replaced, so the full name has to be put together from both parts when
    // it is asked for.
    definition.Forename("Noor");
    EXPECT_EQ(definition.FullName(), "Noor Second Name");
    // This test sets up no staff data, and the answer is then an empty list.
    EXPECT_TRUE(StaffMemberDataAsset::GetRecruitableStaffMembers(0.5f).empty());
}

using StaffLookClamping = StaffRosterFixture;

TEST_F(StaffLookClamping, ALookBeyondThePartCatalogueIsClampedWhenTheDefinitionLoads) {
    const CharacterBuilder* catalogue = CharacterBuilder::Load();
    ASSERT_NE(catalogue, nullptr);
    auto* definition = Engine::Assets::Create<StaffMemberDataAsset>("STAFF_Broken");
    // Reading the fields is what sets off the clamping; the test makes no separate call for it.
    // Values out of range are no reading errors, so the error list stays empty.
    const auto errors = Engine::Fields::Overwrite(*definition, R"({"characterCustomizationCombination":
        {"headID": 40, "hairID": 2, "bodyID": 1, "headAccessoryID": 0, "skinColorID": -5, "hairColorID": 17, "genderID": 9}})");
    EXPECT_TRUE(errors.empty());
    const Look& look = definition->characterCustomizationCombination;
    // Head 40 falls to the last head and skin -5 rises to 0. Hair colour 17 falls to the last
    // colour of style 2, so its limit depends on the hair chosen. Hair 2, body 1 and accessory 0
    // are already within range and stay.
    EXPECT_EQ(look, Look(catalogue->CharacterHeadCount() - 1, 2, 1, 0, 0, catalogue->GetHairColorCount(2) - 1));
    // An unknown gender is not moved to the nearest value: 9 becomes NotSet.
    EXPECT_EQ(look.genderID, Look::Gender::NotSet);
    // The warning quotes the look as it was read, with head 40, and comes once for the whole look
    // rather than once per index.
    EXPECT_EQ(Logged("Staff definition 'STAFF_Broken': characterCustomizationCombination (Head ID: 40",
                     Engine::ConsoleEntry::Warning),
              1u);

    // A look within the catalogue is read as it is, without a word.
    console.Clear();
    // Only two indices are given, and the console was cleared before, so the count of problems
    // below belongs to this reading alone.
    Engine::Fields::Overwrite(*definition, R"({"characterCustomizationCombination": {"headID": 1, "hairColorID": 0}})");
    EXPECT_EQ(definition->characterCustomizationCombination.headID, 1);
    EXPECT_EQ(Problems(), 0u);
}

}  // namespace
}  // namespace StaffRosterTests
