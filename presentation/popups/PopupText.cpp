/*
 * Fills whichever labels are set and leaves showing and hiding to PopupBase.
 */
#include "presentation/popups/PopupText.h"

namespace Qev::UI {

void PopupText::ShowPopup(const std::string& textToDisplay, const std::string& cancelText,
                          const std::string& confirmText, bool requireUserAction) {
    // Set on each showing, because the same popup is reused and would otherwise keep the last
    // message's choice.
    if (Engine::Node* confirm = confirmationButton.Get()) confirm->SetActive(requireUserAction);
    UpdateText(textToDisplay, cancelText, confirmText);
    TransitionPopup(true);
}

void PopupText::UpdateText(const std::string& textToDisplay, const std::string& cancelText,
                           const std::string& confirmText) {
    if (Engine::Text* label = messageBox.Get()) label->text = textToDisplay;
    if (Engine::Text* label = cancelButtonText.Get()) label->text = cancelText;
    if (Engine::Text* label = confirmButtonText.Get()) label->text = confirmText;
}

void PopupText::ConfirmPopup() {
    // Hiding this way instead of through ClosePopup leaves OnExitPopup unraised, and the manager
    // is free before the confirm listeners run.
    TransitionPopup(false);
    OnConfirmPopup.RaiseAndClear();
}

}  // namespace Qev::UI
