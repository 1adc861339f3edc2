/*
 * Marks the popup closed before raising the event, so listeners read the new state.
 */
#include "gameui/menus/HamburgerUI.h"

namespace Vornel::Lab {

void HamburgerUI::OpenResearchProjectScreen() {}

void HamburgerUI::CloseByStory() {
    isPopupOpen = false;
    onCloseByStory.Raise();
}

}  // namespace Vornel::Lab
