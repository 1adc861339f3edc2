#pragma once

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "lab/freezer/ui/FreezerUI.h"
#include "shell/hud/ClockUI.h"
#include "shell/hud/GrantAndRepUI.h"
#include "shell/hud/HamburgerUI.h"
#include "shell/hud/LabStatsUI.h"

namespace Vornel::Lab {

// Switches whole HUD panels on and off: the sliding menu, the lab's stats, the freezer, the grant
// and reputation, and the clock. Nothing in the game calls it; the debug menu's HUD page does.
class Temp_UIManager : public Qev::Singleton<Temp_UIManager> {
public:
    Temp_UIManager() = default;
    ~Temp_UIManager() override = default;

    void HideAllUI();
    void HideOrShowClockUI(bool toOpen);
    void HideOrShowLabStats(bool toOpen);
    void HideOrShowFreezerUI(bool toOpen);
    void HideOrShowHamburgerUI(bool toOpen);

    Engine::Ref<HamburgerUI> hamburgerUI{};
    Engine::Ref<LabStatsUI> labStatsUI{};
    Engine::Ref<FreezerUI> freezerUI{};
    Engine::Ref<GrantAndRepUI> grantAndRepUI{};
    Engine::Ref<ClockUI> clockUI{};
};

}  // namespace Vornel::Lab
