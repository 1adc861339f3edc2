/*
 * Checks how CharacterVisual assembles a character, updates it, fades it and orders its drawing.
 * The parts form a chain: body on the pivot, head on the body, hair and accessory on the head,
 * each below an attach point node. Tests take the part nodes before and after a change and compare
 * the pointers, which tells a kept part from a rebuilt one. Destroyed nodes stay readable until
 * the frame ends, so such comparisons come before the next Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StaffCharacterFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace StaffCharacterTests {
namespace {

using Part = BodyPart::BodyPartType;

// The drawing is the first child of a part's root, ahead of its attach points. A missing part
// gives null, but a part that exists must have at least one child.
Engine::SpriteRenderer* FirstSprite(const Engine::Ref<BodyPart>& part) {
    return part ? part->GetNode().GetChild(0)->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// A snapshot of the part nodes, null where a part is missing. The pointers own nothing and must
// not be followed once a frame has ended after their part was destroyed.
struct Built {
    Engine::Node* body = nullptr;
    Engine::Node* head = nullptr;
    Engine::Node* hair = nullptr;
    Engine::Node* accessory = nullptr;
};
Built PartsOf(const CharacterVisual& v) {
    auto node = [](const Engine::Ref<BodyPart>& p) { return p ? &p->GetNode() : nullptr; };
    return {node(v.bodyObject), node(v.headObject), node(v.hairObject), node(v.headAccessoryObject)};
}

// Long copper hair over an oval head, round glasses, the sky-blue coat.
const Look kBase{1, 3, 2, 1, 4, 2};

// Adds nothing to the fixture; the name groups these tests into a suite of their own.
class CharacterAssembly : public StaffCharacterFixture {};

TEST_F(CharacterAssembly, EveryPartHangsOnItsParentsPointAndTheHeadTakesTheSkinColour) {
    CharacterVisual* visual = MakeCharacter();
    // Set before the definition is given, because the parts are built inside StaffMember and take
    // the layer the pivot has at that moment.
    visual->bodyPivot->layer = 6;
    visual->StaffMember(MakeDefinition(kBase));
    const Built parts = PartsOf(*visual);
    ASSERT_NE(parts.body, nullptr);
    ASSERT_NE(parts.head, nullptr);
    ASSERT_NE(parts.hair, nullptr);
    ASSERT_NE(parts.accessory, nullptr);

    EXPECT_EQ(parts.body->GetName(), "BodyPart");
    EXPECT_EQ(parts.body->Parent(), visual->bodyPivot.Get());
    EXPECT_EQ(parts.head->GetName(), "HeadPart");
    // The head's direct parent is the attach point node named Head; the body's root is one level
    // further up.
    EXPECT_EQ(parts.head->Parent()->GetName(), "Head");
    EXPECT_EQ(parts.head->Parent()->Parent(), parts.body);
    EXPECT_EQ(parts.hair->GetName(), "HairPart");
    EXPECT_EQ(parts.hair->Parent()->GetName(), "Hair");
    EXPECT_EQ(parts.hair->Parent()->Parent(), parts.head);
    EXPECT_EQ(parts.accessory->GetName(), "HeadAccessory");
    EXPECT_EQ(parts.accessory->Parent()->GetName(), "Eyes");
    // Every node of every part draws on the pivot's layer, so a portrait camera sees all of it.
    for (Engine::Node* node : {parts.body, parts.head, parts.hair, parts.accessory, parts.hair->GetChild(0)})
        EXPECT_EQ(node->layer, 6) << node->GetName();

    // The skin colour is a tint on the head's sprite, not a separate picture, which is why it can
    // change without a rebuild.
    EXPECT_EQ(FirstSprite(visual->headObject)->color, Catalogue().GetSkinColor(kBase.skinColorID));
    EXPECT_EQ(visual->storedCombination, kBase);
    EXPECT_EQ(visual->Combination(), kBase);
    EXPECT_EQ(Problems(), 0u);
}

// A refresh compares the new look with the stored one and replaces just the parts concerned. Hair
// colour counts as a change of hair, since the catalogue looks hair up by style and colour
// together. Skin colour replaces nothing and is applied to the head in place.
TEST_F(CharacterAssembly, ARefreshRebuildsOnlyThePartsWhoseNumbersChanged) {
    struct Case {
        const char* what;
        Look look;
        // True where the part must be a new node after the change.
        bool body, head, hair, accessory;
    };
    const std::vector<Case> cases = {
        {"same look", kBase, false, false, false, false},
        {"skin colour", {1, 3, 2, 1, 0, 2}, false, false, false, false},
        {"head", {2, 3, 2, 1, 4, 2}, false, true, false, false},
        {"hair colour", {1, 3, 2, 1, 4, 5}, false, false, true, false},
        {"hair style", {1, 0, 2, 1, 4, 2}, false, false, true, false},
        {"accessory", {1, 3, 2, 4, 4, 2}, false, false, false, true},
        {"body", {1, 3, 0, 1, 4, 2}, true, false, false, false},
    };
    // Each case gets a fresh character, so it starts from kBase and not from the look of the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase));
        const Built before = PartsOf(*visual);
        visual->Combination(c.look);
        const Built after = PartsOf(*visual);

        EXPECT_EQ(after.body != before.body, c.body);
        EXPECT_EQ(after.head != before.head, c.head);
        EXPECT_EQ(after.hair != before.hair, c.hair);
        EXPECT_EQ(after.accessory != before.accessory, c.accessory);
        // What was replaced goes at the end of the frame; what was kept does not.
        int going = 0;
        for (Engine::Node* old : {before.body, before.head, before.hair, before.accessory}) going += old->IsPendingDestroy();
        // The flags add up as 0 or 1: the head case expects one node to go, the skin case none.
        EXPECT_EQ(going, c.body + c.head + c.hair + c.accessory);
        // Kept parts hang on the rebuilt ones.
        EXPECT_EQ(after.head->Parent()->Parent(), after.body);
        // When the head alone is replaced, the old hair and accessory have to move to the new
        // head, or they would be destroyed together with the old one.
        EXPECT_EQ(after.hair->Parent()->Parent(), after.head);
        EXPECT_EQ(after.accessory->Parent()->Parent(), after.head);
        EXPECT_EQ(FirstSprite(visual->headObject)->color, Catalogue().GetSkinColor(c.look.skinColorID));
        EXPECT_EQ(visual->storedCombination, c.look);
        // Ends the frame, so the replaced nodes really go. In the body case the head is a kept
        // part, and it survives only if it has left the old body by now.
        tw.Step();
        EXPECT_NE(visual->headObject.Get(), nullptr);
    }
    EXPECT_EQ(Problems(), 0u);
}

// Looks that differ in gender alone compare as equal, so no part is touched, yet the stored look
// must still take over the new gender.
TEST_F(CharacterAssembly, GenderChangesNoPart) {
    CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase));
    const Built before = PartsOf(*visual);
    Look look = kBase;
    look.genderID = Look::Gender::NotSet;
    visual->Combination(look);
    const Built after = PartsOf(*visual);
    EXPECT_EQ(after.body, before.body);
    EXPECT_EQ(after.head, before.head);
    EXPECT_EQ(after.hair, before.hair);
    EXPECT_EQ(after.accessory, before.accessory);
    EXPECT_EQ(visual->storedCombination.genderID, Look::Gender::NotSet);
}

TEST_F(CharacterAssembly, NoDefinitionDestroysTheWholeCharacter) {
    CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase), {2.0f, 0.0f, 0.0f});
    // The character stands at x = 2, so a real head position cannot be mistaken for the zero
    // vector that stands for no part.
    EXPECT_NE(visual->GetBodyPartAttachPoint(Part::Head), glm::vec3(0.0f));
    const Built before = PartsOf(*visual);
    visual->StaffMember(nullptr);
    for (Engine::Node* old : {before.body, before.head, before.hair, before.accessory})
        EXPECT_TRUE(old->IsPendingDestroy());
    tw.Step();
    EXPECT_EQ(visual->headObject.Get(), nullptr);
    EXPECT_EQ(visual->hairObject.Get(), nullptr);
    EXPECT_EQ(visual->GetBodyPartAttachPoint(Part::Head), glm::vec3(0.0f));
    // A kind that does not exist is answered like a missing part.
    EXPECT_EQ(visual->GetBodyPartAttachPoint(static_cast<Part>(9)), glm::vec3(0.0f));
}

// The look has not changed here, so comparing numbers alone would find nothing to do. A refresh
// must also notice that a part reference has become null.
TEST_F(CharacterAssembly, APartDestroyedElsewhereIsBuiltAgainByTheNextRefresh) {
    CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase));
    tw.World().Destroy(&visual->hairObject->GetNode());
    tw.Step();
    EXPECT_EQ(visual->hairObject.Get(), nullptr);
    // Taken after the loss, so its hair is null and its head is the one that has to be kept.
    const Built before = PartsOf(*visual);
    visual->RefreshVisual();
    ASSERT_NE(visual->hairObject.Get(), nullptr);
    EXPECT_EQ(visual->hairObject->GetNode().Parent()->Parent(), before.head);
    EXPECT_EQ(PartsOf(*visual).head, before.head);
}

// The hair id is refused by the catalogue, which logs the error and gives no part.
TEST_F(CharacterAssembly, ALookTheCatalogueCannotBuildStopsTheRefreshWithTheErrorAndNoCrash) {
    Look broken = kBase;
    broken.hairID = 99;
    StaffMemberDataAsset* definition = MakeDefinition(kBase);
    CharacterVisual* visual = MakeCharacter(definition);
    // Writing to the definition does not reach the character by itself; RefreshVisual has to be
    // called.
    definition->characterCustomizationCombination = broken;
    visual->RefreshVisual();
    EXPECT_EQ(Logged("Attempt to access out of range character hair ID. hairID: 99", Engine::ConsoleEntry::Error), 1u);
    // The stored look still names the last one built, so it does not claim a look that was never
    // completed.
    EXPECT_EQ(visual->storedCombination, kBase);
    EXPECT_NE(visual->headObject.Get(), nullptr);
}

// Randomize writes the new look into the definition and rebuilds the character in the same call.
// Without a catalogue it must leave the definition as it was, since that is shared data and not a
// copy held by the visual.
TEST_F(CharacterAssembly, RandomizeNeedsACatalogue) {
    StaffMemberDataAsset* definition = MakeDefinition(kBase);
    CharacterVisual* visual = MakeCharacter(definition);
    visual->characterBuilder = nullptr;
    visual->Randomize();
    EXPECT_EQ(definition->characterCustomizationCombination, kBase);
    visual->characterBuilder = &Catalogue();
    for (int i = 0; i < 5; ++i) {
        visual->Randomize();
        EXPECT_EQ(visual->storedCombination, definition->characterCustomizationCombination);
        EXPECT_NE(visual->hairObject.Get(), nullptr);
    }
    EXPECT_EQ(Problems(), 0u);
}

class CharacterFade : public StaffCharacterFixture {};

TEST_F(CharacterFade, FadingOutPassesHalfwayAtHalfTheTimeAndKeepsEveryColour) {
    CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase));
    const Engine::Color skin = FirstSprite(visual->headObject)->color;
    visual->FadeOut(0.7f);
    tw.StepSeconds(0.35);
    EXPECT_NEAR(visual->CurrentAlpha(), 0.5f, 0.04f);
    tw.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(visual->CurrentAlpha(), 0.0f);
    for (auto* sprite : visual->GetNode().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    const Engine::Color faded = FirstSprite(visual->headObject)->color;
    // Puts the original alpha back into the faded colour: if the two then match, the fade has
    // changed nothing but alpha.
    EXPECT_EQ(Engine::Color(faded.r, faded.g, faded.b, skin.a), skin);
}

// A fade of zero length takes effect at once, without a step. SetVisible switches off the pivot
// and not the character's own node, so the following fade keeps running while nothing is shown,
// and it climbs from 0 through 0.5 to 1.
TEST_F(CharacterFade, AHiddenCharacterIsFadedTooAndAFadeInStartsFromThePresentAlpha) {
    CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase));
    visual->FadeOut(0.0f);
    EXPECT_FLOAT_EQ(visual->CurrentAlpha(), 0.0f);
    visual->SetVisible(false);
    EXPECT_FALSE(visual->bodyPivot->IsActiveSelf());
    visual->FadeIn(0.7f);
    tw.StepSeconds(0.35);
    EXPECT_NEAR(visual->CurrentAlpha(), 0.5f, 0.04f);
    tw.StepSeconds(0.4);
    visual->SetVisible(true);
    for (auto* sprite : visual->GetNode().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
}

// No definition means no parts, so there is nothing to fade and the alpha still reads 1
// afterwards.
TEST_F(CharacterFade, ACharacterWithoutSpritesKeepsItsAlpha) {
    CharacterVisual* visual = MakeCharacter();
    visual->FadeOut(0.5f);
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(visual->CurrentAlpha(), 1.0f);
}

class CharacterDrawingOrder : public StaffCharacterFixture {};

// The base order is z times -20 with the fraction cut off: 0.04 gives -0.8 and so 0, 1.23 gives
// -24.6 and so -24, -2 gives 40. A smaller z therefore draws further in front.
TEST_F(CharacterDrawingOrder, DepthSetsTheBaseOrderAndDraggingDrawsInFrontOfAll) {
    struct Case {
        float z;
        int base;
    };
    for (Case c : {Case{0.0f, 0}, Case{0.04f, 0}, Case{1.23f, -24}, Case{-2.0f, 40}}) {
        SCOPED_TRACE(c.z);
        CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase), {0.0f, 0.0f, c.z});
        EXPECT_EQ(FirstSprite(visual->headObject)->sortingOrder, c.base + 1);
        EXPECT_EQ(FirstSprite(visual->bodyObject)->sortingOrder, c.base + 2);
        EXPECT_EQ(FirstSprite(visual->hairObject)->sortingOrder, c.base + 3);
        EXPECT_EQ(FirstSprite(visual->headAccessoryObject)->sortingOrder, c.base + 4);
        // Long hair falls behind the head and shoulders.
        EXPECT_EQ(visual->hairObject->GetNode().GetChild(0)->GetChild(0)->GetComponent<Engine::SpriteRenderer>()->sortingOrder,
                  c.base);

        visual->SetAsFrontRenderOrder();
        // In front of the scene the base is a fixed 500, and the kind offsets still apply: 501 for
        // the head, 504 for the accessory.
        EXPECT_EQ(FirstSprite(visual->headObject)->sortingOrder, 501);
        EXPECT_EQ(FirstSprite(visual->headAccessoryObject)->sortingOrder, 504);
        visual->SetVisible(false);
        // Back to the order by depth, which must reach the parts even while the pivot is inactive.
        visual->SetRenderOrderInScene();
        EXPECT_EQ(FirstSprite(visual->bodyObject)->sortingOrder, c.base + 2);
    }
}

// A body swapped in while the pivot is inactive must not keep the bare order it was made with. At
// z = 1 the base is -20, and the body's offset brings it to -18.
TEST_F(CharacterDrawingOrder, PartsBuiltWhileHiddenDrawAtTheOrderAskedForWhenTheyShow) {
    CharacterVisual* visual = MakeCharacter(MakeDefinition(kBase), {0.0f, 0.0f, 1.0f});
    visual->SetVisible(false);
    Look look = kBase;
    look.bodyID = 4;
    visual->Combination(look);
    visual->SetVisible(true);
    EXPECT_EQ(FirstSprite(visual->bodyObject)->sortingOrder, -20 + 2);
}

}  // namespace
}  // namespace StaffCharacterTests
