#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "staff/character/BodyPartTemplate.h"
#include "staff/character/CharacterCustomizationCombination.h"

namespace Vornel::Staff::CharacterCustomization {

// The part catalogue every look indexes: heads, hair styles (each in its colours), bodies, head
// accessories and skin colours. Getters test the id of the list they index and report a bad one;
// random picks are uniform over a list and give 0 for an empty one.
class CharacterBuilder : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/Lab/Staff/Character/CharacterBuilder";

    class HairOptions : public Engine::Serializable {
    public:
        void VisitFields(Engine::FieldVisitor& v) override;
        // One template per colour of the style.
        std::vector<Engine::Ref<BodyPartTemplate>> hairOptions{};
    };

    // The game's catalogue, or none (reported) when it is missing.
    static CharacterBuilder* Load();
    // The catalogue when the data folder has one, without a report when it does not.
    static CharacterBuilder* LoadIfPresent();

    int CharacterHeadCount() const { return static_cast<int>(characterHeads.size()); }
    int GetRandomHeadID() const;
    BodyPartTemplate* GetCharacterHead(int id) const;

    int CharacterHairCount() const { return static_cast<int>(characterHair.size()); }
    int GetRandomHairID() const;
    BodyPartTemplate* GetCharacterHair(int hairId, int hairColorId) const;
    int GetHairColorCount(int hairID) const;
    int GetRandomHairColorID(int hairID) const;

    int CharacterBodyCount() const { return static_cast<int>(characterBodies.size()); }
    int GetRandomBodyID() const;
    BodyPartTemplate* GetCharacterBody(int id) const;

    int HeadAccessoryCount() const { return static_cast<int>(headAccessories.size()); }
    int GetRandomHeadAccessoryID() const;
    BodyPartTemplate* GetHeadAccessory(int id) const;

    int SkinColorCount() const { return static_cast<int>(skinColors.size()); }
    int GetRandomSkinColorID() const;
    Engine::Color GetSkinColor(int id) const;

    // Uniform over the three genders, from a generator of its own seeded by the clock.
    static CharacterCustomizationCombination::Gender GetRandomGenderID();
    CharacterCustomizationCombination GetRandomCustomizationCombination() const;

    // Brings every id of the look within this catalogue (the hair colour within its style) and the
    // gender within its three values; true when anything had to move.
    bool ClampCombination(CharacterCustomizationCombination& look) const;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<Engine::Ref<BodyPartTemplate>> characterHeads{};
    std::vector<HairOptions> characterHair{};
    std::vector<Engine::Ref<BodyPartTemplate>> characterBodies{};
    std::vector<Engine::Ref<BodyPartTemplate>> headAccessories{};
    std::vector<Engine::Color> skinColors{};

private:
    int RandomIndex(int count, const char* what) const;
};

}  // namespace Vornel::Staff::CharacterCustomization
