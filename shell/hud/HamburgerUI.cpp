#include "shell/hud/HamburgerUI.h"

namespace Vornel::Lab {

void HamburgerUI::OpenResearchProjectScreen() {}

void HamburgerUI::CloseByStory() { isPopupOpen = false; }

}  // namespace Vornel::Lab
