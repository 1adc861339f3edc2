#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "gameui/menus/SupplierUIMenu.h"

namespace Vornel::Farm {

class CultureDishSwapManager;

// The dish screen's way to the cell suppliers: the screen closes (an advert may be tried on the
// way) and the suppliers' menu opens once it has gone.
class SupplierLinkUI : public Engine::Component {
public:
    SupplierLinkUI() = default;
    ~SupplierLinkUI() override = default;

    void OnStarted() override;
    void Clicked();

    Engine::Ref<CultureDishSwapManager> dishManager{};
    Engine::Ref<UI::SupplierUIMenu> supplierMenu{};
};

}  // namespace Vornel::Farm
