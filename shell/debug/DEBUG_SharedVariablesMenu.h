#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Vornel::DebugMenu {

// The debug menu's page of every shared variable but the totals, each with an editable value.
class DEBUG_SharedVariablesMenu : public Engine::Component {
public:
    DEBUG_SharedVariablesMenu() = default;
    ~DEBUG_SharedVariablesMenu() override = default;

    // The registered template of one line.
    std::string shareVarTemplate{};
    Engine::Ref<Engine::Node> contentViewContainer{};

protected:
    void OnStarted() override;
};

}  // namespace Vornel::DebugMenu
