#pragma once

#include "engine/core/Node.h"

namespace Vornel::Lab {

// The freezer menu as an object template; the lab puts it in the UI canvas's menu layer, where
// the menu bar finds it.
class FreezerMenuTemplate {
public:
    static constexpr const char* kFreezerMenu = "FreezerMenu";

    FreezerMenuTemplate() = delete;

    static void Build(Engine::Node& root);
};

}  // namespace Vornel::Lab
