#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vornel::Lab {

// The older sliding lab menu: a panel of menu buttons that slides in and out. The lab plays with
// the menu bar instead; this one only keeps track of whether one of its menus is open, so that a
// story closing that menu can say so, and it opens no menu of its own.
class HamburgerUI : public Engine::Component {
public:
    HamburgerUI() = default;
    ~HamburgerUI() override = default;

    // The research-project prompt of the clock panel asks for this; there is no menu here to open.
    void OpenResearchProjectScreen();
    // A story closed one of this panel's menus; whoever keeps track of open menus hears it.
    void CloseByStory();

    bool isHamburdgerMenuOpen = false;
    bool isPopupOpen = false;
    Engine::Event<> onCloseByStory{};
};

}  // namespace Vornel::Lab
