#include "gameui/AreYouSurePopup.h"

#include <utility>

#include "engine/core/Node.h"

namespace Vornel::UI {

void AreYouSurePopup::OnStarted() { WireButtons(); }

void AreYouSurePopup::WireButtons() {
    if (wired_) return;
    wired_ = true;
    if (Engine::Button* yes = yesButton.Get()) Keep(yes->onClick.Add([this] { Answer(OnConfirm); }));
    if (Engine::Button* no = noButton.Get()) Keep(no->onClick.Add([this] { Answer(OnReject); }));
    if (Engine::Button* ok = okButton.Get()) Keep(ok->onClick.Add([this] { Answer(okCallback_); }));
}

// The answer is taken before the close: whatever the close sets off (a popup put up from its exit)
// brings its own buttons and callbacks, which this press must not lock or run.
void AreYouSurePopup::Answer(Callback& answer) {
    Callback callback = std::exchange(answer, nullptr);
    ClosePopup();
    if (callback) callback();
}

void AreYouSurePopup::Show(Engine::Button* button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

void AreYouSurePopup::SetInteractable(bool value) {
    for (Engine::Button* button : {yesButton.Get(), noButton.Get(), okButton.Get()})
        if (button) button->SetInteractable(value);
}

void AreYouSurePopup::ShowPopup(Callback onConfirm, Callback onReject, const std::string& popUpText) {
    // Wired here too: a question put up and answered from code before its first frame still works.
    WireButtons();
    SetInteractable(true);
    Show(yesButton.Get(), true);
    Show(noButton.Get(), true);
    Show(okButton.Get(), false);
    OnConfirm = std::move(onConfirm);
    OnReject = std::move(onReject);
    if (Engine::Text* label = poptext.Get()) label->text = popUpText;
    TransitionPopup(true);
}

void AreYouSurePopup::ShowOKPopup(Callback onConfirm, const std::string& popUpText) {
    WireButtons();
    SetInteractable(true);
    Show(yesButton.Get(), false);
    Show(noButton.Get(), false);
    Show(okButton.Get(), true);
    if (Engine::Text* label = poptext.Get()) label->text = popUpText;
    okCallback_ = std::move(onConfirm);
    TransitionPopup(true);
}

// Each answer takes its callback out before running it: a popup the callback opens brings its own.
void AreYouSurePopup::YesSelected() {
    if (Engine::Button* no = noButton.Get()) no->SetInteractable(false);
    Callback callback = std::exchange(OnConfirm, nullptr);
    if (callback) callback();
}

void AreYouSurePopup::NoSelected() {
    if (Engine::Button* yes = yesButton.Get()) yes->SetInteractable(false);
    Callback callback = std::exchange(OnReject, nullptr);
    if (callback) callback();
}

void AreYouSurePopup::ClosePopup() {
    // Locked first: the close raises the exit, and a popup opened from it unlocks its own buttons.
    SetInteractable(false);
    Qev::UI::PopupBase::ClosePopup();
}

}  // namespace Vornel::UI
