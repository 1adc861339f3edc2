#pragma once

#include "presentation/gameui/menus/PopUpMenuEditorController.h"

namespace Vornel::UI {

// The cell suppliers' menu of the menu bar. For now only that it is a menu, so that its opening
// can be listened to; its cards build on this.
class SupplierUIMenu : public PopUpMenuEditorController {
public:
    SupplierUIMenu() = default;
    ~SupplierUIMenu() override = default;
};

}  // namespace Vornel::UI
