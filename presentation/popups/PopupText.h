#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "presentation/popups/PopupBase.h"

namespace Qev::UI {

// A message with a cancel button (which closes it) and, when the caller needs an answer, a
// confirm button (which raises OnConfirmPopup once instead of OnExitPopup).
class PopupText : public PopupBase {
public:
    PopupText() = default;
    ~PopupText() override = default;

    void ShowPopup(const std::string& textToDisplay, const std::string& cancelText = "ok",
                   const std::string& confirmText = "ok", bool requireUserAction = false);
    void UpdateText(const std::string& textToDisplay, const std::string& cancelText = "ok",
                    const std::string& confirmText = "ok");
    void ConfirmPopup();

    Engine::Event<> OnConfirmPopup{};
    Engine::Ref<Engine::Text> messageBox{};
    Engine::Ref<Engine::Text> confirmButtonText{};
    Engine::Ref<Engine::Text> cancelButtonText{};
    Engine::Ref<Engine::Node> confirmationButton{};
};

}  // namespace Qev::UI
