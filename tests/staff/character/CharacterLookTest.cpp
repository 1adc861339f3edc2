/*
 * Checks the three layers a character is made from: the look, a plain set of part numbers; the
 * catalogue, which turns those numbers into parts and colours; and the single body part with its
 * attach points and drawing order. Numbers from outside, such as an old save, may not fit the
 * catalogue, so its getters refuse them with an error while ClampCombination brings them into
 * range. PartCatalogue and BodyParts are two names for one fixture, which supplies the catalogue,
 * the test world and the log queries.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "StaffCharacterFixture.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "staff/character/BodyPartTemplate.h"

namespace StaffCharacterTests {
namespace {

using Gender = Look::Gender;
using Vornel::Staff::CharacterCustomization::BodyPartSprite;
using Vornel::Staff::CharacterCustomization::BodyPartTemplate;

// Two looks that differ in gender alone count as the same look, and the hash has to agree with
// that or hashed containers would treat equal looks as different. Code that cares about gender
// must compare genderID itself.
TEST(CharacterLook, EqualityHashAndTextLeaveTheGenderOut) {
    const Look defaults = Look::DefaultCombination();
    EXPECT_EQ(defaults.genderID, Gender::Female);
    for (Gender gender : {Gender::Male, Gender::Female, Gender::NotSet}) {
        // The numbers stand in the order head, hair, body, head accessory, skin colour, hair
        // colour, then gender.
        const Look zero{0, 0, 0, 0, 0, 0, gender};
        EXPECT_TRUE(defaults == zero);
        EXPECT_TRUE(defaults.Equals(zero));
        EXPECT_FALSE(defaults != zero);
        EXPECT_EQ(defaults.GetHashCode(), zero.GetHashCode());
    }
    // Looks one id apart in the parts that are easy to miss.
    const Look base{1, 2, 3, 4, 5, 1};
    for (Look other : {Look{1, 2, 3, 0, 5, 1}, Look{1, 2, 3, 4, 0, 1}, Look{1, 2, 3, 4, 5, 0}}) {
        EXPECT_FALSE(base == other);
        EXPECT_TRUE(base != other);
    }
    // The hash is the XOR of the six ids. Each id here has a bit of its own, so the result is 63
    // and leaving any one out would change it.
    EXPECT_EQ(Look(1, 2, 4, 8, 16, 32).GetHashCode(), static_cast<std::size_t>(1 ^ 2 ^ 4 ^ 8 ^ 16 ^ 32));
    EXPECT_EQ(defaults.ToString(),
              "Head ID: 0, Hair ID: 0, Body ID: 0, Head accessory ID: 0, Skin color ID: 0, Hair color ID: 0");
}

// The field names and the plain numbers are the saved form, with the gender written as its enum
// value (NotSet is 2). Renaming a field or renumbering the enum would change what existing saves
// mean.
TEST(CharacterLook, IsSavedAsSevenWholeNumbersByName) {
    Look look{3, 1, 4, 1, 5, 2, Gender::NotSet};
    EXPECT_EQ(Engine::Fields::ToJson(look),
              R"({"headID":3,"hairID":1,"bodyID":4,"headAccessoryID":1,"skinColorID":5,"hairColorID":2,"genderID":2})");
    Look read;
    // Overwrite returns what it could not apply, so an empty result means that every field was
    // taken.
    EXPECT_TRUE(Engine::Fields::Overwrite(read, Engine::Fields::ToJson(look)).empty());
    EXPECT_EQ(read, look);
    // Checked on its own because the comparison above ignores the gender.
    EXPECT_EQ(read.genderID, Gender::NotSet);
}

using PartCatalogue = StaffCharacterFixture;

// Valid ids run from 0 to count - 1. Both edges are tried for heads: -1 and the count itself give
// null and one error naming the id, while count - 1 gives the last entry.
TEST_F(PartCatalogue, GettersReportIdsOutsideTheirListAndGiveNone) {
    CharacterBuilder& catalogue = Catalogue();
    const int heads = catalogue.CharacterHeadCount();
    ASSERT_GT(heads, 0);
    EXPECT_EQ(catalogue.GetCharacterHead(-1), nullptr);
    EXPECT_EQ(Logged("Attempt to access out of range character head ID: -1", Engine::ConsoleEntry::Error), 1u);
    EXPECT_EQ(catalogue.GetCharacterHead(heads), nullptr);
    EXPECT_EQ(Logged("Attempt to access out of range character head ID: " + std::to_string(heads),
                     Engine::ConsoleEntry::Error),
              1u);
    EXPECT_EQ(catalogue.GetCharacterHead(heads - 1), catalogue.characterHeads.back().Get());

    EXPECT_EQ(catalogue.GetCharacterBody(catalogue.CharacterBodyCount()), nullptr);
    // Logged also matches on part of a message, so the id can be left off here.
    EXPECT_EQ(Logged("Attempt to access out of range character body ID: ", Engine::ConsoleEntry::Error), 1u);
    EXPECT_EQ(catalogue.GetHeadAccessory(-3), nullptr);
    EXPECT_EQ(Logged("Attempt to access out of range head accessory ID: -3", Engine::ConsoleEntry::Error), 1u);
    EXPECT_EQ(catalogue.GetCharacterHair(catalogue.CharacterHairCount(), 0), nullptr);
    EXPECT_EQ(Logged("Attempt to access out of range character hair ID. hairID: " +
                         std::to_string(catalogue.CharacterHairCount()) + ", hairColorID: 0",
                     Engine::ConsoleEntry::Error),
              1u);
    // A colour past the style's own would read outside its list: refused the same way.
    EXPECT_EQ(catalogue.GetCharacterHair(0, catalogue.GetHairColorCount(0)), nullptr);
    // An unknown style has no colours instead of being an error, so the count can serve as a bound
    // without checking the style first.
    EXPECT_EQ(catalogue.GetHairColorCount(-1), 0);

    // A colour is returned by value and cannot be null, so white stands for a refused id.
    EXPECT_EQ(catalogue.GetSkinColor(catalogue.SkinColorCount()), Engine::Color::White());
    EXPECT_EQ(Logged("Attempt to access out of range skin color ID: ", Engine::ConsoleEntry::Error), 1u);
    // The first real skin colour is not white, which keeps it distinguishable from the fallback.
    EXPECT_NE(catalogue.GetSkinColor(0), Engine::Color::White());
}

TEST_F(PartCatalogue, RandomLooksAlwaysIndexTheCatalogue) {
    CharacterBuilder& catalogue = Catalogue();
    // A fixed seed makes the 300 draws the same on every run, so the coverage check at the end
    // cannot fail by chance.
    Engine::Random::InitState(11);
    std::set<int> hairs;
    for (int i = 0; i < 300; ++i) {
        const Look look = catalogue.GetRandomCustomizationCombination();
        ASSERT_NE(catalogue.GetCharacterHead(look.headID), nullptr);
        // Styles have their own number of colours, so the colour must be drawn for the style
        // already picked, not from one common range.
        ASSERT_NE(catalogue.GetCharacterHair(look.hairID, look.hairColorID), nullptr);
        ASSERT_NE(catalogue.GetCharacterBody(look.bodyID), nullptr);
        ASSERT_NE(catalogue.GetHeadAccessory(look.headAccessoryID), nullptr);
        ASSERT_GE(look.skinColorID, 0);
        ASSERT_LT(look.skinColorID, catalogue.SkinColorCount());
        ASSERT_GE(static_cast<int>(look.genderID), 0);
        ASSERT_LE(static_cast<int>(look.genderID), 2);
        hairs.insert(look.hairID);
    }
    // The ids collected were all accepted by the catalogue, so a set as large as the hair count
    // means that each style came up at least once.
    EXPECT_EQ(static_cast<int>(hairs.size()), catalogue.CharacterHairCount());
    EXPECT_EQ(Problems(), 0u);
}

// With nothing to pick from, the random getters fall back to 0 and log a warning. That 0 is still
// no valid index into the empty list, so a caller must not take it as proof that a part exists.
TEST_F(PartCatalogue, RandomPicksFromEmptyListsGiveZeroWithAWarning) {
    auto* empty = Engine::Assets::Create<CharacterBuilder>("EmptyCatalogue");
    EXPECT_EQ(empty->GetRandomHeadID(), 0);
    EXPECT_EQ(empty->GetRandomHairColorID(4), 0);
    const Look look = empty->GetRandomCustomizationCombination();
    EXPECT_EQ(look, Look::DefaultCombination());
    // One warning comes from the direct head pick and at least one more from the whole
    // combination.
    EXPECT_GE(Logged("has no heads to pick from", Engine::ConsoleEntry::Warning), 2u);
    EXPECT_GE(Logged("has no skin colours to pick from", Engine::ConsoleEntry::Warning), 1u);
}

// Too large an id becomes the last one and a negative id becomes 0. The hair colour depends on the
// style, so the style is clamped first: -4 becomes style 0, and colour 99 then becomes the last
// colour of style 0. The result says whether anything was changed, so a second call on the same
// look returns false.
TEST_F(PartCatalogue, ClampingBringsEveryIdWithinTheCatalogue) {
    CharacterBuilder& catalogue = Catalogue();
    Look look{99, -4, 99, 99, -1, 99};
    look.genderID = static_cast<Gender>(7);
    EXPECT_TRUE(catalogue.ClampCombination(look));
    EXPECT_EQ(look, Look(catalogue.CharacterHeadCount() - 1, 0, catalogue.CharacterBodyCount() - 1,
                         catalogue.HeadAccessoryCount() - 1, 0, catalogue.GetHairColorCount(0) - 1));
    // An unknown gender becomes NotSet; the look comparison above would not notice it.
    EXPECT_EQ(look.genderID, Gender::NotSet);
    EXPECT_FALSE(catalogue.ClampCombination(look));
}

using BodyParts = StaffCharacterFixture;

TEST_F(BodyParts, APartDrawsAtItsKindsOffsetAndOffersItsRootForPointsItLacks) {
    auto* made = Engine::Assets::Create<BodyPartTemplate>("TestHair");
    made->partType = BodyPart::BodyPartType::Hair;
    made->attachPointType = BodyPart::AttachPoint::Hair;
    BodyPartSprite front;
    front.picture = "Lab/Staff/Character/Art/Hair/HairBob";
    BodyPartSprite back = front;
    back.picture = "Lab/Staff/Character/Art/Hair/HairBobBack";
    // Cancels the hair offset of 3, so this sprite lands exactly on the base order, behind the
    // other kinds of part.
    back.order = -3;
    made->sprites = {front, back};
    made->attachPoints.Add(BodyPart::AttachPoint::Eyes, {0.0f, 0.1f, 0.0f});

    BodyPart* part = made->Instantiate(tw.World(), nullptr, "HairPart");
    Engine::Node& root = part->GetNode();
    // The Null point counts as present on a part that never declared it.
    EXPECT_TRUE(part->HasAttachPoint(BodyPart::AttachPoint::Null));
    EXPECT_TRUE(part->HasAttachPoint(BodyPart::AttachPoint::Eyes));
    EXPECT_FALSE(part->HasAttachPoint(BodyPart::AttachPoint::Mouth));
    EXPECT_EQ(part->GetAttachPoint(BodyPart::AttachPoint::Mouth), &root);
    EXPECT_EQ(part->GetAttachPoint(BodyPart::AttachPoint::Eyes)->GetName(), "Eyes");

    auto* first = root.GetChild(0)->GetComponent<Engine::SpriteRenderer>();
    // The second sprite hangs below the first one, not beside it, so it is reached through two
    // levels of children.
    auto* behind = root.GetChild(0)->GetChild(0)->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(behind, nullptr);
    EXPECT_EQ(first->sortingOrder, 3);
    EXPECT_EQ(behind->sortingOrder, 0);
    // The order is base + kind offset + the sprite's own order: 40 + 3 + 0 = 43 and 40 + 3 - 3 =
    // 40. A new base replaces the old one instead of adding to it.
    part->SetSortingLayer(40);
    EXPECT_EQ(first->sortingOrder, 43);
    EXPECT_EQ(behind->sortingOrder, 40);
}

// The offsets 1 to 4 keep the kinds apart within one character, and 0 is left free for drawings
// that go behind the head. Depth steps between characters are added on top of these numbers.
TEST_F(BodyParts, EveryKindHasItsOwnOffsetAndAPartWithoutChildrenIsLeftAlone) {
    EXPECT_EQ(BodyPart::SortingOffset(BodyPart::BodyPartType::Head), 1);
    EXPECT_EQ(BodyPart::SortingOffset(BodyPart::BodyPartType::Body), 2);
    EXPECT_EQ(BodyPart::SortingOffset(BodyPart::BodyPartType::Hair), 3);
    EXPECT_EQ(BodyPart::SortingOffset(BodyPart::BodyPartType::HeadAccessory), 4);

    // A sprite on the root itself is no drawing of the part: it keeps the order it was made with.
    Engine::Node* bare = tw.World().CreateNode("Bare");
    auto* own = bare->AddComponent<Engine::SpriteRenderer>();
    own->sortingOrder = 7;
    auto* part = bare->AddComponentWith<BodyPart>([](BodyPart& p) { p.partType = BodyPart::BodyPartType::Head; });
    part->SetSortingLayer(9);
    EXPECT_EQ(own->sortingOrder, 7);
    EXPECT_EQ(part->GetAttachPoint(BodyPart::AttachPoint::Hair), bare);
}

}  // namespace
}  // namespace StaffCharacterTests
