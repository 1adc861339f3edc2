/*
 * Edits the player's look one part at a time and carries the finished character into the lab. Each
 * edit takes a copy of the look from the visual, changes one ID and applies the copy, so a change
 * that is not applied is lost. Body changes and random looks also schedule a rebind of the
 * animation. The typed name is split and completed, written to the staff definition and put to the
 * player in a popup, whose confirmation saves the settings, titles the slot, reports the choices
 * and loads the lab scene.
 */
#include "staff/customization/CharacterVisualUI.h"

#include <cctype>

#include "engine/core/Random.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/VornelPopupManager.h"
#include "presentation/popups/PopupManager.h"
#include "shell/scenes/SceneManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "tutorial/TutorialManager.h"

namespace Vornel::Staff::CharacterCustomization {

using Qev::ConsoleLog;
using Gender = CharacterCustomizationCombination::Gender;

void CharacterVisualUI::Init(const CharacterCustomizationCombination& defaultCombo) {
    // Fetched before VisualChanged below, which does nothing while staffAnimation is unset.
    staffAnimation = GetComponent<StaffAnimation>();
    Apply(defaultCombo);
    if (characterVisual) characterVisual->Randomize();
    VisualChanged();
}

// Without a visual this gives a default look, and Apply then drops whatever was made of it, so the
// edit methods need no check of their own for the visual.
CharacterCustomizationCombination CharacterVisualUI::Look() const {
    return characterVisual ? characterVisual->Combination() : CharacterCustomizationCombination{};
}

void CharacterVisualUI::Apply(const CharacterCustomizationCombination& look) {
    if (characterVisual) characterVisual->Combination(look);
}

// Adding count before the second remainder handles negative values, as % keeps the sign in C++.
// With 5 entries, 0 and step -1 give (-1 + 5) % 5 = 4, and 4 and step 1 give 0. The early return
// avoids a remainder by zero.
int CharacterVisualUI::Wrap(int value, int step, int count) {
    if (count <= 0) return 0;
    return ((value + step) % count + count) % count;
}

void CharacterVisualUI::IncrementHead() {
    auto look = Look();
    // Without a builder the count is 0, so Wrap yields ID 0. The skin, body and accessory steps
    // work the same way, whereas the hair steps leave the look unchanged.
    look.headID = Wrap(look.headID, 1, characterBuilder ? characterBuilder->CharacterHeadCount() : 0);
    Apply(look);
}

void CharacterVisualUI::DecrementHead() {
    auto look = Look();
    look.headID = Wrap(look.headID, -1, characterBuilder ? characterBuilder->CharacterHeadCount() : 0);
    Apply(look);
}

void CharacterVisualUI::StepHair(int step) {
    if (!characterBuilder) return;
    auto look = Look();
    look.hairID = Wrap(look.hairID, step, characterBuilder->CharacterHairCount());
    const int colours = characterBuilder->GetHairColorCount(look.hairID);
    // Each hair style has its own number of colours, so the old colour may not exist for the new
    // style. Colour 6 on a style with 4 colours becomes 3; a style with none gets 0.
    if (look.hairColorID >= colours) look.hairColorID = colours > 0 ? colours - 1 : 0;
    Apply(look);
}

void CharacterVisualUI::IncrementHairID() { StepHair(1); }
void CharacterVisualUI::DecrementHairID() { StepHair(-1); }

void CharacterVisualUI::StepHairColor(int step) {
    if (!characterBuilder) return;
    auto look = Look();
    // The range is that of the hair style now worn, so the same step can wrap at different points
    // for different styles.
    look.hairColorID = Wrap(look.hairColorID, step, characterBuilder->GetHairColorCount(look.hairID));
    Apply(look);
}

void CharacterVisualUI::IncrementHairColorID() { StepHairColor(1); }
void CharacterVisualUI::DecrementHairColorID() { StepHairColor(-1); }

// A picked ID is rejected when out of range, not wrapped as the step methods do, and the look then
// stays as it was. The limit depends on the current hair style, which is why the look is read
// before the check.
void CharacterVisualUI::SetHairColorID(int colorID) {
    auto look = Look();
    if (!characterBuilder || colorID < 0 || colorID >= characterBuilder->GetHairColorCount(look.hairID)) {
        ConsoleLog::PrintError("Attempt to access out of range hair color ID");
        return;
    }
    look.hairColorID = colorID;
    Apply(look);
}

void CharacterVisualUI::IncrementSkinColor() {
    auto look = Look();
    look.skinColorID = Wrap(look.skinColorID, 1, characterBuilder ? characterBuilder->SkinColorCount() : 0);
    Apply(look);
}

void CharacterVisualUI::DecrementSkinColor() {
    auto look = Look();
    look.skinColorID = Wrap(look.skinColorID, -1, characterBuilder ? characterBuilder->SkinColorCount() : 0);
    Apply(look);
}

void CharacterVisualUI::SetSkinColorID(int colorID) {
    if (!characterBuilder || colorID < 0 || colorID >= characterBuilder->SkinColorCount()) {
        ConsoleLog::PrintError("Attempt to access out of range skin color ID");
        return;
    }
    auto look = Look();
    look.skinColorID = colorID;
    Apply(look);
}

void CharacterVisualUI::IncrementBody() {
    auto look = Look();
    look.bodyID = Wrap(look.bodyID, 1, characterBuilder ? characterBuilder->CharacterBodyCount() : 0);
    Apply(look);
    // Changing the body replaces parts the animator is bound to, hence the rebind; the head, hair
    // and accessory steps do without it.
    VisualChanged();
}

void CharacterVisualUI::DecrementBody() {
    auto look = Look();
    look.bodyID = Wrap(look.bodyID, -1, characterBuilder ? characterBuilder->CharacterBodyCount() : 0);
    Apply(look);
    VisualChanged();
}

void CharacterVisualUI::IncrementAccessory() {
    auto look = Look();
    look.headAccessoryID = Wrap(look.headAccessoryID, 1, characterBuilder ? characterBuilder->HeadAccessoryCount() : 0);
    Apply(look);
}

void CharacterVisualUI::DecrementAccessory() {
    auto look = Look();
    look.headAccessoryID = Wrap(look.headAccessoryID, -1, characterBuilder ? characterBuilder->HeadAccessoryCount() : 0);
    Apply(look);
}

void CharacterVisualUI::SetCharacterGenderMale() {
    auto look = Look();
    look.genderID = Gender::Male;
    Apply(look);
}

void CharacterVisualUI::SetCharacterGenderFemale() {
    auto look = Look();
    look.genderID = Gender::Female;
    Apply(look);
}

void CharacterVisualUI::SetCharacterGenderNon() {
    auto look = Look();
    look.genderID = Gender::NotSet;
    Apply(look);
}

void CharacterVisualUI::Randomize() {
    if (characterVisual) characterVisual->Randomize();
    VisualChanged();
}

// Needs both the animation and its trigger to be present. Each call starts its own routine, so two
// changes in one frame rebind twice.
void CharacterVisualUI::VisualChanged() {
    if (!staffAnimation || !animationTrigger) return;
    StartRoutine(RebindNextFrame());
}

Engine::Routine CharacterVisualUI::RebindNextFrame() {
    co_await Engine::NextFrame();
    // Checked again because the component may have gone during the frame waited.
    if (staffAnimation) staffAnimation->ReBind();
}

std::vector<std::string> CharacterVisualUI::NameWords(const std::string& typed) {
    std::vector<std::string> words;
    std::string word;
    // Splitting on every space and dropping what is empty between two of them.
    std::size_t start = 0;
    // The test is <= so that start may equal the size after a trailing space: substr then gives an
    // empty word and the loop ends. For "ann  lee" the words found are "ann", an empty one that is
    // dropped, and "lee", giving "Ann" and "Lee".
    while (start <= typed.size()) {
        const std::size_t end = typed.find(' ', start);
        word = typed.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!word.empty()) {
            // The cast to unsigned char is required, as toupper is undefined for negative char
            // values, which bytes of non-ASCII letters can be.
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
            words.push_back(word);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return words;
}

// An empty list gives an empty name. The drawn index is used unchecked, so it must stay below
// names.size().
std::string CharacterVisualUI::RandomEntry(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
}

CharacterVisualUI::Name CharacterVisualUI::NameFrom(const std::string& typed) const {
    const std::vector<std::string> words = NameWords(typed);
    if (words.empty()) {
        ConsoleLog::Print("Character name was empty, generate a random one");
        return {RandomEntry(forenames), RandomEntry(surnames)};
    }
    if (words.size() == 1) {
        ConsoleLog::Print("Only one name entered, generate a random surname");
        return {words.front(), RandomEntry(surnames)};
    }
    Name name;
    // Joins all words but the last with single blanks: "ann mary lee" gives forename "Ann Mary"
    // and surname "Lee".
    for (std::size_t i = 0; i + 1 < words.size(); ++i) name.forename += (i > 0 ? " " : "") + words[i];
    name.surname = words.back();
    return name;
}

// In UTF-8, bytes of the form 10xxxxxx continue a letter, which the mask 0xC0 against 0x80
// detects. A surname starting with a two-byte letter therefore contributes two bytes. An empty
// surname contributes none, leaving the blank and the full stop.
std::string CharacterVisualUI::SlotTitle(const std::string& forename, const std::string& surname) {
    // The first letter whole, even when it takes more than one byte.
    std::size_t length = surname.empty() ? 0 : 1;
    while (length < surname.size() && (static_cast<unsigned char>(surname[length]) & 0xC0) == 0x80) ++length;
    return forename + " " + surname.substr(0, length) + ".";
}

void CharacterVisualUI::SetCharacterName(const std::string& characterName) {
    const Name name = NameFrom(characterName);
    StaffMemberDataAsset* shown = characterVisual ? characterVisual->StaffMember() : nullptr;
    // Written before the question is asked, so declining the popup does not undo the names.
    // ConfirmCharacter later reads them back from this definition for the slot title.
    if (shown) {
        shown->Forename(name.forename);
        shown->Surname(name.surname);
    }
    if (!Qev::UI::PopupManager::Exist() || !UI::VornelPopupManager::Exist()) return;
    // The callback captures this, so the component has to live until the popup is answered.
    UI::VornelPopupManager::instance->ShowAreYouSurePopup([this] { ConfirmCharacter(); }, {},
                                                          "Continue with the name " + name.forename + " " + name.surname + "?");
}

void CharacterVisualUI::ConfirmCharacter() {
    ConsoleLog::Print("Character confirmed");
    StaffMemberDataAsset* shown = characterVisual ? characterVisual->StaffMember() : nullptr;
    if (shown) shown->SavePlayerStaffSettings();
    if (saveManager && shown)
        if (Qev::SaveLoad::SaveSlotData* slot = saveManager->CurrentSaveSlot())
            slot->saveTitle = SlotTitle(shown->Forename(), shown->Surname());

    const CharacterCustomizationCombination look = Look();
    using Qev::Analytics::AnalyticsWrapper;
    const std::pair<const char*, int> parts[] = {{"Body", look.bodyID},
                                                 {"Gender", static_cast<int>(look.genderID)},
                                                 {"HairColor", look.hairColorID},
                                                 {"Hair", look.hairID},
                                                 {"HeadAccessory", look.headAccessoryID},
                                                 {"Head", look.headID},
                                                 {"SkinColor", look.skinColorID}};
    // Sends one event per part with its ID as the value, so the numbers reported shift if the
    // builder's lists are reordered.
    for (const auto& [part, id] : parts) AnalyticsWrapper::SendDesignEventUpdate("Customization", part, static_cast<float>(id));

    using SceneManagement::SceneManager;
    if (!SceneManager::Exist()) {
        ConsoleLog::PrintError("No scene manager in scene");
        return;
    }
    SceneManager& loader = *SceneManager::instance;
    if (Tutorial::TutorialManager::Exist()) {
        // The load runs as a routine of the scene manager, not of this component. The callback
        // looks the tutorial manager up again, since it may be gone by the time it is called.
        loader.StartRoutine(loader.LoadSceneAsync(labScene, {[] {
                                                      if (Tutorial::TutorialManager::Exist())
                                                          Tutorial::TutorialManager::instance->NextState();
                                                  }}));
    } else {
        loader.StartRoutine(loader.LoadSceneAsync(labScene));
    }
}

}  // namespace Vornel::Staff::CharacterCustomization
