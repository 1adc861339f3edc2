#include "shell/hud/LabUIManager.h"

#include <memory>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "tutorial/hand/TutorialHand.h"

namespace Vornel::Lab {

void LabUIManager::OnCreated() {
    Singleton<LabUIManager>::OnCreated();
    canvas = GetComponent<Engine::Canvas>();
}

void LabUIManager::MoveBorderUIOffScreen() {
    if (isInTutorial) return;
    TriggerBorder("MoveOffScreen");
}

void LabUIManager::MoveBorderUIOnScreen() {
    if (isInTutorial) return;
    TriggerBorder("MoveOnScreen");
    surroundUIOnScreen.Raise();
}

void LabUIManager::SetUpTutorialUI() {
    TriggerBorder("MoveOffScreen");
    isInTutorial = true;
}

void LabUIManager::EndTutorialUI() {
    if (menuButtons) menuButtons->ShowAllButtons();
    TriggerBorder("MoveOnScreen");
    surroundUIOnScreen.Raise();
    isInTutorial = false;
}

void LabUIManager::ShowMenuButton(NewHamburgerMenu::MenuButtons buttonToShow, bool showTapTutorial,
                                  Callback onButtonClicked) {
    if (menuButtons) menuButtons->ShowSpecificButton(buttonToShow);
    ShowMenuButtons();
    if (!showTapTutorial || !menuButtons) return;
    Engine::Button* button = menuButtons->GetButton(buttonToShow);
    if (button == nullptr || !Tutorial::TutorialHand::Exist()) return;
    Tutorial::TutorialHand::instance->PlayTapAction(button->GetComponent<Engine::RectTransform>());
    // Once only: after the first click the button is left to its own listeners.
    auto fired = std::make_shared<bool>(false);
    Keep(button->onClick.Add([fired, callback = std::move(onButtonClicked)] {
        if (*fired) return;
        *fired = true;
        if (Tutorial::TutorialHand::Exist()) Tutorial::TutorialHand::instance->StopCurrentAction(false);
        if (callback) callback();
    }));
}

void LabUIManager::ShowMenuButtons() { TriggerBorder("ShowMenuButtons"); }

void LabUIManager::ShowAllMenuButtons() {
    if (menuButtons) menuButtons->ShowAllButtons();
    ShowMenuButtons();
}

void LabUIManager::TriggerBorder(const char* trigger) {
    if (surroundUIAnimator) surroundUIAnimator->SetTrigger(trigger);
}

}  // namespace Vornel::Lab
