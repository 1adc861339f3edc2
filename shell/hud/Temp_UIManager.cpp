/*
 * Turns whole HUD panels on and off by activating their nodes. No earlier state is remembered, so
 * after HideAllUI each panel comes back only through its own call with true.
 */
#include "shell/hud/Temp_UIManager.h"

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::Lab {

namespace {
// Works for any component type and does nothing for a panel the scene did not give.
template <class T>
void SetShown(const Engine::Ref<T>& panel, bool shown) {
    if (panel) panel->GetNode().SetActive(shown);
}
}  // namespace

void Temp_UIManager::HideAllUI() {
    SetShown(hamburgerUI, false);
    SetShown(labStatsUI, false);
    SetShown(freezerUI, false);
    SetShown(grantAndRepUI, false);
    SetShown(clockUI, false);
}

void Temp_UIManager::HideOrShowClockUI(bool toOpen) {
    Qev::ConsoleLog::PrintWarning("HideOrShowClockUI not implemented ");
    SetShown(clockUI, toOpen);
}

// One flag drives two panels: the grant and reputation panel has no call of its own and follows
// the lab's stats.
void Temp_UIManager::HideOrShowLabStats(bool toOpen) {
    Qev::ConsoleLog::PrintWarning("HideOrShowGrantAndRepUI not implemented ");
    SetShown(grantAndRepUI, toOpen);
    Qev::ConsoleLog::PrintWarning("HideOrShowLabStatsUI not implemented ");
    SetShown(labStatsUI, toOpen);
}

void Temp_UIManager::HideOrShowFreezerUI(bool toOpen) {
    Qev::ConsoleLog::PrintWarning("HideOrShowFreezerUI not implemented ");
    SetShown(freezerUI, toOpen);
}

void Temp_UIManager::HideOrShowHamburgerUI(bool toOpen) {
    Qev::ConsoleLog::PrintWarning("HideOrShowHamburgerUI not implemented ");
    SetShown(hamburgerUI, toOpen);
}

}  // namespace Vornel::Lab
