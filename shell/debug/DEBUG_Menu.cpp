/*
 * Switches pages by hiding every container and then showing one, with each tab's click handler
 * carrying its own index into ChangeMenu.
 */
#include "shell/debug/DEBUG_Menu.h"

namespace Vornel::DebugMenu {

void DEBUG_Menu::OnCreated() {
    for (std::size_t i = 0; i < debugMenus.size(); ++i) {
        DebugMenu& entry = debugMenus[i];
        const int index = static_cast<int>(i);
        if (entry.tab) Keep(entry.tab->onClick.Add([this, index] { ChangeMenu(index); }));
        if (entry.container) entry.container->SetActive(false);
        entry.SetIndex(index);
    }
    // Comes after the loop, which hides each container, so page 0 ends up visible.
    if (!debugMenus.empty()) ChangeMenu(0);
}

void DEBUG_Menu::ChangeMenu(int newIndex) {
    for (DebugMenu& entry : debugMenus)
        if (entry.container) entry.container->SetActive(false);
    // An index of -1 or one past the end leaves all pages hidden and shown_ at -1.
    const bool inRange = newIndex >= 0 && newIndex < static_cast<int>(debugMenus.size());
    shown_ = inRange ? newIndex : -1;
    if (inRange && debugMenus[static_cast<std::size_t>(newIndex)].container)
        debugMenus[static_cast<std::size_t>(newIndex)].container->SetActive(true);
}

}  // namespace Vornel::DebugMenu
