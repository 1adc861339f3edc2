/*
 * Drives the markers, swatches and colour pickers of the character-creation screen. On creation it
 * has the look editor produce the starting look, then reads that look back from the visual to
 * light the matching controls. The colour and gender setters change what the screen shows and
 * leave the look itself untouched. The typed name goes on to the look editor, which applies it and
 * asks for confirmation.
 */
#include "staff/customization/CharacterCustomizationUIManager.h"

#include "foundation/log/ConsoleLog.h"

namespace Vornel::Staff::CharacterCustomization {

using Qev::ConsoleLog;
using Gender = CharacterCustomizationCombination::Gender;

void CharacterCustomizationUIManager::OnCreated() {
    SetPicker({hairColorPickerObject, hairColorSelectedObject, hairColorUnselectedObject}, false);
    SetPicker({skinColorPickerObject, skinColorSelectedObject, skinColorUnselectedObject}, false);
    // Init randomizes the look, so InitializeUIElements has to come after it; run earlier, it
    // would mark the colours and gender from before the draw.
    if (characterVisualUI) characterVisualUI->Init(defaultCharacter);
    InitializeUIElements();
    if (characterNameInputField) characterNameInputField->SetText("");
}

void CharacterCustomizationUIManager::InitializeUIElements() {
    if (!characterVisual) return;
    const CharacterCustomizationCombination look = characterVisual->Combination();
    SetHairColorPicked(look.hairColorID);
    SetSkinColorPicked(look.skinColorID);
    MarkGender(look.genderID);
}

// Lights the marker whose index equals picked and turns the others off. With 4 markers, 2 lights
// the third, while -1 or 4 matches none and clears them all.
void CharacterCustomizationUIManager::Mark(const std::vector<Engine::Ref<Engine::Node>>& markers, int picked) {
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (markers[i]) markers[i]->SetActive(static_cast<int>(i) == picked);
}

// An ID without a sprite is logged and the swatch keeps its last image. The markers follow the new
// ID regardless, as their list has its own length.
void CharacterCustomizationUIManager::SetHairColorPicked(int hairColor) {
    if (hairColor >= 0 && hairColor < static_cast<int>(hairColorSprites.size())) {
        if (hairColorImage) hairColorImage->sprite = hairColorSprites[static_cast<std::size_t>(hairColor)];
    } else {
        ConsoleLog::PrintError("Attempt to access out of range hair color sprite with ID: " + std::to_string(hairColor) +
                               ". This may be the rainbow hair.");
    }
    Mark(hairColorSelectedObjects, hairColor);
}

void CharacterCustomizationUIManager::SetSkinColorPicked(int skinColor) {
    if (skinColor >= 0 && skinColor < static_cast<int>(skinColorSprites.size())) {
        if (skinColorImage) skinColorImage->sprite = skinColorSprites[static_cast<std::size_t>(skinColor)];
    } else {
        ConsoleLog::PrintError("Attempt to access out of range skin color sprite with ID: " + std::to_string(skinColor));
    }
    Mark(skinColorSelectedObjects, skinColor);
}

void CharacterCustomizationUIManager::MarkGender(Gender gender) {
    if (maleGenderSelectedObject) maleGenderSelectedObject->SetActive(gender == Gender::Male);
    if (femaleGenderSelectedObject) femaleGenderSelectedObject->SetActive(gender == Gender::Female);
    if (nonGenderSelectedObject) nonGenderSelectedObject->SetActive(gender == Gender::NotSet);
}

// These three move the marker alone. The look's genderID is set by the look editor's
// SetCharacterGender methods, and a later refresh marks whatever the look holds.
void CharacterCustomizationUIManager::SelectMaleGender() { MarkGender(Gender::Male); }
void CharacterCustomizationUIManager::SelectFemaleGender() { MarkGender(Gender::Female); }
void CharacterCustomizationUIManager::SelectNonGender() { MarkGender(Gender::NotSet); }

void CharacterCustomizationUIManager::SetPicker(const Picker& picker, bool open) {
    if (picker.panel) picker.panel->SetActive(open);
    if (picker.open) picker.open->SetActive(open);
    if (picker.closed) picker.closed->SetActive(!open);
}

void CharacterCustomizationUIManager::ToggleHairColorPicker() {
    const bool open = !IsHairColorPickerOpen();
    SetPicker({hairColorPickerObject, hairColorSelectedObject, hairColorUnselectedObject}, open);
    // The hair picker is already open here. The nested toggle finds the skin picker open and
    // closes it, so its own open is false and it does not call back: the mutual recursion ends
    // after one step.
    if (open && IsSkinColorPickerOpen()) ToggleSkinColorPicker();
}

void CharacterCustomizationUIManager::ToggleSkinColorPicker() {
    const bool open = !IsSkinColorPickerOpen();
    SetPicker({skinColorPickerObject, skinColorSelectedObject, skinColorUnselectedObject}, open);
    if (open && IsHairColorPickerOpen()) ToggleHairColorPicker();
}

void CharacterCustomizationUIManager::SetName() {
    if (characterVisualUI && characterNameInputField) characterVisualUI->SetCharacterName(characterNameInputField->GetText());
}

}  // namespace Vornel::Staff::CharacterCustomization
