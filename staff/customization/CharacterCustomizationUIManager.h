/*
 * Declares the component behind the controls of character creation. Whether a picker is open is
 * read from its panel node rather than kept in a flag, so the nodes are the single record of that
 * state. Colour IDs double as indices into the sprite and marker lists, which ties the order of
 * those lists to the IDs used by the look.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "staff/character/CharacterCustomizationCombination.h"
#include "staff/character/CharacterVisual.h"
#include "staff/customization/CharacterVisualUI.h"

namespace Vornel::Staff::CharacterCustomization {

// Sets the character-creation screen up (a random look to start from, pickers closed, an empty
// name) and keeps the colour swatches, their selection markers and the gender markers in step
// with the look. At most one colour picker is open.
class CharacterCustomizationUIManager : public Engine::Component {
public:
    CharacterCustomizationUIManager() = default;
    ~CharacterCustomizationUIManager() override = default;

    // Reads the current look from characterVisual and marks it; without a visual the controls stay
    // as they are. Can be called again whenever the look has changed.
    void InitializeUIElements();
    void RefreshUIElements() { InitializeUIElements(); }
    void SetHairColorPicked(int hairColor);
    void SetSkinColorPicked(int skinColor);
    void SelectMaleGender();
    void SelectFemaleGender();
    void SelectNonGender();
    void ToggleHairColorPicker();
    void ToggleSkinColorPicker();
    // The name field's text to the look editor.
    void SetName();

    // A missing panel counts as closed.
    bool IsHairColorPickerOpen() const { return hairColorPickerObject && hairColorPickerObject->IsActiveSelf(); }
    bool IsSkinColorPickerOpen() const { return skinColorPickerObject && skinColorPickerObject->IsActiveSelf(); }

    Engine::Ref<CharacterVisual> characterVisual{};
    Engine::Ref<CharacterVisualUI> characterVisualUI{};
    Engine::Ref<Engine::Image> hairColorImage{};
    Engine::Ref<Engine::Node> hairColorPickerObject{};
    // Shown while the hair picker is open, with hairColorUnselectedObject shown while it is
    // closed. The similarly named hairColorSelectedObjects holds the markers of the single colours
    // instead.
    Engine::Ref<Engine::Node> hairColorSelectedObject{};
    Engine::Ref<Engine::Node> hairColorUnselectedObject{};
    std::vector<Engine::Ref<Engine::Node>> hairColorSelectedObjects{};
    Engine::Ref<Engine::Image> skinColorImage{};
    Engine::Ref<Engine::Node> skinColorPickerObject{};
    Engine::Ref<Engine::Node> skinColorSelectedObject{};
    Engine::Ref<Engine::Node> skinColorUnselectedObject{};
    std::vector<Engine::Ref<Engine::Node>> skinColorSelectedObjects{};
    Engine::Ref<Engine::Node> maleGenderSelectedObject{};
    Engine::Ref<Engine::Node> femaleGenderSelectedObject{};
    Engine::Ref<Engine::Node> nonGenderSelectedObject{};
    Engine::Ref<Engine::InputField> characterNameInputField{};
    // Indexed by hairColorID, so reordering the list changes which swatch image a colour shows.
    std::vector<Engine::Ref<Engine::Sprite>> hairColorSprites{};
    std::vector<Engine::Ref<Engine::Sprite>> skinColorSprites{};
    CharacterCustomizationCombination defaultCharacter{};

protected:
    void OnCreated() override;

private:
    // Groups the three nodes of one picker for a SetPicker call. It holds references to the
    // manager's own fields, so it must not outlive the manager.
    struct Picker {
        Engine::Ref<Engine::Node>& panel;
        Engine::Ref<Engine::Node>& open;
        Engine::Ref<Engine::Node>& closed;
    };
    static void SetPicker(const Picker& picker, bool open);
    static void Mark(const std::vector<Engine::Ref<Engine::Node>>& markers, int picked);
    void MarkGender(CharacterCustomizationCombination::Gender gender);
};

}  // namespace Vornel::Staff::CharacterCustomization
