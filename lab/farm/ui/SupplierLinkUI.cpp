/*
 * Turns a click on its button into closing the dish screen, then opening the supplier menu.
 */
#include "lab/farm/ui/SupplierLinkUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "lab/farm/ui/CultureDishSwapManager.h"

namespace Vornel::Farm {

void SupplierLinkUI::OnStarted() {
    if (auto* button = GetComponent<Engine::Button>()) Keep(button->onClick.Add([this] { Clicked(); }));
}

void SupplierLinkUI::Clicked() {
    if (!supplierMenu || !dishManager) return;
    // The callback holds its own reference and does not need this object later.
    Engine::Ref<UI::SupplierUIMenu> menu = supplierMenu;
    dishManager->CloseCultureUI(false, [menu] {
        if (menu) menu->OpenMenu();
    });
}

}  // namespace Vornel::Farm
