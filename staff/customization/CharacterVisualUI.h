#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "staff/character/CharacterBuilder.h"
#include "staff/character/CharacterCustomizationCombination.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffAnimation.h"
#include "staff/character/StaffAnimationTrigger.h"

namespace Vornel::Staff::CharacterCustomization {

// The look editor of character creation: every button steps one part of the player's look (kept in
// the player's own staff definition, shown live by the character), the typed name becomes the
// player's, and the confirmation saves both, titles the save slot and goes on to the lab.
class CharacterVisualUI : public Engine::Component {
public:
    struct Name {
        std::string forename;
        std::string surname;
    };

    CharacterVisualUI() = default;
    ~CharacterVisualUI() override = default;

    void Init(const CharacterCustomizationCombination& defaultCombo);

    void IncrementHead();
    void DecrementHead();
    void IncrementHairID();
    void DecrementHairID();
    void IncrementHairColorID();
    void DecrementHairColorID();
    void SetHairColorID(int colorID);
    void IncrementSkinColor();
    void DecrementSkinColor();
    void SetSkinColorID(int colorID);
    void IncrementBody();
    void DecrementBody();
    void IncrementAccessory();
    void DecrementAccessory();
    void SetCharacterGenderMale();
    void SetCharacterGenderFemale();
    void SetCharacterGenderNon();
    void Randomize();
    // After a body change or a random look the animator must find the new parts, a frame later.
    void VisualChanged();

    // Sets the shown definition's names at once, then asks to go on with them.
    void SetCharacterName(const std::string& characterName);
    void ConfirmCharacter();

    // The typed words with empty ones dropped (leading, trailing or doubled spaces), each with an
    // upper-case first letter.
    static std::vector<std::string> NameWords(const std::string& typed);
    // The names a typed text gives: the last word is the surname, the others the forename; one word
    // gets a random surname, no word a random forename and surname.
    Name NameFrom(const std::string& typed) const;
    // "Ada L.": the forename, a blank, the surname's first letter and a full stop.
    static std::string SlotTitle(const std::string& forename, const std::string& surname);

    std::vector<std::string> forenames{};
    std::vector<std::string> surnames{};
    Engine::Ref<CharacterVisual> characterVisual{};
    Engine::Ref<CharacterBuilder> characterBuilder{};
    Engine::Ref<StaffAnimationTrigger> animationTrigger{};
    Engine::Ref<StaffAnimation> staffAnimation{};
    std::string labScene{};
    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveManager{};

private:
    CharacterCustomizationCombination Look() const;
    void Apply(const CharacterCustomizationCombination& look);
    // value + step wrapped over count (0 when there is nothing to choose from).
    static int Wrap(int value, int step, int count);
    void StepHair(int step);
    void StepHairColor(int step);
    static std::string RandomEntry(const std::vector<std::string>& names);
    Engine::Routine RebindNextFrame();
};

}  // namespace Vornel::Staff::CharacterCustomization
