#include "shell/hud/HamburgerUI.h"

namespace Vornel::Lab {

void HamburgerUI::OpenResearchProjectScreen() {}

void HamburgerUI::CloseByStory() {
    isPopupOpen = false;
    onCloseByStory.Raise();
}

}  // namespace Vornel::Lab
