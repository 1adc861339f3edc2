#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/popups/PopupBase.h"

namespace Vornel::UI {

// A yes/no question, or in its OK mode a message with one button. Every button closes the popup
// first and then runs the answer's callback once, so the callback may put up the next popup.
class AreYouSurePopup : public Qev::UI::PopupBase {
public:
    using Callback = std::function<void()>;

    AreYouSurePopup() = default;
    ~AreYouSurePopup() override = default;

    void ShowPopup(Callback onConfirm, Callback onReject, const std::string& popUpText);
    // onConfirm replaces whatever an earlier OK popup was to run; none runs nothing.
    void ShowOKPopup(Callback onConfirm, const std::string& popUpText);
    void YesSelected();
    void NoSelected();
    // Locks the three buttons first, so no second press lands during the exit transition.
    void ClosePopup() override;

    Engine::Ref<Engine::Button> yesButton{};
    Engine::Ref<Engine::Button> noButton{};
    Engine::Ref<Engine::Button> okButton{};
    Engine::Ref<Engine::Text> poptext{};
    Callback OnConfirm{};
    Callback OnReject{};

protected:
    void OnStarted() override;

private:
    // The buttons' listeners, added once: close first, then the answer.
    void WireButtons();
    void Answer(Callback& answer);
    void SetInteractable(bool value);
    static void Show(Engine::Button* button, bool shown);

    Callback okCallback_{};
    bool wired_ = false;
};

}  // namespace Vornel::UI
