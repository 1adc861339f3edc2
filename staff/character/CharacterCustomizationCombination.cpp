/*
 * Compares, hashes, prints and serialises a character look. Equality, hash and text use the same
 * six ids and leave gender out, so they should be changed together. The field visitor handles
 * gender as well.
 */
#include "staff/character/CharacterCustomizationCombination.h"

namespace Vornel::Staff::CharacterCustomization {

CharacterCustomizationCombination CharacterCustomizationCombination::DefaultCombination() {
    return {0, 0, 0, 0, 0, 0, Gender::Female};
}

bool CharacterCustomizationCombination::operator==(const CharacterCustomizationCombination& other) const {
    return headID == other.headID && hairID == other.hairID && bodyID == other.bodyID &&
           headAccessoryID == other.headAccessoryID && skinColorID == other.skinColorID &&
           hairColorID == other.hairColorID;
}

std::size_t CharacterCustomizationCombination::GetHashCode() const {
    // Which id holds which value is lost: head 1 with hair 2 and head 2 with hair 1 both give 3,
    // so equal hashes still need the equality test.
    const std::int32_t mixed = headID ^ hairID ^ bodyID ^ headAccessoryID ^ skinColorID ^ hairColorID;
    // Going through 32 unsigned bits keeps a negative value from being sign-extended in a wider
    // size_t.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(mixed));
}

std::string CharacterCustomizationCombination::ToString() const {
    return "Head ID: " + std::to_string(headID) + ", Hair ID: " + std::to_string(hairID) +
           ", Body ID: " + std::to_string(bodyID) + ", Head accessory ID: " + std::to_string(headAccessoryID) +
           ", Skin color ID: " + std::to_string(skinColorID) + ", Hair color ID: " + std::to_string(hairColorID);
}

void CharacterCustomizationCombination::VisitFields(Engine::FieldVisitor& v) {
    v("headID", headID);
    v("hairID", hairID);
    v("bodyID", bodyID);
    v("headAccessoryID", headAccessoryID);
    v("skinColorID", skinColorID);
    v("hairColorID", hairColorID);
    v("genderID", genderID);
}

}  // namespace Vornel::Staff::CharacterCustomization
