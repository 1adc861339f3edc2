#include "tutorial/TutorialPopUp.h"

#include <utility>

#include "foundation/log/ConsoleLog.h"

namespace Vornel::Tutorial {

void TutorialPopUp::OpenPopUp(TutorialPopUpSettings* newSettings, Callback onClosedAction) {
    if (newSettings == nullptr) {
        Qev::ConsoleLog::PrintWarning("Tutorial object was null invoking close action and stopping");
        if (onClosedAction) onClosedAction();
        return;
    }
    settings = newSettings;
    currentPage = 0;
    onCompleteAction = std::move(onClosedAction);
    if (onCompleteAction) onCompleteAction();
}

}  // namespace Vornel::Tutorial
