/*
 * Runs one answer button from reset to picked or passed over. On start it finds the parts it was
 * not given and listens for clicks; a click marks the answer and reports its number to the dilemma
 * screen. ResetButton must run before the same answer can be picked again.
 */
#include "progression/dilemmas/DilemmaSelectionObject.h"

#include "progression/dilemmas/DilemmaUIController.h"

namespace Vornel::Dilemmas {

void DilemmaSelectionObject::OnStarted() {
    if (!button) button = GetComponent<Engine::Button>();
    if (!buttonImage) buttonImage = GetComponent<Engine::Image>();
    // Takes the nearest animator, beginning with this node and then going up through its parents.
    if (!anim) {
        for (Engine::Node* node = &GetNode(); node != nullptr && !anim; node = node->Parent())
            anim = node->GetComponent<Engine::Animator>();
    }
    if (!choiceText) choiceText = GetNode().GetComponentInChildren<Engine::Text>(true);
    if (!uIController) {
        for (Engine::Node* node = GetNode().Parent(); node != nullptr && !uIController; node = node->Parent())
            uIController = node->GetComponent<DilemmaUIController>();
    }
    if (button) Keep(button->onClick.Add([this] { SelectThisChoice(); }));
}

void DilemmaSelectionObject::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void DilemmaSelectionObject::SelectThisChoice() {
    // Keeps a second call from reporting the answer twice, even one that does not come from the
    // button.
    if (hasBeenSelected) return;
    if (tick) tick->SetActive(true);
    hasBeenSelected = true;
    if (button) button->SetInteractable(false);
    Trigger("ScaleUp");
    if (uIController) uIController->OnDilemmaSelected(choiceNumber);
}

void DilemmaSelectionObject::OnNotSelected() {
    // hasBeenSelected stays false here; the disabled button is what stops clicks.
    if (button) button->SetInteractable(false);
    if (buttonImage) buttonImage->color = notSelectedColor;
    Trigger("ScaleDown");
}

void DilemmaSelectionObject::ResetButton() {
    if (button) button->SetInteractable(true);
    if (buttonImage) buttonImage->color = Engine::Color::White();
    Trigger("Idle");
    hasBeenSelected = false;
    if (tick) tick->SetActive(false);
    SetText({});
}

void DilemmaSelectionObject::SetText(const std::string& text) {
    if (choiceText) choiceText->text = text;
}

}  // namespace Vornel::Dilemmas
