#pragma once

#include "presentation/widgets/AUICloseIfNotSelected.h"

namespace Vornel::UI {

// The older sliding lab menu as the menus it opens see it: a story that closes one of them tells
// it. The menu itself (Lab::HamburgerUI) sits with the HUD, above the menus.
class SlidingMenuBase : public Qev::UI::AUICloseIfNotSelected {
public:
    SlidingMenuBase() = default;
    ~SlidingMenuBase() override = default;

    virtual void CloseByStory() = 0;
};

}  // namespace Vornel::UI
