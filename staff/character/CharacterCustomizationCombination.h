#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

namespace Vornel::Staff::CharacterCustomization {

// A character's look: one number per part kind, each an index into the part catalogue
// (CharacterBuilder), the hair colour an index into the chosen style's colours. A value: copied on
// assignment. Gender is kept for the player's record; no part depends on it, so it takes no part
// in equality, hash or text.
class CharacterCustomizationCombination : public Engine::Serializable {
public:
    enum class Gender : std::int32_t { Male = 0, Female = 1, NotSet = 2 };

    CharacterCustomizationCombination() = default;
    CharacterCustomizationCombination(int head, int hair, int body, int headAccessory, int skinColor, int hairColor,
                                      Gender gender = Gender::Male)
        : headID(head), hairID(hair), bodyID(body), headAccessoryID(headAccessory), skinColorID(skinColor),
          hairColorID(hairColor), genderID(gender) {}

    // All six ids 0, gender Female: the look of a new staff definition.
    static CharacterCustomizationCombination DefaultCombination();

    bool Equals(const CharacterCustomizationCombination& other) const { return *this == other; }
    bool operator==(const CharacterCustomizationCombination& other) const;
    bool operator!=(const CharacterCustomizationCombination& other) const { return !(*this == other); }
    std::size_t GetHashCode() const;
    std::string ToString() const;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::int32_t headID = 0;
    std::int32_t hairID = 0;
    std::int32_t bodyID = 0;
    std::int32_t headAccessoryID = 0;
    std::int32_t skinColorID = 0;
    std::int32_t hairColorID = 0;
    Gender genderID = Gender::Male;
};

}  // namespace Vornel::Staff::CharacterCustomization
