/*
 * Loads the game's own staff data and holds it to rules the rest of the game relies on, so a
 * failure here points at an asset rather than at code. The definitions are checked one by one and
 * then as a cast, the part catalogue is built piece by piece, and the animation triggers are
 * matched with the states and clips of the animator controller. The last test puts these together
 * by drawing the player from the character template. The tests share a teardown that fails them
 * for warnings and errors captured along the way, even when their own expectations hold.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "StaffRosterFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "staff/character/CharacterBuilder.h"
#include "staff/character/StaffAnimationTrigger.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/roster/StaffHappinessSettings.h"
#include "support/ReportCapture.h"

namespace StaffRosterTests {
namespace {

using Vornel::Staff::StaffAnimationTrigger;
using Vornel::Staff::StaffHappinessSettings;
using Vornel::Staff::StaffMemberDataAssetEnum;
using Vornel::Staff::CharacterCustomization::BodyPart;
using Vornel::Staff::CharacterCustomization::BodyPartTemplate;
using Vornel::Staff::CharacterCustomization::CharacterBuilder;

// Adds a capture of engine reports to the roster fixture and makes a quiet run part of passing: a
// test that causes a warning on purpose can't use this fixture as it stands.
class StaffContent : public StaffRosterFixture {
protected:
    void TearDown() override {
        // The unloading comes before the captures are read, so whatever it reports or logs counts
        // against the test as well.
        Engine::Sprite::UnloadAll();
        Engine::Texture::UnloadAll();
        for (const auto& entry : reports.entries)
            if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << "engine report: " << entry.text;
        // Stricter than it may look: a console line of a kind other than plain Log fails the test.
        for (const auto& [kind, line] : console.lines)
            if (kind != Engine::ConsoleEntry::Log) ADD_FAILURE() << "logged: " << line;
        // The base teardown comes last, once the captured lines have been turned into failures.
        StaffRosterFixture::TearDown();
    }

    // Builds the part and checks that every picture of it is there to draw.
    BodyPart* Build(BodyPartTemplate* made, BodyPart::BodyPartType kind) {
        // The fatal ASSERT macros need a function that returns void, so the null check is an
        // expectation followed by an early return. Callers have to expect a null part.
        EXPECT_NE(made, nullptr);
        if (made == nullptr) return nullptr;
        EXPECT_EQ(made->partType, kind) << made->GetName();
        BodyPart* part = made->Instantiate(tw.World(), nullptr, made->GetName());
        for (auto* sprite : part->GetNode().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            EXPECT_NE(sprite->GetSprite(), nullptr) << made->GetName();
            // The texture is only asked for when there is a sprite, so a missing sprite is one
            // failure and not a crash.
            if (sprite->GetSprite()) {
                EXPECT_NE(sprite->GetSprite()->GetTexture(), nullptr) << made->GetName();
            }
        }
        return part;
    }

    // Declared in the derived class, so it starts capturing after the world and the console
    // capture exist and stops before they are destroyed.
    Testing::ReportCapture reports;
};

TEST_F(StaffContent, TheStaffDefinitionsMakeACastForEveryCareerLevel) {
    // The save manager is started before the definitions are loaded, and the player's definition
    // is later expected to hold one.
    StartSaveManager(1);
    const auto definitions = Engine::Assets::LoadAll<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION);
    const CharacterBuilder* catalogue = CharacterBuilder::Load();
    ASSERT_NE(catalogue, nullptr);

    std::set<int> ids;
    std::set<StaffMemberDataAssetEnum> keys;
    std::map<CareerLevel, int> collaboratorsPerLevel;
    int players = 0;
    int founders = 0;
    for (StaffMemberDataAsset* d : definitions) {
        SCOPED_TRACE(d->GetName());
        // The insert answers false for a value already in the set, so the second of two
        // definitions sharing an id is the one reported, under the name given by the trace.
        EXPECT_TRUE(ids.insert(d->id).second) << "id " << d->id << " is taken";
        EXPECT_TRUE(keys.insert(d->attachedEnum).second);
        // Distinct keys from 0 to 107 leave room for at most 108 definitions; a new one beyond
        // that needs the upper bound raised too.
        EXPECT_GE(static_cast<int>(d->attachedEnum), 0);
        EXPECT_LE(static_cast<int>(d->attachedEnum), 107);
        EXPECT_FALSE(d->Forename().empty());
        EXPECT_FALSE(d->Surname().empty());
        // Two checks are needed: a value outside the known levels reads as "ERROR", while NOT_SET
        // has a text of its own and would pass the first.
        EXPECT_NE(d->GetCareerLevelAsString(), "ERROR");
        EXPECT_NE(d->careerLevel, CareerLevel::NOT_SET);

        // The recruitment range is a fraction of full reputation, from 0 to 1, and may be a single
        // point with both ends equal.
        const auto& range = d->ReputationRecruitmentRange();
        EXPECT_LE(range.minValue, range.maxValue);
        EXPECT_GE(range.minValue, 0.0f);
        EXPECT_LE(range.maxValue, 1.0f);
        // Productivity, energy and happiness must start above zero and no higher than their
        // maximum. Experience has only the upper bound, so it may start at 0.
        EXPECT_GT(d->startingProductivityLevel, 0.0f);
        EXPECT_LE(d->startingProductivityLevel, d->maxProductivityLevel);
        EXPECT_LE(d->startingExperienceLevel, d->maxExperienceLevel);
        EXPECT_GT(d->startingEnergyLevel, 0.0f);
        EXPECT_LE(d->startingEnergyLevel, d->maxEnergyLevel);
        EXPECT_GT(d->startingHappinessLevel, 0.0f);
        EXPECT_LE(d->startingHappinessLevel, d->maxHappinessLevel);
        // The look is copied because clamping may change what it is given. An answer of false
        // means that its indices already lie within the catalogue.
        Look look = d->characterCustomizationCombination;
        EXPECT_FALSE(catalogue->ClampCombination(look)) << look.ToString();

        // Each definition falls into one of three groups: the player, the founder, or the
        // collaborators counted by level. The first two are kept out of the count, so they can't
        // help a level reach its minimum.
        if (d->isPlayerCharacter) {
            ++players;
            EXPECT_EQ(d->attachedEnum, StaffMemberDataAssetEnum::UserStaffMember);
            EXPECT_TRUE(d->saveManager);
            EXPECT_EQ(d->careerLevel, CareerLevel::Undergraduate);
        } else if (d->attachedEnum == StaffMemberDataAssetEnum::STAFF_PrincableInvestogator) {
            ++founders;
            EXPECT_EQ(d->careerLevel, CareerLevel::PI);
        } else {
            ++collaboratorsPerLevel[d->careerLevel];
        }
    }
    EXPECT_EQ(players, 1);
    EXPECT_EQ(founders, 1);
    // A level without collaborators is created in the map with a count of 0, so it fails here
    // instead of being passed over.
    for (CareerLevel level : {CareerLevel::Undergraduate, CareerLevel::PHDStudent, CareerLevel::PostDoc, CareerLevel::PI,
                              CareerLevel::Professor})
        EXPECT_GE(collaboratorsPerLevel[level], 3) << CareerLevelName(level);

    // Higher levels are recruited at a higher reputation.
    std::map<CareerLevel, float> meanPerLevel;
    // Each range's middle is divided by the size of its level before it is added, so for the
    // levels compared below the sum ends up as the average. Three collaborators at 0.2, 0.3 and
    // 0.4 add up to 0.3.
    for (StaffMemberDataAsset* d : definitions)
        if (!d->isPlayerCharacter) meanPerLevel[d->careerLevel] += d->ReputationRecruitmentRange().Mean() / collaboratorsPerLevel[d->careerLevel];
    // Only these two pairs are compared, so nothing is demanded between PHDStudent and PostDoc, or
    // of PI.
    EXPECT_LT(meanPerLevel[CareerLevel::Undergraduate], meanPerLevel[CareerLevel::PHDStudent]);
    EXPECT_LT(meanPerLevel[CareerLevel::PostDoc], meanPerLevel[CareerLevel::Professor]);

    StaffHappinessSettings* happiness = StaffHappinessSettings::Load();
    ASSERT_NE(happiness, nullptr);
    // The sign carries the direction of the change: running out of energy and a negative paper
    // must lower happiness, a positive paper must raise it.
    EXPECT_LT(happiness->outOfEnergyReduction, 0.0f);
    EXPECT_GT(happiness->possitiveJournalPaper, 0.0f);
    EXPECT_LT(happiness->negativeJournalPaper, 0.0f);
}

TEST_F(StaffContent, EveryPartOfTheCatalogueBuildsAndHangsWhereItShould) {
    const CharacterBuilder* catalogue = CharacterBuilder::Load();
    ASSERT_NE(catalogue, nullptr);
    // These are minimums, so parts can be added to the catalogue without touching the test.
    EXPECT_GE(catalogue->CharacterHeadCount(), 3);
    EXPECT_GE(catalogue->CharacterHairCount(), 4);
    EXPECT_GE(catalogue->CharacterBodyCount(), 3);
    EXPECT_GE(catalogue->HeadAccessoryCount(), 4);
    EXPECT_GE(catalogue->SkinColorCount(), 4);

    // Collects the points that accessories hang from, for the heads to be checked against. Null is
    // in the set from the start, so heads must offer it whether or not an accessory uses it.
    std::set<BodyPart::AttachPoint> accessoryPoints{BodyPart::AttachPoint::Null};
    // The accessories have to be built before the heads, or the set would still lack their points.
    // A part that could not be built is skipped, as Build has already recorded the failure.
    for (const auto& made : catalogue->headAccessories)
        if (BodyPart* part = Build(made.Get(), BodyPart::BodyPartType::HeadAccessory))
            accessoryPoints.insert(part->AttachPointType());
    for (const auto& made : catalogue->characterBodies)
        if (BodyPart* part = Build(made.Get(), BodyPart::BodyPartType::Body)) {
            EXPECT_TRUE(part->HasAttachPoint(BodyPart::AttachPoint::Head)) << made->GetName();
        }
    // A head is the link in the middle: it hangs from the body's Head point and must itself offer
    // Hair and every point collected from the accessories. One accessory on a new point therefore
    // makes each head without that point fail.
    for (const auto& made : catalogue->characterHeads)
        if (BodyPart* part = Build(made.Get(), BodyPart::BodyPartType::Head)) {
            EXPECT_EQ(part->AttachPointType(), BodyPart::AttachPoint::Head);
            EXPECT_TRUE(part->HasAttachPoint(BodyPart::AttachPoint::Hair)) << made->GetName();
            for (BodyPart::AttachPoint point : accessoryPoints)
                EXPECT_TRUE(part->HasAttachPoint(point)) << made->GetName() << " point " << static_cast<int>(point);
        }
    // Hair is indexed by style and then colour, and the number of colours is asked for each style
    // because it may differ between them.
    for (int style = 0; style < catalogue->CharacterHairCount(); ++style) {
        EXPECT_GE(catalogue->GetHairColorCount(style), 3);
        for (int colour = 0; colour < catalogue->GetHairColorCount(style); ++colour)
            Build(catalogue->GetCharacterHair(style, colour), BodyPart::BodyPartType::Hair);
    }
    // An alpha of 1 keeps the skin fully opaque.
    for (const Engine::Color& skin : catalogue->skinColors) EXPECT_FLOAT_EQ(skin.a, 1.0f);
}

TEST_F(StaffContent, EveryAnimationHasATriggerAStateAndALoopingClip) {
    const auto triggers = StaffAnimationTrigger::LoadAll();
    EXPECT_EQ(triggers.size(), 11u);
    std::set<int> linked;
    for (StaffAnimationTrigger* t : triggers) {
        // A search from the end limited to position 0 can only match at the start, so this asks
        // whether the name begins with the prefix.
        EXPECT_EQ(t->GetName().rfind(StaffAnimationTrigger::PREFIX, 0), 0u) << t->GetName();
        linked.insert(static_cast<int>(t->linkedEnum));
    }
    // Eleven different whole numbers with 0 as the lowest and 10 as the highest must be exactly 0
    // to 10, so these three checks together rule out both gaps and duplicates.
    EXPECT_EQ(linked.size(), 11u);
    EXPECT_EQ(*linked.begin(), 0);
    EXPECT_EQ(*linked.rbegin(), 10);

    auto* controller =
        Engine::Assets::Load<Engine::AnimatorController>(Vornel::Staff::StaffCharacterTemplate::ANIMATOR_LOCATION);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->defaultState, "Idle");
    for (StaffAnimationTrigger* t : triggers) {
        SCOPED_TRACE(t->GetName());
        // The trigger must work whatever is playing, so one valid transition from "*" that listens
        // to it is required; transitions from named states don't count.
        bool fromAnyState = false;
        for (const auto& transition : controller->transitions)
            fromAnyState |= transition.valid && transition.from == "*" && transition.trigger == t->trigger;
        EXPECT_TRUE(fromAnyState);
        // The state is looked up by the trigger's own text, so the two must be spelled alike. A
        // negative answer means not found and must stop the test before it is used as an index.
        const int state = controller->FindState(t->trigger);
        ASSERT_GE(state, 0);
        const Engine::AnimationClip* clip = controller->states[static_cast<std::size_t>(state)].clip.Get();
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->loop);
        EXPECT_GT(clip->GetLength(), 0.0f);
        // A track that is not valid is reported by its path and property, which tells which part
        // of the character the clip fails to reach.
        for (const auto& track : clip->tracks) EXPECT_TRUE(track.valid) << track.path << " " << track.property;
    }
}

TEST_F(StaffContent, TheCharacterTemplateDrawsThePlayerWithEveryPart) {
    StartSaveManager(1);
    Engine::Node* node = tw.World().Instantiate(Vornel::Staff::StaffCharacterTemplate::TEMPLATE_NAME);
    ASSERT_NE(node, nullptr);
    auto* visual = node->GetComponent<Vornel::Staff::CharacterVisual>();
    visual->StaffMember(Definition("STAFF_Player"));
    // The visual gets two frames after the staff member is set before its parts are looked for.
    tw.Step(2);
    EXPECT_TRUE(visual->bodyObject);
    EXPECT_TRUE(visual->headObject);
    EXPECT_TRUE(visual->hairObject);
    EXPECT_TRUE(visual->headAccessoryObject);
}

}  // namespace
}  // namespace StaffRosterTests
