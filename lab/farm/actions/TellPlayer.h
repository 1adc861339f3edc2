#pragma once

#include <string>

#include "gameui/VornelPopupManager.h"

namespace Vornel::Farm {

// What a dish action tells the player (mostly why it was refused): an OK popup, when the popups
// are there.
inline void TellPlayer(const std::string& text) {
    if (UI::VornelPopupManager::Exist()) UI::VornelPopupManager::instance->ShowOkPopup({}, text);
}

}  // namespace Vornel::Farm
