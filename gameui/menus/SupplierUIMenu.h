#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "gameui/menus/PopUpMenuEditorController.h"

namespace Vornel::UI {

// The cell suppliers' menu: three tab pages of offers, each with its pictures. The offers
// themselves are the suppliers' cards on the pages; the menu only opens, closes and switches tabs.
class SupplierUIMenu : public PopUpMenuEditorController {
public:
    SupplierUIMenu() = default;
    ~SupplierUIMenu() override = default;

    std::vector<Engine::Ref<Engine::Image>> page1Images{};
    std::vector<Engine::Ref<Engine::Image>> page2Images{};
    std::vector<Engine::Ref<Engine::Image>> page3Images{};
};

}  // namespace Vornel::UI
