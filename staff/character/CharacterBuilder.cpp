/*
 * Serves the parts and skin colours a character can be made of, looked up by list index, and makes
 * or repairs whole looks. A bad index is reported and answered with null, or white for a skin
 * colour, so callers must test the templates they get. Hair is a list of lists, which is why the
 * style has to be settled before its colour, both when a look is drawn at random and when it is
 * clamped.
 */
#include "staff/character/CharacterBuilder.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::Staff::CharacterCustomization {

ENGINE_REGISTER_ASSET(CharacterBuilder);

namespace {
// Valid ids run from 0 to count - 1, so no id is in range of an empty list.
bool InRange(int id, std::size_t count) { return id >= 0 && static_cast<std::size_t>(id) < count; }
// The template at the id, or none with the error that names the list.
BodyPartTemplate* Pick(const std::vector<Engine::Ref<BodyPartTemplate>>& list, int id, const char* outOfRange) {
    if (InRange(id, list.size())) return list[static_cast<std::size_t>(id)].Get();
    Qev::ConsoleLog::PrintError(outOfRange + std::to_string(id));
    return nullptr;
}
// An empty list gives 0, as the upper bound is held at 0; std::clamp is undefined when its upper
// bound is below the lower. With 5 entries, 7 becomes 4 and -2 becomes 0.
int ClampId(int id, int count) { return std::clamp(id, 0, std::max(0, count - 1)); }
}  // namespace

void CharacterBuilder::HairOptions::VisitFields(Engine::FieldVisitor& v) { v("hairOptions", hairOptions); }

CharacterBuilder* CharacterBuilder::Load() { return Engine::Assets::Load<CharacterBuilder>(DATA_LOCATION); }

CharacterBuilder* CharacterBuilder::LoadIfPresent() {
    // Looks for the file first, because Load reports a missing catalogue.
    if (Engine::Assets::FindFile(DATA_LOCATION, {".json"}).empty()) return nullptr;
    return Load();
}

int CharacterBuilder::RandomIndex(int count, const char* what) const {
    // The upper bound is exclusive, so the result can index the list directly. An empty list uses
    // up no random number.
    if (count > 0) return Engine::Random::Range(0, count);
    Qev::ConsoleLog::PrintWarning(std::string("Character builder '") + GetName() + "' has no " + what +
                                  " to pick from; using 0");
    // Still out of range for the empty list, so a getter given this id reports it and returns its
    // fallback.
    return 0;
}

int CharacterBuilder::GetRandomHeadID() const { return RandomIndex(CharacterHeadCount(), "heads"); }

BodyPartTemplate* CharacterBuilder::GetCharacterHead(int id) const {
    return Pick(characterHeads, id, "Attempt to access out of range character head ID: ");
}

int CharacterBuilder::GetRandomHairID() const { return RandomIndex(CharacterHairCount(), "hair styles"); }

BodyPartTemplate* CharacterBuilder::GetCharacterHair(int hairId, int hairColorId) const {
    // The colour is tested too: an index past the style's colours would read outside the list.
    if (InRange(hairId, characterHair.size()) &&
        InRange(hairColorId, characterHair[static_cast<std::size_t>(hairId)].hairOptions.size()))
        return characterHair[static_cast<std::size_t>(hairId)].hairOptions[static_cast<std::size_t>(hairColorId)].Get();
    Qev::ConsoleLog::PrintError("Attempt to access out of range character hair ID. hairID: " + std::to_string(hairId) +
                                ", hairColorID: " + std::to_string(hairColorId));
    return nullptr;
}

int CharacterBuilder::GetHairColorCount(int hairID) const {
    // An unknown style counts as having no colours, so a random colour for it warns and gives 0.
    if (!InRange(hairID, characterHair.size())) return 0;
    return static_cast<int>(characterHair[static_cast<std::size_t>(hairID)].hairOptions.size());
}

int CharacterBuilder::GetRandomHairColorID(int hairID) const {
    return RandomIndex(GetHairColorCount(hairID), "hair colours for the style");
}

int CharacterBuilder::GetRandomBodyID() const { return RandomIndex(CharacterBodyCount(), "bodies"); }

BodyPartTemplate* CharacterBuilder::GetCharacterBody(int id) const {
    return Pick(characterBodies, id, "Attempt to access out of range character body ID: ");
}

int CharacterBuilder::GetRandomHeadAccessoryID() const { return RandomIndex(HeadAccessoryCount(), "head accessories"); }

BodyPartTemplate* CharacterBuilder::GetHeadAccessory(int id) const {
    return Pick(headAccessories, id, "Attempt to access out of range head accessory ID: ");
}

int CharacterBuilder::GetRandomSkinColorID() const { return RandomIndex(SkinColorCount(), "skin colours"); }

Engine::Color CharacterBuilder::GetSkinColor(int id) const {
    if (InRange(id, skinColors.size())) return skinColors[static_cast<std::size_t>(id)];
    Qev::ConsoleLog::PrintError("Attempt to access out of range skin color ID: " + std::to_string(id));
    return Engine::Color::White();
}

CharacterCustomizationCombination::Gender CharacterBuilder::GetRandomGenderID() {
    // Any of the three values, NotSet among them, from the game's one random source.
    return static_cast<CharacterCustomizationCombination::Gender>(Engine::Random::Range(0, 3));
}

CharacterCustomizationCombination CharacterBuilder::GetRandomCustomizationCombination() const {
    CharacterCustomizationCombination look;
    look.headID = GetRandomHeadID();
    look.hairID = GetRandomHairID();
    look.bodyID = GetRandomBodyID();
    look.headAccessoryID = GetRandomHeadAccessoryID();
    look.skinColorID = GetRandomSkinColorID();
    // Drawn from the style picked above, as styles can differ in their number of colours.
    look.hairColorID = GetRandomHairColorID(look.hairID);
    look.genderID = GetRandomGenderID();
    return look;
}

bool CharacterBuilder::ClampCombination(CharacterCustomizationCombination& look) const {
    // Kept to tell at the end whether an id moved.
    const CharacterCustomizationCombination before = look;
    look.headID = ClampId(look.headID, CharacterHeadCount());
    look.hairID = ClampId(look.hairID, CharacterHairCount());
    look.bodyID = ClampId(look.bodyID, CharacterBodyCount());
    look.headAccessoryID = ClampId(look.headAccessoryID, HeadAccessoryCount());
    look.skinColorID = ClampId(look.skinColorID, SkinColorCount());
    // Uses the hair style already clamped: with 4 styles, hairID 9 becomes 3 and the colour is
    // then held within style 3. The unclamped id would count 0 colours and force the colour to 0.
    look.hairColorID = ClampId(look.hairColorID, GetHairColorCount(look.hairID));
    const int gender = std::clamp(static_cast<int>(look.genderID), 0,
                                  static_cast<int>(CharacterCustomizationCombination::Gender::NotSet));
    // Compared separately because the look's inequality operator ignores gender.
    const bool genderMoved = gender != static_cast<int>(look.genderID);
    look.genderID = static_cast<CharacterCustomizationCombination::Gender>(gender);
    return genderMoved || look != before;
}

void CharacterBuilder::VisitFields(Engine::FieldVisitor& v) {
    v("characterHeads", characterHeads);
    v("characterHair", characterHair);
    v("characterBodies", characterBodies);
    v("headAccessories", headAccessories);
    v("skinColors", skinColors);
}

}  // namespace Vornel::Staff::CharacterCustomization
